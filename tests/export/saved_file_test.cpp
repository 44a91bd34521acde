// Writing the script file: exact bytes, replacement, and failures that leave
// nothing half-written.
#include "export/saved_file.h"

#include <fcntl.h>
#include <gtest/gtest.h>
#include <sched.h>
#include <signal.h>
#include <sys/file.h>
#include <sys/mount.h>
#include <sys/stat.h>
#include <sys/sysmacros.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <filesystem>
#include <functional>
#include <optional>
#include <random>
#include <set>
#include <string>

#include "tests/export/file_helpers.h"

namespace fourbar::testing {
namespace {

using Names = std::set<std::string>;

using namespace std::string_literals;
const std::string Bytes = "OSNAP\r\nOFF\r\n\r\n,\r\nline feed alone\n\0 and a NUL\r\n"s;

TEST(SavedFileTest, WritesTheBytesAsTheyAre) {
  TempFolder folder;
  const mode_t previousMask = ::umask(022);
  const auto error = WriteSavedFile(folder / "a.scr", Bytes);
  ::umask(previousMask);

  EXPECT_EQ(error, std::nullopt);
  EXPECT_EQ(ReadFile(folder / "a.scr"), Bytes);
  EXPECT_EQ(folder.Entries(), Names{"a.scr"});
  struct stat info {};
  ASSERT_EQ(::stat((folder / "a.scr").c_str(), &info), 0);
  EXPECT_EQ(info.st_mode & 0777, 0644u);  // an ordinary new file, not a private temporary one
}

TEST(SavedFileTest, ReplacesAnExistingFileWhole) {
  TempFolder folder;
  WriteFile(folder / "a.scr", std::string(10000, 'x'));
  EXPECT_EQ(WriteSavedFile(folder / "a.scr", "5\r\n"), std::nullopt);
  EXPECT_EQ(ReadFile(folder / "a.scr"), "5\r\n");
  EXPECT_EQ(folder.Entries(), Names{"a.scr"});
}

TEST(SavedFileTest, TheNameIsUsedAsTyped) {
  TempFolder folder;
  std::filesystem::create_directory(folder.Path() / "sub");
  const WorkingFolder inFolder(folder.Path());
  for (const std::string name : {"plain", "sub/relative.scr", " ", "with.two.dots.txt"}) {
    SCOPED_TRACE(name);
    EXPECT_EQ(WriteSavedFile(name, Bytes), std::nullopt);
    EXPECT_EQ(ReadFile(folder / name), Bytes);
  }
  EXPECT_EQ(folder.Entries(), (Names{" ", "plain", "sub", "with.two.dots.txt"}));
  EXPECT_EQ(std::filesystem::directory_iterator(folder.Path() / "sub")->path().filename(), "relative.scr");
}

TEST(SavedFileTest, FailuresNameTheFileAndLeaveNothingBehind) {
  struct Case {
    std::string name;  // in the test's folder
    std::string reason;
  };
  const std::vector<Case> cases = {
      {"missing/b.scr", "資料夾不存在"},
      {"folder", "這是一個資料夾"},  // an existing folder of that name
      {"file/b.scr", "路徑中有一項不是資料夾"},
      {std::string(300, 'n'), "檔案名稱太長"},
      // A last part that is empty, "." or ".." names a folder, whether or not
      // there is one.
      {"folder/", "這是一個資料夾"},
      {"missing/", "這是一個資料夾"},
      {"folder/.", "這是一個資料夾"},
      {"folder/..", "這是一個資料夾"},
      {".", "這是一個資料夾"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.reason);
    TempFolder folder;
    std::filesystem::create_directory(folder.Path() / "folder");
    WriteFile(folder / "file", "old");
    const Names before = folder.Entries();

    EXPECT_EQ(WriteSavedFile(folder / c.name, Bytes), "無法寫入檔案 " + (folder / c.name) + ": " + c.reason);
    EXPECT_EQ(folder.Entries(), before);
    EXPECT_TRUE(std::filesystem::is_empty(folder.Path() / "folder"));
    EXPECT_EQ(ReadFile(folder / "file"), "old");
  }
}

TEST(SavedFileTest, AFailedWriteKeepsTheOldFile) {
  TempFolder folder;
  const std::string old = "the old script\r\n";
  WriteFile(folder / "a.scr", old);
  std::optional<std::string> error;
  {
    const FileSizeLimit fullDisk(100);
    error = WriteSavedFile(folder / "a.scr", std::string(1000, 'x'));
  }
  EXPECT_EQ(error, "無法寫入檔案 " + (folder / "a.scr") + ": 檔案太大");
  EXPECT_EQ(ReadFile(folder / "a.scr"), old);
  EXPECT_EQ(folder.Entries(), Names{"a.scr"});
}

TEST(SavedFileTest, CommonReasonsAreGivenInChinese) {
  const struct {
    int error;
    std::string text;
  } cases[] = {
      {ENOENT, "資料夾不存在"},
      {EACCES, "沒有寫入的權限"},
      {EPERM, "沒有寫入的權限"},
      {EISDIR, "這是一個資料夾"},
      {ENOTDIR, "路徑中有一項不是資料夾"},
      {ENOSPC, "磁碟已滿"},
      {EDQUOT, "磁碟已滿"},
      {EFBIG, "檔案太大"},
      {ENAMETOOLONG, "檔案名稱太長"},
      {EROFS, "唯讀的檔案系統"},
      {ELOOP, "符號連結太多層(或連結指向自己)"},
      {EIO, "磁碟讀寫錯誤"},
      {EBUSY, "檔案正在使用中"},
      {EMFILE, "開啟的檔案太多"},
      // The rest in the system's words, after what they are in Chinese.
      {EXDEV, std::string("系統錯誤：") + std::strerror(EXDEV)},
  };
  for (const auto& c : cases) EXPECT_EQ(FileErrorText(c.error), c.text) << c.error;
}

mode_t ModeOf(const std::string& path) {
  struct stat info {};
  EXPECT_EQ(::lstat(path.c_str(), &info), 0) << path;
  return info.st_mode;
}

TEST(SavedFileTest, SymbolicLinksAreWrittenThroughAndStay) {
  TempFolder folder;
  std::filesystem::create_directory(folder.Path() / "sub");
  WriteFile(folder / "real.scr", "old");
  ::chmod((folder / "real.scr").c_str(), 0640);
  std::filesystem::create_symlink("real.scr", folder.Path() / "link.scr");
  std::filesystem::create_symlink("link.scr", folder.Path() / "chain.scr");
  std::filesystem::create_symlink("../real.scr", folder.Path() / "sub" / "up.scr");
  std::filesystem::create_symlink("new.scr", folder.Path() / "dangling.scr");

  for (const std::string name : {"link.scr", "chain.scr", "sub/up.scr"}) {
    SCOPED_TRACE(name);
    EXPECT_EQ(WriteSavedFile(folder / name, name), std::nullopt);
    EXPECT_TRUE(S_ISLNK(ModeOf(folder / name)));
    EXPECT_EQ(ReadFile(folder / "real.scr"), name);
    EXPECT_EQ(ModeOf(folder / "real.scr") & 07777, 0640u);
  }
  // A link to a file not made yet makes that file.
  EXPECT_EQ(WriteSavedFile(folder / "dangling.scr", "new"), std::nullopt);
  EXPECT_TRUE(S_ISLNK(ModeOf(folder / "dangling.scr")));
  EXPECT_EQ(ReadFile(folder / "new.scr"), "new");
  EXPECT_EQ(folder.Entries(), (Names{"chain.scr", "dangling.scr", "link.scr", "new.scr", "real.scr", "sub"}));
}

// The kernel's rule for symbolic links (fs.protected_symlinks), applied
// before a link is followed by hand: a link in a sticky folder that anyone
// may write to (like /tmp) is followed only by its owner, or when it belongs
// to the folder's owner; otherwise a planted link would make Save replace
// any file its victim may write. Links owned by someone else take root to
// make; without root only the follower's own links are tried.
TEST(SavedFileTest, LinksInSharedFoldersFollowTheKernelsRule) {
  constexpr uid_t Nobody = 65534;
  const bool root = ::geteuid() == 0;
  struct Case {
    std::string name;
    mode_t folderMode;
    uid_t folderOwner, linkOwner;
    bool followed;
  };
  const uid_t me = ::geteuid();
  std::vector<Case> cases = {
      {"the follower's link in a sticky shared folder", 01777, Nobody, me, true},
      {"in a shared folder that is not sticky", 0777, me, me, true},
  };
  if (root) {
    cases.push_back({"another's link in a sticky shared folder", 01777, me, Nobody, false});
    cases.push_back({"the folder owner's link", 01777, Nobody, Nobody, true});
    cases.push_back({"another's link, sticky but not shared", 01755, me, Nobody, true});
    cases.push_back({"another's link in a shared folder that is not sticky", 0777, me, Nobody, true});
  }
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    TempFolder folder;
    ::chmod(folder.Path().c_str(), 0755);
    const std::string shared = folder / "shared";
    std::filesystem::create_directory(shared);
    WriteFile(folder / "victim", "old");
    const std::string link = shared + "/pw.scr";
    std::filesystem::create_symlink(folder / "victim", link);
    if (root) {
      ASSERT_EQ(::lchown(link.c_str(), c.linkOwner, c.linkOwner), 0);
      ASSERT_EQ(::chown(shared.c_str(), c.folderOwner, c.folderOwner), 0);
    }
    ASSERT_EQ(::chmod(shared.c_str(), c.folderMode), 0);
    const auto told = WriteSavedFile(link, "new");
    EXPECT_TRUE(S_ISLNK(ModeOf(link)));
    if (c.followed) {
      EXPECT_EQ(told, std::nullopt);
      EXPECT_EQ(ReadFile(folder / "victim"), "new");
    } else {
      EXPECT_EQ(told, "無法寫入檔案 " + link +
                          ": 這個符號連結在任何人都可寫入的共用資料夾中,又屬於別的使用者,為了安全不跟隨它");
      EXPECT_EQ(ReadFile(folder / "victim"), "old");
    }
  }
  // The rule holds at every link of a chain.
  if (root) {
    TempFolder folder;
    ::chmod(folder.Path().c_str(), 0755);
    std::filesystem::create_directory(folder / "shared");
    WriteFile(folder / "victim", "old");
    std::filesystem::create_symlink(folder / "victim", folder / "shared/second");
    std::filesystem::create_symlink(folder / "shared/second", folder / "first");
    ASSERT_EQ(::lchown((folder / "shared/second").c_str(), Nobody, Nobody), 0);
    ASSERT_EQ(::chmod((folder / "shared").c_str(), 01777), 0);
    EXPECT_NE(WriteSavedFile(folder / "first", "new"), std::nullopt);
    EXPECT_EQ(ReadFile(folder / "victim"), "old");
  }
}

TEST(SavedFileTest, AReplacedFileKeepsItsPermissionBits) {
  for (const mode_t mode : {0600, 0640, 0664, 0755}) {
    SCOPED_TRACE(mode);
    TempFolder folder;
    WriteFile(folder / "a.scr", "old");
    ::chmod((folder / "a.scr").c_str(), mode);
    EXPECT_EQ(WriteSavedFile(folder / "a.scr", "new"), std::nullopt);
    EXPECT_EQ(ReadFile(folder / "a.scr"), "new");
    EXPECT_EQ(ModeOf(folder / "a.scr") & 07777, mode);
  }
}

// Atomic replacement gives the name a new file: another name of the old
// file keeps the old contents, whole.
TEST(SavedFileTest, AHardLinkKeepsTheOldContents) {
  TempFolder folder;
  WriteFile(folder / "a.scr", "old");
  std::filesystem::create_hard_link(folder.Path() / "a.scr", folder.Path() / "b.scr");
  EXPECT_EQ(WriteSavedFile(folder / "a.scr", "new"), std::nullopt);
  EXPECT_EQ(ReadFile(folder / "a.scr"), "new");
  EXPECT_EQ(ReadFile(folder / "b.scr"), "old");
}

// A folder, a link to one, a FIFO and a device are refused as they stand;
// opening the FIFO would block, so it is never opened.
TEST(SavedFileTest, NamesThatAreNoRegularFileAreRefused) {
  TempFolder folder;
  std::filesystem::create_directory(folder.Path() / "folder");
  std::filesystem::create_directory_symlink("folder", folder.Path() / "to-folder");
  ASSERT_EQ(::mkfifo((folder / "fifo").c_str(), 0666), 0);
  const bool device = ::mknod((folder / "null").c_str(), S_IFCHR | 0666, ::makedev(1, 3)) == 0;
  struct Case {
    std::string name, reason;
  };
  std::vector<Case> cases = {{"folder", "這是一個資料夾"}, {"to-folder", "這是一個資料夾"}, {"fifo", "不是一般的檔案"}};
  if (device) cases.push_back({"null", "不是一般的檔案"});  // making a device node takes root
  const Names before = folder.Entries();
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    EXPECT_EQ(WriteSavedFile(folder / c.name, "new"), "無法寫入檔案 " + (folder / c.name) + ": " + c.reason);
  }
  EXPECT_EQ(folder.Entries(), before);
  EXPECT_TRUE(S_ISFIFO(ModeOf(folder / "fifo")));
  if (device) {
    EXPECT_TRUE(S_ISCHR(ModeOf(folder / "null")));
  }
  EXPECT_TRUE(S_ISLNK(ModeOf(folder / "to-folder")));
}

