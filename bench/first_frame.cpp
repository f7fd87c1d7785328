// Measures from outside the process how long a program takes from its start to the first frame
// of its top-level window, and its resident memory then. It watches the X server: a new child of
// the root window gets a DAMAGE object at once, and the first damage after that window is mapped
// is the first frame. Runs the programs in turn, so drift on the machine hits them alike.
//
//   first_frame RUNS PROGRAM BASELINE     (DISPLAY must name an X server with no window manager)
#include <poll.h>
#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>
#include <xcb/damage.h>
#include <xcb/xcb.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <memory>
#include <optional>
#include <set>
#include <string>
#include <vector>

extern char** environ;

namespace {

using Clock = std::chrono::steady_clock;

struct Sample {
  double milliseconds;
  long residentKiB;
};

struct Display {
  xcb_connection_t* connection;
  xcb_window_t root;
  std::uint8_t damageNotify;
};

long ResidentKiB(pid_t pid) {
  std::ifstream status("/proc/" + std::to_string(pid) + "/status");
  for (std::string line; std::getline(status, line);) {
    if (line.rfind("VmRSS:", 0) == 0) {
      return std::strtol(line.c_str() + 6, nullptr, 10);
    }
  }
  return -1;
}

std::optional<Display> Connect() {
  xcb_connection_t* connection = xcb_connect(nullptr, nullptr);
  if (xcb_connection_has_error(connection)) {
    std::fprintf(stderr, "first_frame: cannot open the display named by DISPLAY\n");
    return std::nullopt;
  }
  const xcb_query_extension_reply_t* damage = xcb_get_extension_data(connection, &xcb_damage_id);
  if (damage == nullptr || !damage->present) {
    std::fprintf(stderr, "first_frame: the X server has no DAMAGE extension\n");
    return std::nullopt;
  }
  free(xcb_damage_query_version_reply(connection, xcb_damage_query_version(connection, 1, 1),
                                      nullptr));
  const xcb_window_t root = xcb_setup_roots_iterator(xcb_get_setup(connection)).data->root;
  const std::uint32_t mask = XCB_EVENT_MASK_SUBSTRUCTURE_NOTIFY;
  xcb_change_window_attributes(connection, root, XCB_CW_EVENT_MASK, &mask);
  xcb_flush(connection);
  return Display{connection, root,
                 static_cast<std::uint8_t>(damage->first_event + XCB_DAMAGE_NOTIFY)};
}

// Starts the program and waits for its first frame; empty when it does not come in 20 seconds.
std::optional<Sample> Measure(const Display& display, const char* program) {
  char* argv[] = {const_cast<char*>(program), nullptr};
  const Clock::time_point start = Clock::now();
  pid_t pid = 0;
  if (posix_spawn(&pid, program, nullptr, nullptr, argv, environ) != 0) {
    std::fprintf(stderr, "first_frame: cannot start %s\n", program);
    return std::nullopt;
  }
  const Clock::time_point deadline = start + std::chrono::seconds(20);
  std::set<xcb_window_t> mapped;
  std::vector<xcb_damage_damage_t> damages;
  std::optional<Sample> sample;
  pollfd descriptor{xcb_get_file_descriptor(display.connection), POLLIN, 0};
  while (!sample && Clock::now() < deadline) {
    std::unique_ptr<xcb_generic_event_t, decltype(&free)> event(
        xcb_poll_for_event(display.connection), &free);
    if (!event) {
      poll(&descriptor, 1, 50);
      continue;
    }
    const std::uint8_t type = event->response_type & 0x7F;
    if (type == XCB_CREATE_NOTIFY) {
      const auto* created = reinterpret_cast<xcb_create_notify_event_t*>(event.get());
      if (created->parent == display.root && !created->override_redirect) {
        const xcb_damage_damage_t damage = xcb_generate_id(display.connection);
        xcb_damage_create(display.connection, damage, created->window,
                          XCB_DAMAGE_REPORT_LEVEL_NON_EMPTY);
        xcb_flush(display.connection);
        damages.push_back(damage);
      }
    } else if (type == XCB_MAP_NOTIFY) {
      mapped.insert(reinterpret_cast<xcb_map_notify_event_t*>(event.get())->window);
    } else if (type == display.damageNotify) {
      const auto* damaged = reinterpret_cast<xcb_damage_notify_event_t*>(event.get());
      if (mapped.contains(damaged->drawable)) {
        const std::chrono::duration<double, std::milli> elapsed = Clock::now() - start;
        sample = Sample{elapsed.count(), ResidentKiB(pid)};
      }
    }
  }
  kill(pid, SIGTERM);
  waitpid(pid, nullptr, 0);
  for (const xcb_damage_damage_t damage : damages) {
    xcb_damage_destroy(display.connection, damage);
  }
  xcb_flush(display.connection);
  if (!sample) {
    std::fprintf(stderr, "first_frame: %s showed no frame in 20 seconds\n", program);
  }
  return sample;
}

struct Summary {
  double median, low, high;
};

template <class Field>
Summary Summarise(std::vector<Sample> samples, Field field) {
  std::vector<double> values;
  for (const Sample& s : samples) {
    values.push_back(static_cast<double>(field(s)));
  }
  std::sort(values.begin(), values.end());
  const std::size_t n = values.size();
  const double median = n % 2 ? values[n / 2] : (values[n / 2 - 1] + values[n / 2]) / 2;
  return {median, values.front(), values.back()};
}

}  // namespace

int main(int argc, char* argv[]) {
  if (argc != 4 || std::atoi(argv[1]) < 1) {
    std::fprintf(stderr, "usage: first_frame RUNS PROGRAM BASELINE\n");
    return 2;
  }
  const int runs = std::atoi(argv[1]);
  const std::optional<Display> display = Connect();
  if (!display) {
    return 1;
  }
  const char* programs[] = {argv[2], argv[3]};
  std::vector<Sample> samples[2];
  for (int run = 0; run < runs; ++run) {
    for (int which = 0; which < 2; ++which) {
      const std::optional<Sample> sample = Measure(*display, programs[which]);
      if (!sample) {
        return 1;
      }
      samples[which].push_back(*sample);
    }
  }
  Summary time[2], memory[2];
  for (int which = 0; which < 2; ++which) {
    time[which] = Summarise(samples[which], [](const Sample& s) { return s.milliseconds; });
    memory[which] = Summarise(samples[which], [](const Sample& s) { return s.residentKiB; });
  }
  std::printf("start-up to first frame, %d runs each (median, min-max)\n", runs);
  std::printf("  %-10s %8.1f ms  (%.1f-%.1f)   %8.0f KiB resident  (%.0f-%.0f)\n", "program",
              time[0].median, time[0].low, time[0].high, memory[0].median, memory[0].low,
              memory[0].high);
  std::printf("  %-10s %8.1f ms  (%.1f-%.1f)   %8.0f KiB resident  (%.0f-%.0f)\n", "baseline",
              time[1].median, time[1].low, time[1].high, memory[1].median, memory[1].low,
              memory[1].high);
  std::printf("  ratio      %8.2f x time              %8.2f x memory\n",
              time[0].median / time[1].median, memory[0].median / memory[1].median);
  xcb_disconnect(display->connection);
  return 0;
}
