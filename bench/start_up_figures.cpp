#include "bench/start_up_figures.h"

#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>

#include <algorithm>
#include <chrono>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <initializer_list>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

extern char** environ;

namespace {

using Clock = std::chrono::steady_clock;

struct Sample {
  double milliseconds;
  long residentKiB;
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

// Starts the program and waits for its first frame; empty when it does not come in 20 seconds.
std::optional<Sample> Measure(FirstFrameWatcher& watcher, const Contender& contender) {
  watcher.Prepare();
  std::vector<std::string> variables(contender.variables);
  std::vector<char*> environment;
  for (char** variable = environ; *variable != nullptr; ++variable) {
    environment.push_back(*variable);
  }
  for (std::string& variable : variables) {
    environment.push_back(variable.data());
  }
  environment.push_back(nullptr);
  char* argv[] = {const_cast<char*>(contender.path.c_str()), nullptr};
  const Clock::time_point start = Clock::now();
  pid_t pid = 0;
  if (posix_spawn(&pid, argv[0], nullptr, nullptr, argv, environment.data()) != 0) {
    std::fprintf(stderr, "start-up figures: cannot start %s\n", argv[0]);
    return std::nullopt;
  }
  std::optional<Sample> sample;
  if (watcher.WaitForFrame(pid, 20000)) {
    const std::chrono::duration<double, std::milli> elapsed = Clock::now() - start;
    sample = Sample{elapsed.count(), ResidentKiB(pid)};
  } else {
    std::fprintf(stderr, "start-up figures: %s showed no frame in 20 seconds\n", argv[0]);
  }
  kill(pid, SIGTERM);
  waitpid(pid, nullptr, 0);
  return sample;
}

double Median(std::vector<double> values) {
  std::sort(values.begin(), values.end());
  const std::size_t n = values.size();
  return n % 2 ? values[n / 2] : (values[n / 2 - 1] + values[n / 2]) / 2;
}

// Student's t for a two-sided 95% interval with n - 1 degrees of freedom, close enough from 10
// rounds on.
double T95(std::size_t n) {
  return 1.96 + 2.4 / static_cast<double>(n - 1);
}

struct Ratio {
  double mean, low, high;
};

// The geometric mean of paired ratios and its 95% interval, from the mean and spread of their
// logarithms.
Ratio PairedRatio(const std::vector<Sample>& of, const std::vector<Sample>& to) {
  std::vector<double> logs;
  for (std::size_t i = 0; i < of.size(); ++i) {
    logs.push_back(std::log(of[i].milliseconds / to[i].milliseconds));
  }
  const double n = static_cast<double>(logs.size());
  double mean = 0;
  for (const double value : logs) {
    mean += value / n;
  }
  double squares = 0;
  for (const double value : logs) {
    squares += (value - mean) * (value - mean);
  }
  const double half = T95(logs.size()) * std::sqrt(squares / (n - 1) / n);
  return {std::exp(mean), std::exp(mean - half), std::exp(mean + half)};
}

}  // namespace

int PrintStartUpFigures(FirstFrameWatcher& watcher, int runs,
                        const std::vector<Contender>& contenders, const char* display) {
  const std::size_t count = contenders.size();
  std::vector<std::vector<Sample>> samples(count);
  for (int run = 0; run < runs; ++run) {
    for (std::size_t turn = 0; turn < count; ++turn) {
      const std::size_t which = (turn + static_cast<std::size_t>(run)) % count;
      const std::optional<Sample> sample = Measure(watcher, contenders[which]);
      if (!sample) {
        return 1;
      }
      samples[which].push_back(*sample);
    }
  }
  std::printf("%s: start-up to first frame, %d rounds, order turning each round\n", display, runs);
  for (std::size_t which = 0; which < count; ++which) {
    std::vector<double> times, resident;
    for (const Sample& sample : samples[which]) {
      times.push_back(sample.milliseconds);
      resident.push_back(static_cast<double>(sample.residentKiB));
    }
    std::printf("  %-26s %7.1f ms median  %7.0f KiB resident", contenders[which].name.c_str(),
                Median(times), Median(resident));
    if (which > 0) {
      const Ratio ratio = PairedRatio(samples[0], samples[which]);
      std::printf("   %s / this: %.3f x (95%%: %.3f-%.3f)", contenders[0].name.c_str(), ratio.mean,
                  ratio.low, ratio.high);
    }
    std::printf("\n");
  }
  return 0;
}
