/*
 * Starts a server as a child process on one core, learns its port by polling the log that it
 * writes, and ends it with a signal and a time limit. The free functions read figures on sockets,
 * processes and load from /proc, and return nothing when a figure cannot be had. The last three
 * deal with this process itself: which cores it may run on and how many files it may open.
 */
#include "load/server_process.h"

#include <fcntl.h>
#include <fmt/core.h>
#include <sched.h>
#include <signal.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <fstream>
#include <regex>
#include <sstream>
#include <string>
#include <thread>

namespace kestrune::load {
namespace {

constexpr std::chrono::seconds kStartLimit{20}, kStopLimit{20};
constexpr char kLogName[] = "server.log", kDatabaseName[] = "server.db";

std::string ReadAll(const std::filesystem::path& file) {
  std::ostringstream text;
  text << std::ifstream(file).rdbuf();
  return text.str();
}

// With WNOHANG, waitpid gives 0 while the child runs and its id once it has ended. That call also
// reaps the child, so true comes only once, and the id must not be signalled afterwards.
bool Ended(pid_t process) {
  int status = 0;
  return waitpid(process, &status, WNOHANG) == process;
}

}  // namespace

ServerProcess::ServerProcess(const std::filesystem::path& program, const std::filesystem::path& folder, int core) {
  const std::filesystem::path log = folder / kLogName;
  const std::string database = (folder / kDatabaseName).string();
  // Removed before the fork, or the polling below could read an earlier run's port from the old
  // log.
  std::filesystem::remove(log);
  id_ = fork();
  if (id_ < 0) throw std::runtime_error("cannot start the server");
  if (id_ == 0) {
    cpu_set_t cores;
    CPU_ZERO(&cores);
    CPU_SET(core, &cores);
    sched_setaffinity(0, sizeof cores, &cores);
    const int output = ::open(log.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0600);
    if (output >= 0) {
      dup2(output, STDOUT_FILENO);
      dup2(output, STDERR_FILENO);
    }
    // Port 0 lets the system pick a free port, which is then known only from the log. The call
    // returns only if it fails.
    execl(program.c_str(), program.c_str(), "--address", "127.0.0.1", "--port", "0", "--database", database.c_str(),
          nullptr);
    // Leaves the forked copy at once, without running the parent's exit handlers or flushing its
    // buffered output a second time.
    _exit(127);
  }
  const std::regex listening(R"(Listening on ws://127\.0\.0\.1:(\d+))");
  const auto limit = std::chrono::steady_clock::now() + kStartLimit;
  while (std::chrono::steady_clock::now() < limit) {
    std::smatch found;
    const std::string text = ReadAll(log);
    if (std::regex_search(text, found, listening)) {
      port_ = static_cast<std::uint16_t>(std::stoi(found[1]));
      return;
    }
    if (Ended(id_)) {
      id_ = 0;
      throw std::runtime_error(fmt::format("the server did not start: {}", text));
    }
    std::this_thread::sleep_for(std::chrono::milliseconds(20));
  }
  // A constructor that throws gets no destructor call, so the child is killed and reaped here.
  kill(id_, SIGKILL);
  waitpid(id_, nullptr, 0);
  throw std::runtime_error("the server did not start listening");
}

ServerProcess::~ServerProcess() {
  // An id of 0 would make kill signal this process's whole group.
  if (id_ <= 0) return;
  kill(id_, SIGTERM);
  const auto limit = std::chrono::steady_clock::now() + kStopLimit;
  while (!Ended(id_)) {
    if (std::chrono::steady_clock::now() > limit) {
      kill(id_, SIGKILL);
      waitpid(id_, nullptr, 0);
      return;
    }
    std::this_thread::sleep_for(std::chrono::milliseconds(20));
  }
}

std::optional<pid_t> ListeningProcess(std::uint16_t port) {
  // The socket's inode, from the kernel's table of TCP sockets: local address 127.0.0.1:port, state 0A (listening).
  std::ifstream table("/proc/net/tcp");
  const std::string loopback = fmt::format("0100007F:{:04X}", port), anywhere = fmt::format("00000000:{:04X}", port);
  std::string line, inode;
  std::getline(table, line);
  while (std::getline(table, line)) {
    std::istringstream fields(line);
    std::string slot, address, remote, state, queues, timer, retransmits, uid, timeout;
    fields >> slot >> address >> remote >> state >> queues >> timer >> retransmits >> uid >> timeout >> inode;
    if ((address == loopback || address == anywhere) && state == "0A") break;
    // Leaves the inode empty when the rows run out without a match, which the test after the loop
    // relies on.
    inode.clear();
  }
  if (inode.empty()) return std::nullopt;
  const std::string target = fmt::format("socket:[{}]", inode);
  std::error_code error;
  for (const auto& process : std::filesystem::directory_iterator("/proc", error)) {
    const std::string name = process.path().filename().string();
    if (name.find_first_not_of("0123456789") != std::string::npos) continue;
    // With an error code, a folder that may not be opened yields no entries instead of throwing,
    // so other users' processes are passed over.
    for (const auto& descriptor : std::filesystem::directory_iterator(process.path() / "fd", error)) {
      if (std::filesystem::read_symlink(descriptor.path(), error).string() == target) return std::stoi(name);
    }
  }
  return std::nullopt;
}

std::optional<std::int64_t> PeakResidentKib(pid_t process) {
  std::ifstream status(fmt::format("/proc/{}/status", process));
  std::string line;
  while (std::getline(status, line)) {
    if (line.starts_with("VmHWM:")) return std::stoll(line.substr(line.find_first_of("0123456789")));
  }
  return std::nullopt;
}

std::optional<double> ProcessorSeconds(pid_t process) {
  std::ifstream stat(fmt::format("/proc/{}/stat", process));
  std::string line;
  if (!std::getline(stat, line)) return std::nullopt;
  // The name, second, is in brackets and may hold spaces; user and system time are the 12th and 13th fields after it.
  std::istringstream fields(line.substr(line.rfind(')') + 1));
  std::string field;
  for (int skipped = 0; skipped < 11; ++skipped) fields >> field;
  long long user = 0, system = 0;
  if (!(fields >> user >> system)) return std::nullopt;
  // Both counts are in clock ticks: at 100 a second, 250 of user and 50 of system time make 3.0
  // seconds.
  return static_cast<double>(user + system) / static_cast<double>(sysconf(_SC_CLK_TCK));
}

std::optional<double> HostLoad() {
  double minute = 0;
  if (std::ifstream("/proc/loadavg") >> minute) return minute;
  return std::nullopt;
}

int LastCore() {
  cpu_set_t cores;
  CPU_ZERO(&cores);
  sched_getaffinity(0, sizeof cores, &cores);
  int last = 0;
  // The highest core in the set wins: 7 if 0 to 7 are allowed. An empty set gives 0.
  for (int core = 0; core < CPU_SETSIZE; ++core) {
    if (CPU_ISSET(core, &cores)) last = core;
  }
  return last;
}

void AvoidCore(int core) {
  cpu_set_t cores;
  CPU_ZERO(&cores);
  sched_getaffinity(0, sizeof cores, &cores);
  CPU_CLR(core, &cores);
  // A process allowed on `core` alone stays there, since an empty set would be refused.
  if (CPU_COUNT(&cores) > 0) sched_setaffinity(0, sizeof cores, &cores);
}

std::uint64_t RaiseDescriptorLimit() {
  rlimit limit{};
  getrlimit(RLIMIT_NOFILE, &limit);
  if (limit.rlim_cur < limit.rlim_max) {
    limit.rlim_cur = limit.rlim_max;
    setrlimit(RLIMIT_NOFILE, &limit);
  }
  // Read again, so that the result is the limit in force even if the raise was refused.
  getrlimit(RLIMIT_NOFILE, &limit);
  return limit.rlim_cur;
}

}  // namespace kestrune::load
