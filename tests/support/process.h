// Another program, run by the shell, with what it prints kept in a file. It is ended with its holder.
#pragma once

#include <sys/prctl.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <csignal>
#include <functional>
#include <string>
#include <thread>
#include <utility>

#include "support/temporary_folder.h"

namespace kestrune {

// Whether `happened` comes true at all. The limit is only there so that a broken run ends.
inline bool Eventually(const std::function<bool()>& happened) {
  using namespace std::chrono_literals;
  const auto limit = std::chrono::steady_clock::now() + 120s;
  while (!happened()) {
    if (std::chrono::steady_clock::now() > limit) return false;
    std::this_thread::sleep_for(2ms);
  }
  return true;
}

class Process {
 public:
  // It runs in an empty folder of its own.
  explicit Process(const std::string& command) {
    const std::string script = "cd '" + folder_.path().string() + "' && exec env " + command + " >output 2>&1";
    id_ = fork();
    if (id_ < 0) throw std::runtime_error("cannot start " + command);
    if (id_ > 0) return;
    prctl(PR_SET_PDEATHSIG, SIGKILL);
    execl("/bin/sh", "sh", "-c", script.c_str(), nullptr);
    _exit(127);
  }
  ~Process() { End(SIGTERM); }

  // The exit status, or -1 if a signal ended it.
  int Wait() {
    int status = 0;
    if (id_ > 0 && waitpid(std::exchange(id_, 0), &status, 0) > 0 && WIFEXITED(status)) status_ = WEXITSTATUS(status);
    return status_;
  }
  int End(int signal) {
    if (id_ > 0) kill(id_, signal);
    return Wait();
  }

  std::string output() const { return ReadFile(folder_ / "output"); }
  // Of the program itself, which the shell has become; 0 once it has been waited for.
  pid_t id() const { return id_; }

 private:
  TemporaryFolder folder_;
  pid_t id_ = 0;
  int status_ = -1;
};

}  // namespace kestrune