TEST(SavedFileTest, FilesAndFoldersTheUserMayNotWrite) {
  TempFolder folder;
  ::chmod(folder.Path().c_str(), 0777);
  const std::filesystem::path locked = folder.Path() / "locked";
  std::filesystem::create_directory(locked);
  WriteFile(folder / "read-only.scr", "old");
  ::chmod((folder / "read-only.scr").c_str(), 0444);
  WriteFile((locked / "writable.scr").string(), "old");
  ::chmod((locked / "writable.scr").c_str(), 0666);
  ::chmod(locked.c_str(), 0555);

  // Refused as a truncating open would refuse it; the old file stays.
  EXPECT_EQ(AsOrdinaryUser([&] { return WriteSavedFile(folder / "read-only.scr", "new").value_or("ok"); }),
            "無法寫入檔案 " + (folder / "read-only.scr") + ": 沒有寫入的權限");
  EXPECT_EQ(ReadFile(folder / "read-only.scr"), "old");
  // A folder that takes no new file: the writable file is written in place.
  EXPECT_EQ(AsOrdinaryUser([&] { return WriteSavedFile((locked / "writable.scr").string(), "new").value_or("ok"); }),
            "ok");
  EXPECT_EQ(ReadFile((locked / "writable.scr").string()), "new");
  EXPECT_EQ(ModeOf((locked / "writable.scr").string()) & 07777, 0666u);
  // ... and a new file cannot be made there.
  EXPECT_EQ(AsOrdinaryUser([&] { return WriteSavedFile((locked / "new.scr").string(), "new").value_or("ok"); }),
            "無法寫入檔案 " + (locked / "new.scr").string() + ": 沒有寫入的權限");
  EXPECT_EQ(std::distance(std::filesystem::directory_iterator(locked), {}), 1);
  ::chmod(locked.c_str(), 0755);  // so that the folder can be removed
}

