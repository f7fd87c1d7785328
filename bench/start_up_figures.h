#pragma once

#include <sys/types.h>

#include <string>
#include <vector>

// Watches a display server for the first frame of a newly started program's window.
class FirstFrameWatcher {
 public:
  virtual ~FirstFrameWatcher() = default;
  // Called just before each program starts.
  virtual void Prepare() = 0;
  // Waits up to the milliseconds given; true once the program's window has shown a frame.
  virtual bool WaitForFrame(pid_t pid, int milliseconds) = 0;
};

// A program measured: its name in the figures, its path, and variables added to its environment.
struct Contender {
  std::string name;
  std::string path;
  std::vector<std::string> variables;
};

// Starts each contender once a round, RUNS rounds, the order turning from round to round so that
// drift on the machine and the order itself hit them alike; prints for each the median start-up
// time to the first frame and resident memory then, and for each after the first its ratio to the
// first: the geometric mean of the rounds' paired ratios with its 95% interval. Returns the process
// status: 0, or 1 when a program showed no frame.
int PrintStartUpFigures(FirstFrameWatcher& watcher, int runs,
                        const std::vector<Contender>& contenders, const char* display);
