// The server under load: started here on one core of its own, or found by the port that it listens on, and its peak
// resident size as the system counts it.
#pragma once

#include <sys/types.h>

#include <cstdint>
#include <filesystem>
#include <optional>

namespace kestrune::load {

class ServerProcess {
 public:
  // Starts `program` on loopback, on a free port, with its database in `folder`, where it also writes its log. It is
  // pinned to `core`. Throws when it does not start listening.
  ServerProcess(const std::filesystem::path& program, const std::filesystem::path& folder, int core);
  ServerProcess(const ServerProcess&) = delete;
  ServerProcess& operator=(const ServerProcess&) = delete;
  // Stops it as an operator would, and waits for it.
  ~ServerProcess();

  pid_t id() const { return id_; }
  std::uint16_t port() const { return port_; }

 private:
  pid_t id_ = 0;
  std::uint16_t port_ = 0;
};

// The process that listens on 127.0.0.1:`port`, among those that this user may look into.
std::optional<pid_t> ListeningProcess(std::uint16_t port);
// VmHWM, in KiB.
std::optional<std::int64_t> PeakResidentKib(pid_t process);
// The processor time that the process has had so far, its own and the system's on its behalf, in seconds.
std::optional<double> ProcessorSeconds(pid_t process);
// The system's load average over the last minute: how busy the machine that the figures were measured on was.
std::optional<double> HostLoad();

// The processor that the server is given unless another is asked for: the last that this process may use.
int LastCore();
// Keeps this process, and the threads that it starts later, off `core`, when there are others to run on.
void AvoidCore(int core);
// Raises this process's limit of open files as far as its hard limit allows, for a crowd of sockets. Returns the
// limit now in force.
std::uint64_t RaiseDescriptorLimit();

}  // namespace kestrune::load