// Runs `function` as root in a child process with a mount namespace of its
// own, in which `folder` is a tmpfs of `bytes`: the mount ends with the child,
// so nothing of it outlives the test. Returns what the function returned, or
// nothing when the mount cannot be made (it takes root).
std::optional<std::string> InSmallTmpfs(const std::string& folder, std::size_t bytes,
                                        const std::function<std::string()>& function) {
  if (::geteuid() != 0) return std::nullopt;
  int fds[2];
  EXPECT_EQ(::pipe(fds), 0);
  const pid_t child = ::fork();
  if (child == 0) {
    ::close(fds[0]);
    const std::string options = "size=" + std::to_string(bytes) + ",mode=0755";
    const bool mounted = ::unshare(CLONE_NEWNS) == 0 &&
                         ::mount(nullptr, "/", nullptr, MS_REC | MS_PRIVATE, nullptr) == 0 &&
                         ::mount("tmpfs", folder.c_str(), "tmpfs", 0, options.c_str()) == 0;
    const std::string result = mounted ? "+" + function() : "-";
    const ssize_t ignored = ::write(fds[1], result.data(), result.size());
    (void)ignored;
    ::_exit(0);
  }
  ::close(fds[1]);
  std::string result;
  char buffer[512];
  for (ssize_t n; (n = ::read(fds[0], buffer, sizeof buffer)) > 0;) result.append(buffer, static_cast<std::size_t>(n));
  ::close(fds[0]);
  ::waitpid(child, nullptr, 0);
  if (result.empty() || result.front() != '+') return std::nullopt;
  return result.substr(1);
}

