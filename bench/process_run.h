// One run of a program in a process of its own, timed from the fork to its end, for the
// benchmarks that start whole programs.
#pragma once

#include <fcntl.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <functional>
#include <string>
#include <vector>

struct ProcessRun {
  double seconds;
  long maxRssKb;
};

// Runs `argv` in `workdir` with its standard output discarded; `inChild` prepares the
// child's environment. Aborts when the program does not end with status 0.
inline ProcessRun runProcess(const std::vector<std::string>& argv,
                             const std::filesystem::path& workdir,
                             const std::function<void()>& inChild = {}) {
  std::vector<char*> args;
  for (const std::string& arg : argv) args.push_back(const_cast<char*>(arg.c_str()));
  args.push_back(nullptr);
  const auto start = std::chrono::steady_clock::now();
  const pid_t pid = fork();
  if (pid == 0) {
    if (chdir(workdir.c_str()) != 0) _exit(127);
    if (inChild) inChild();
    const int null = open("/dev/null", O_WRONLY);
    if (null < 0 || dup2(null, STDOUT_FILENO) < 0) _exit(127);
    execv(args[0], args.data());
    _exit(127);
  }
  int status = 0;
  rusage usage{};
  wait4(pid, &status, 0, &usage);
  const auto end = std::chrono::steady_clock::now();
  if (!WIFEXITED(status) || WEXITSTATUS(status) != 0) std::abort();
  return {std::chrono::duration<double>(end - start).count(), usage.ru_maxrss};
}
