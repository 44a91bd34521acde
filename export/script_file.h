// Putting a script into a named file so that a failure never leaves a
// partial or damaged file behind.
#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace fourbar {

// Writes `bytes` exactly (no line-end translation) to the file `fileName`,
// creating it or replacing it whole. The name is taken as typed: no extension
// is added and a relative name is relative to the current working directory.
//
// The bytes go to a new temporary file in the same folder, which is then
// renamed over the target, so the target either keeps its old contents or
// has all of the new ones. On failure the temporary file is removed and the
// result is a message naming the file and the reason, e.g.
// "無法寫入檔案 a/b.scr: No such file or directory"; nothing on success.
std::optional<std::string> WriteScriptFile(const std::string& fileName, std::string_view bytes);

}  // namespace fourbar
