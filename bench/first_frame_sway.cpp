// Measures from outside the process how long a program takes from its start to the first frame
// of its top-level window on Wayland, and its resident memory then. It listens to sway's window
// events: sway announces a new window when the window's surface is mapped, which it is with the
// first buffer the program commits.
//
//   first_frame_sway RUNS PROGRAM BASELINE     (SWAYSOCK must name a running sway's socket)
#include <poll.h>
#include <sys/socket.h>
#include <sys/un.h>
#include <unistd.h>

#include <chrono>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <optional>
#include <string>

#include "bench/start_up_figures.h"

namespace {

constexpr char kMagic[] = "i3-ipc";
constexpr std::size_t kMagicSize = sizeof(kMagic) - 1;
constexpr std::uint32_t kSubscribe = 2;

class SwayWatcher : public FirstFrameWatcher {
 public:
  ~SwayWatcher() override {
    if (socket_ >= 0) {
      close(socket_);
    }
  }

  bool Connect() {
    const char* path = std::getenv("SWAYSOCK");
    sockaddr_un address{};
    address.sun_family = AF_UNIX;
    if (path == nullptr || std::strlen(path) >= sizeof(address.sun_path)) {
      std::fprintf(stderr, "first_frame_sway: SWAYSOCK does not name sway's socket\n");
      return false;
    }
    std::strcpy(address.sun_path, path);
    socket_ = socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0);
    if (socket_ < 0 ||
        connect(socket_, reinterpret_cast<const sockaddr*>(&address), sizeof address) != 0) {
      std::fprintf(stderr, "first_frame_sway: cannot connect to %s\n", path);
      return false;
    }
    const std::string events = R"(["window"])";
    return Send(kSubscribe, events) && Receive(5000).has_value();
  }

  void Prepare() override {}

  bool WaitForFrame(pid_t pid, int milliseconds) override {
    const auto deadline =
        std::chrono::steady_clock::now() + std::chrono::milliseconds(milliseconds);
    const std::string ofThisProgram = "\"pid\": " + std::to_string(pid) + ",";
    while (true) {
      const auto left = std::chrono::duration_cast<std::chrono::milliseconds>(
          deadline - std::chrono::steady_clock::now());
      if (left.count() <= 0) {
        return false;
      }
      const std::optional<std::string> event = Receive(static_cast<int>(left.count()));
      if (!event) {
        return false;
      }
      if (event->find("\"change\": \"new\"") != std::string::npos &&
          event->find(ofThisProgram) != std::string::npos) {
        return true;
      }
    }
  }

 private:
  bool Send(std::uint32_t type, const std::string& payload) {
    std::string message(kMagic, kMagicSize);
    const auto length = static_cast<std::uint32_t>(payload.size());
    message.append(reinterpret_cast<const char*>(&length), sizeof length);
    message.append(reinterpret_cast<const char*>(&type), sizeof type);
    message += payload;
    return write(socket_, message.data(), message.size()) == static_cast<ssize_t>(message.size());
  }

  bool ReadExactly(char* into, std::size_t size, int milliseconds) {
    for (std::size_t done = 0; done < size;) {
      pollfd descriptor{socket_, POLLIN, 0};
      if (poll(&descriptor, 1, milliseconds) <= 0) {
        return false;
      }
      const ssize_t got = read(socket_, into + done, size - done);
      if (got <= 0) {
        return false;
      }
      done += static_cast<std::size_t>(got);
    }
    return true;
  }

  // The payload of the next message: a reply or an event.
  std::optional<std::string> Receive(int milliseconds) {
    char header[kMagicSize + 8];
    if (!ReadExactly(header, sizeof header, milliseconds) ||
        std::memcmp(header, kMagic, kMagicSize) != 0) {
      return std::nullopt;
    }
    std::uint32_t length = 0;
    std::memcpy(&length, header + kMagicSize, sizeof length);
    std::string payload(length, '\0');
    if (!ReadExactly(payload.data(), length, milliseconds)) {
      return std::nullopt;
    }
    return payload;
  }

  int socket_ = -1;
};

}  // namespace

int main(int argc, char* argv[]) {
  if (argc != 4 || std::atoi(argv[1]) < 1) {
    std::fprintf(stderr, "usage: first_frame_sway RUNS PROGRAM BASELINE\n");
    return 2;
  }
  SwayWatcher watcher;
  if (!watcher.Connect()) {
    return 1;
  }
  // Qt 6.4 draws a title bar of its own where the compositor offers none, which the program
  // leaves to the compositor: the floor without it is what the program compares with.
  return PrintStartUpFigures(
      watcher, std::atoi(argv[1]),
      {{"program", argv[2], {}},
       {"baseline", argv[3], {}},
       {"baseline, no Qt title bar", argv[3], {"QT_WAYLAND_DISABLE_WINDOWDECORATION=1"}}},
      "Wayland (sway)");
}
