// Writing the script file: exact bytes, replacement, and failures that leave
// nothing half-written.
#include "export/script_file.h"

#include <gtest/gtest.h>
#include <sys/stat.h>

#include <filesystem>
#include <set>
#include <string>

#include "tests/export/file_helpers.h"

namespace fourbar::testing {
namespace {

using Names = std::set<std::string>;

using namespace std::string_literals;
const std::string Bytes = "OSNAP\r\nOFF\r\n\r\n,\r\nline feed alone\n\0 and a NUL\r\n"s;

TEST(ScriptFileTest, WritesTheBytesAsTheyAre) {
  TempFolder folder;
  const mode_t previousMask = ::umask(022);
  const auto error = WriteScriptFile(folder / "a.scr", Bytes);
  ::umask(previousMask);

  EXPECT_EQ(error, std::nullopt);
  EXPECT_EQ(ReadFile(folder / "a.scr"), Bytes);
  EXPECT_EQ(folder.Entries(), Names{"a.scr"});
  struct stat info {};
  ASSERT_EQ(::stat((folder / "a.scr").c_str(), &info), 0);
  EXPECT_EQ(info.st_mode & 0777, 0644u);  // an ordinary new file, not a private temporary one
}

TEST(ScriptFileTest, ReplacesAnExistingFileWhole) {
  TempFolder folder;
  WriteFile(folder / "a.scr", std::string(10000, 'x'));
  EXPECT_EQ(WriteScriptFile(folder / "a.scr", "5\r\n"), std::nullopt);
  EXPECT_EQ(ReadFile(folder / "a.scr"), "5\r\n");
  EXPECT_EQ(folder.Entries(), Names{"a.scr"});
}

TEST(ScriptFileTest, TheNameIsUsedAsTyped) {
  TempFolder folder;
  std::filesystem::create_directory(folder.Path() / "sub");
  const WorkingFolder inFolder(folder.Path());
  for (const std::string name : {"plain", "sub/relative.scr", " ", "with.two.dots.txt"}) {
    SCOPED_TRACE(name);
    EXPECT_EQ(WriteScriptFile(name, Bytes), std::nullopt);
    EXPECT_EQ(ReadFile(folder / name), Bytes);
  }
  EXPECT_EQ(folder.Entries(), (Names{" ", "plain", "sub", "with.two.dots.txt"}));
  EXPECT_EQ(std::filesystem::directory_iterator(folder.Path() / "sub")->path().filename(), "relative.scr");
}

TEST(ScriptFileTest, FailuresNameTheFileAndLeaveNothingBehind) {
  struct Case {
    std::string name;  // in the test's folder
    std::string reason;
  };
  const std::vector<Case> cases = {
      {"missing/b.scr", "資料夾不存在"},
      {"folder", "這是一個資料夾"},  // an existing folder of that name
      {"file/b.scr", "路徑中有一項不是資料夾"},
      {std::string(300, 'n'), "檔案名稱太長"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.reason);
    TempFolder folder;
    std::filesystem::create_directory(folder.Path() / "folder");
    WriteFile(folder / "file", "old");
    const Names before = folder.Entries();

    EXPECT_EQ(WriteScriptFile(folder / c.name, Bytes), "無法寫入檔案 " + (folder / c.name) + ": " + c.reason);
    EXPECT_EQ(folder.Entries(), before);
    EXPECT_TRUE(std::filesystem::is_empty(folder.Path() / "folder"));
    EXPECT_EQ(ReadFile(folder / "file"), "old");
  }
}

TEST(ScriptFileTest, AFailedWriteKeepsTheOldFile) {
  TempFolder folder;
  const std::string old = "the old script\r\n";
  WriteFile(folder / "a.scr", old);
  std::optional<std::string> error;
  {
    const FileSizeLimit fullDisk(100);
    error = WriteScriptFile(folder / "a.scr", std::string(1000, 'x'));
  }
  EXPECT_EQ(error, "無法寫入檔案 " + (folder / "a.scr") + ": 檔案太大");
  EXPECT_EQ(ReadFile(folder / "a.scr"), old);
  EXPECT_EQ(folder.Entries(), Names{"a.scr"});
}

}  // namespace
}  // namespace fourbar::testing
