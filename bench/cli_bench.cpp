// Times the program on the command line from start to exit: `fourbar --json`
// (a Start computed without a window, and its report) and `fourbar --export`
// of a script, twenty runs each, without a display. Median and slowest, ms.
//
//   cli_bench <path of fourbar>
#include <fcntl.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <string>
#include <vector>

extern char** environ;

namespace {

// One run, its output to /dev/null; the wall time in milliseconds, or -1.
double RunOnce(const std::vector<std::string>& arguments) {
  std::vector<char*> argv;
  for (const std::string& a : arguments) argv.push_back(const_cast<char*>(a.c_str()));
  argv.push_back(nullptr);
  std::vector<char*> env;
  for (char** e = environ; *e != nullptr; ++e) {
    const std::string entry = *e;
    if (entry.rfind("DISPLAY=", 0) != 0 && entry.rfind("QT_QPA_PLATFORM=", 0) != 0) env.push_back(*e);
  }
  env.push_back(nullptr);
  posix_spawn_file_actions_t actions;
  posix_spawn_file_actions_init(&actions);
  posix_spawn_file_actions_addopen(&actions, 1, "/dev/null", O_WRONLY, 0);
  posix_spawn_file_actions_addopen(&actions, 2, "/dev/null", O_WRONLY, 0);
  const auto start = std::chrono::steady_clock::now();
  pid_t pid = 0;
  if (posix_spawn(&pid, argv[0], &actions, nullptr, argv.data(), env.data()) != 0) return -1;
  int status = 0;
  waitpid(pid, &status, 0);
  const auto end = std::chrono::steady_clock::now();
  posix_spawn_file_actions_destroy(&actions);
  if (!WIFEXITED(status) || WEXITSTATUS(status) != 0) return -1;
  return std::chrono::duration<double, std::milli>(end - start).count();
}

}  // namespace

int main(int argc, char** argv) {
  if (argc < 2) {
    std::fprintf(stderr, "usage: cli_bench <path of fourbar>\n");
    return 2;
  }
  const std::string program = argv[1];
  const std::string script = "/tmp/fourbar-cli-bench-" + std::to_string(getpid()) + ".scr";
  std::printf("| command | median (ms) | slowest (ms) |\n|---|---|---|\n");
  for (const std::vector<std::string>& arguments :
       {std::vector<std::string>{program, "--json"}, std::vector<std::string>{program, "--export", script}}) {
    std::vector<double> times;
    for (int run = 0; run < 20; ++run) {
      const double ms = RunOnce(arguments);
      if (ms < 0) {
        std::fprintf(stderr, "%s failed\n", arguments[1].c_str());
        return 1;
      }
      times.push_back(ms);
    }
    std::sort(times.begin(), times.end());
    std::printf("| fourbar %s | %.1f | %.1f |\n", arguments[1].c_str(), times[times.size() / 2], times.back());
  }
  unlink(script.c_str());
  return 0;
}
