// Writing a file through a temporary file and a rename (POSIX).
#include "export/script_file.h"

#include <fcntl.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <cstring>

namespace fourbar {
namespace {

// Tries with new names while a name is taken by another file.
constexpr int NameAttempts = 100;

std::string FailureText(const std::string& fileName, int error) {
  return "無法寫入檔案 " + fileName + ": " + std::strerror(error);
}

// The folder part of a name, with its separator: "a/b.scr" gives "a/", a bare
// name gives "", so the temporary file is made where the target will be.
std::string FolderOf(const std::string& fileName) {
  const std::size_t slash = fileName.rfind('/');
  return slash == std::string::npos ? std::string() : fileName.substr(0, slash + 1);
}

// Creates a new file that did not exist before, with the permissions that an
// ordinary new file gets (0666 less the umask). Returns its descriptor, or -1
// with errno set.
int CreateTemporary(const std::string& folder, std::string& name) {
  static unsigned counter = 0;
  for (int attempt = 0; attempt < NameAttempts; ++attempt) {
    name = folder + ".fourbar-" + std::to_string(::getpid()) + "-" + std::to_string(counter++) + ".tmp";
    const int fd = ::open(name.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0666);
    if (fd >= 0 || errno != EEXIST) return fd;
  }
  errno = EEXIST;
  return -1;
}

bool WriteAll(int fd, std::string_view bytes) {
  while (!bytes.empty()) {
    const ssize_t written = ::write(fd, bytes.data(), bytes.size());
    if (written < 0) {
      if (errno == EINTR) continue;
      return false;
    }
    bytes.remove_prefix(static_cast<std::size_t>(written));
  }
  return true;
}

// The data must be on the disk before the rename makes it the target, or a
// crash could leave an empty file in place of the old one. A file system
// that cannot sync (EINVAL) has nothing more to do.
bool Sync(int fd) { return ::fsync(fd) == 0 || errno == EINVAL; }

}  // namespace

std::optional<std::string> WriteScriptFile(const std::string& fileName, std::string_view bytes) {
  std::string temporary;
  int fd = CreateTemporary(FolderOf(fileName), temporary);
  if (fd < 0) return FailureText(fileName, errno);

  if (WriteAll(fd, bytes) && Sync(fd)) {
    const int closed = ::close(fd);
    fd = -1;
    if (closed == 0 && std::rename(temporary.c_str(), fileName.c_str()) == 0) return std::nullopt;
  }

  const int error = errno;
  if (fd >= 0) ::close(fd);
  ::unlink(temporary.c_str());
  return FailureText(fileName, error);
}

}  // namespace fourbar