// Fills the file system of `folder` to its last block.
void FillUp(const std::string& folder) {
  const int fd = ::open((folder + "/filler").c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
  const std::string block(4096, 'f');
  while (::write(fd, block.data(), block.size()) > 0) {
  }
  const std::string byte = "f";
  while (::write(fd, byte.data(), 1) > 0) {
  }
  ::close(fd);
}

// A file written in place (its folder takes no new file, so no temporary
// file can stand beside it) on a full disk: the old bytes survive the failed
// write and the message says so. The disk is full in two ways: a limit on
// the size of the process's files, and, as root, a small tmpfs filled to its
// last block. New bytes that fit into the old file's room are written.
TEST(SavedFileTest, AFullDiskLeavesAFileWrittenInPlaceAsItWas) {
  const std::string old(1000, 'o');
  struct Case {
    std::string name;
    bool tmpfs;        // else the size limit
    std::size_t size;  // of the new bytes
    bool written;
  };
  const std::vector<Case> cases = {
      {"size limit, a longer file", false, 5000, false},
      {"full tmpfs, a longer file", true, 10000, false},
      {"full tmpfs, a shorter file", true, 600, true},
      {"full tmpfs, as long as the old file", true, 1000, true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    TempFolder folder;
    ::chmod(folder.Path().c_str(), 0755);
    const std::string locked = folder / "locked";
    std::filesystem::create_directory(locked);
    const std::string name = locked + "/a.scr";
    const std::string bytes(c.size, 'n');
    // What the save said, then what the file holds.
    const auto save = [&] {
      WriteFile(name, old);
      ::chmod(name.c_str(), 0666);
      if (c.tmpfs) FillUp(locked);
      ::chmod(locked.c_str(), 0555);
      std::string told;
      if (c.tmpfs) {
        told = AsOrdinaryUser([&] { return WriteSavedFile(name, bytes).value_or("ok"); });
      } else {
        const FileSizeLimit fullDisk(2000);
        told = AsOrdinaryUser([&] { return WriteSavedFile(name, bytes).value_or("ok"); });
      }
      const std::string held = ReadFile(name);
      ::chmod(locked.c_str(), 0755);
      return told + "|" + (held == old ? "old" : held == bytes ? "new" : "cut to " + std::to_string(held.size()));
    };
    const std::optional<std::string> result = c.tmpfs ? InSmallTmpfs(locked, 64 * 1024, save) : save();
    if (!result) continue;  // mounting a tmpfs takes root
    const std::string reason = c.tmpfs ? "磁碟已滿" : "檔案太大";
    EXPECT_EQ(*result, c.written ? "ok|new" : "無法寫入檔案 " + name + ": " + reason + "\n原來的檔案沒有改變|old");
  }
}

// A file of `size` bytes all equal to `letter`: a version that was written whole.
bool Whole(const std::string& bytes, std::size_t size) {
  return bytes.size() == size && bytes == std::string(size, bytes.front());
}

TEST(SavedFileTest, TwoProcessesSavingOneNameLeaveOneWholeFile) {
  TempFolder folder;
  const std::string name = folder / "a.scr";
  constexpr std::size_t Size = 1 << 20;
  WriteFile(name, std::string(Size, 'o'));
  pid_t children[2];
  for (int k = 0; k < 2; ++k) {
    children[k] = ::fork();
    if (children[k] == 0) {
      const std::string bytes(Size, k == 0 ? 'a' : 'b');
      for (int i = 0; i < 40; ++i) {
        if (WriteSavedFile(name, bytes)) ::_exit(1);
      }
      ::_exit(0);
    }
  }
  // While both write, every read finds one whole version.
  int running = 2;
  while (running > 0) {
    EXPECT_TRUE(Whole(ReadFile(name), Size));
    running = 0;
    for (const pid_t child : children) running += ::waitpid(child, nullptr, WNOHANG) == 0 ? 1 : 0;
  }
  for (const pid_t child : children) ::waitpid(child, nullptr, 0);
  const std::string last = ReadFile(name);
  EXPECT_TRUE(Whole(last, Size) && last.front() != 'o');
  EXPECT_EQ(folder.Entries(), Names{"a.scr"});
}

// A save killed at any moment leaves the old file or the new one, whole; the
// next save removes the temporary files that the killed ones left.
TEST(SavedFileTest, KilledSavesNeverTruncateAndLeaveNoTemporaryFile) {
  TempFolder folder;
  const std::string name = folder / "a.scr";
  constexpr std::size_t Size = 1 << 21;
  WriteFile(name, std::string(Size, 'a'));
  std::mt19937 random(7);
  for (int round = 0; round < 60; ++round) {
    const pid_t child = ::fork();
    if (child == 0) {
      const std::string bytes(Size, static_cast<char>('b' + round % 20));
      for (;;) WriteSavedFile(name, bytes);
    }
    ::usleep(std::uniform_int_distribution<useconds_t>(0, 4000)(random));
    ::kill(child, SIGKILL);
    ::waitpid(child, nullptr, 0);
    ASSERT_TRUE(Whole(ReadFile(name), Size)) << "round " << round;
  }
  EXPECT_EQ(WriteSavedFile(name, "last"), std::nullopt);
  EXPECT_EQ(folder.Entries(), Names{"a.scr"});
}

// A save's temporary file is named ".fourbar-<inode>-<16 hex digits>.tmp",
// the inode number being the file's own, and is locked while the save runs.
// A save removes only such a file that the program can prove its own: the
// inode number in its name is its own, it is a regular file of this user
// with one link, and no save holds its lock (the save that made it was
// killed). Anything else that looks like one is a user's file and stays.
TEST(SavedFileTest, OnlyTemporaryFilesProvedTheProgramsOwnAreRemoved) {
  TempFolder folder;
  const auto tied = [&](const std::string& made) {
    struct stat info {};
    EXPECT_EQ(::stat((folder / made).c_str(), &info), 0);
    const std::string name = ".fourbar-" + std::to_string(info.st_ino) + "-0123456789abcdef.tmp";
    std::filesystem::rename(folder / made, folder / name);
    return name;
  };
  const pid_t gone = ::fork();
  if (gone == 0) ::_exit(0);
  ::waitpid(gone, nullptr, 0);
  // The shape of an older name, of a process that is gone.
  const std::string older = ".fourbar-" + std::to_string(gone) + "-3.tmp";
  WriteFile(folder / older, "a user's file");
  // An inode number that is another file's.
  WriteFile(folder / "x", "a user's file");
  const std::string wrongInode = ".fourbar-1-0123456789abcdef.tmp";
  std::filesystem::rename(folder / "x", folder / wrongInode);
  // A leftover of a killed save.
  WriteFile(folder / "x", "left by a killed save");
  const std::string leftover = tied("x");
  // The file of a save that runs: locked.
  WriteFile(folder / "x", "being written");
  const std::string running = tied("x");
  const int lock = ::open((folder / running).c_str(), O_RDONLY | O_CLOEXEC);
  ASSERT_EQ(::flock(lock, LOCK_EX), 0);
  // A file with another link.
  WriteFile(folder / "x", "linked");
  const std::string linked = tied("x");
  std::filesystem::create_hard_link(folder / linked, folder / "link");
  // A symbolic link of that shape, to a file that would pass.
  WriteFile(folder / "x", "behind a link");
  const std::string target = tied("x");
  const std::string symlink = ".fourbar-" + target.substr(9, target.find('-', 9) - 9) + "-fedcba9876543210.tmp";
  std::filesystem::create_symlink(target, folder.Path() / symlink);
  // A FIFO of that shape.
  ASSERT_EQ(::mkfifo((folder / "x").c_str(), 0666), 0);
  const std::string fifo = tied("x");
  // Another user's file, where root can give one away.
  WriteFile(folder / "x", "another user's");
  const bool chowned = ::chown((folder / "x").c_str(), 65534, 65534) == 0;
  const std::string others = tied("x");

  EXPECT_EQ(WriteSavedFile(folder / "a.scr", "new"), std::nullopt);
  ::close(lock);
  Names expected = {"a.scr", older, wrongInode, running, linked, "link", symlink, fifo, others};
  if (!chowned) expected.erase(others);  // a file of this user: removed like the leftover
  // The file behind the symbolic link is itself a leftover.
  EXPECT_EQ(folder.Entries(), expected);
  EXPECT_EQ(ReadFile(folder / older), "a user's file");
}

}  // namespace
}  // namespace fourbar::testing
