#include "bench/start_up_figures.h"

#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <initializer_list>
#include <string>
#include <string_view>
#include <vector>

extern char** environ;

namespace {

using Clock = std::chrono::steady_clock;

struct Sample {
  double milliseconds;
  long residentKiB;
  long privateKiB;
};

// The sum of the fields named, in KiB, from a /proc file of "Name:  value kB" lines.
long SumOf(const std::string& path, std::initializer_list<std::string_view> fields) {
  std::ifstream file(path);
  long sum = 0;
  for (std::string line; std::getline(file, line);) {
    for (const std::string_view field : fields) {
      if (line.starts_with(field)) {
        sum += std::strtol(line.c_str() + field.size(), nullptr, 10);
      }
    }
  }
  return sum;
}

long ResidentKiB(pid_t pid) {
  return SumOf("/proc/" + std::to_string(pid) + "/status", {"VmRSS:"});
}

// What the process alone holds: its resident pages shared with no other process, the written
// ones and the read ones.
long PrivateKiB(pid_t pid) {
  return SumOf("/proc/" + std::to_string(pid) + "/smaps_rollup",
               {"Private_Dirty:", "Private_Clean:"});
}

// Starts the program and waits for its first frame; empty when it does not come in 20 seconds.
std::optional<Sample> Measure(FirstFrameWatcher& watcher, const char* program) {
  watcher.Prepare();
  char* argv[] = {const_cast<char*>(program), nullptr};
  const Clock::time_point start = Clock::now();
  pid_t pid = 0;
  if (posix_spawn(&pid, program, nullptr, nullptr, argv, environ) != 0) {
    std::fprintf(stderr, "start-up figures: cannot start %s\n", program);
    return std::nullopt;
  }
  std::optional<Sample> sample;
  if (watcher.WaitForFrame(pid, 20000)) {
    const std::chrono::duration<double, std::milli> elapsed = Clock::now() - start;
    sample = Sample{elapsed.count(), ResidentKiB(pid), PrivateKiB(pid)};
  } else {
    std::fprintf(stderr, "start-up figures: %s showed no frame in 20 seconds\n", program);
  }
  kill(pid, SIGTERM);
  waitpid(pid, nullptr, 0);
  return sample;
}

struct Summary {
  double median, low, high;
};

template <class Field>
Summary Summarise(const std::vector<Sample>& samples, Field field) {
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

int PrintStartUpFigures(FirstFrameWatcher& watcher, int runs, const char* program,
                        const char* baseline, const char* display) {
  const char* programs[] = {program, baseline};
  std::vector<Sample> samples[2];
  for (int run = 0; run < runs; ++run) {
    for (int which = 0; which < 2; ++which) {
      const std::optional<Sample> sample = Measure(watcher, programs[which]);
      if (!sample) {
        return 1;
      }
      samples[which].push_back(*sample);
    }
  }
  Summary time[2], memory[2], own[2];
  for (int which = 0; which < 2; ++which) {
    time[which] = Summarise(samples[which], [](const Sample& s) { return s.milliseconds; });
    memory[which] = Summarise(samples[which], [](const Sample& s) { return s.residentKiB; });
    own[which] = Summarise(samples[which], [](const Sample& s) { return s.privateKiB; });
  }
  std::printf("%s: start-up to first frame, %d runs each (median, min-max)\n", display, runs);
  const char* names[] = {"program", "baseline"};
  for (int which = 0; which < 2; ++which) {
    std::printf(
        "  %-10s %8.1f ms  (%.1f-%.1f)   %8.0f KiB resident  (%.0f-%.0f)   %8.0f KiB private  "
        "(%.0f-%.0f)\n",
        names[which], time[which].median, time[which].low, time[which].high, memory[which].median,
        memory[which].low, memory[which].high, own[which].median, own[which].low, own[which].high);
  }
  std::printf("  ratio      %8.2f x time              %8.2f x resident          %8.2f x private\n",
              time[0].median / time[1].median, memory[0].median / memory[1].median,
              own[0].median / own[1].median);
  return 0;
}
