#include "bench/start_up_figures.h"

#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <string>
#include <vector>

extern char** environ;

namespace {

using Clock = std::chrono::steady_clock;

struct Sample {
  double milliseconds;
  long residentKiB;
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
    sample = Sample{elapsed.count(), ResidentKiB(pid)};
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
  Summary time[2], memory[2];
  for (int which = 0; which < 2; ++which) {
    time[which] = Summarise(samples[which], [](const Sample& s) { return s.milliseconds; });
    memory[which] = Summarise(samples[which], [](const Sample& s) { return s.residentKiB; });
  }
  std::printf("%s: start-up to first frame, %d runs each (median, min-max)\n", display, runs);
  const char* names[] = {"program", "baseline"};
  for (int which = 0; which < 2; ++which) {
    std::printf("  %-10s %8.1f ms  (%.1f-%.1f)   %8.0f KiB resident  (%.0f-%.0f)\n", names[which],
                time[which].median, time[which].low, time[which].high, memory[which].median,
                memory[which].low, memory[which].high);
  }
  std::printf("  ratio      %8.2f x time              %8.2f x memory\n",
              time[0].median / time[1].median, memory[0].median / memory[1].median);
  return 0;
}
