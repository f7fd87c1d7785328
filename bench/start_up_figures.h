#pragma once

#include <sys/types.h>

#include <functional>
#include <optional>

// Watches a display server for the first frame of a newly started program's window.
class FirstFrameWatcher {
 public:
  virtual ~FirstFrameWatcher() = default;
  // Called just before each program starts.
  virtual void Prepare() = 0;
  // Waits up to the milliseconds given; true once the program's window has shown a frame.
  virtual bool WaitForFrame(pid_t pid, int milliseconds) = 0;
};

// Starts the program and the baseline in turn, RUNS times each, so that drift on the machine hits
// them alike; prints the medians of start-up time to the first frame and of resident and private
// memory then, and their ratios. Returns the process status: 0, or 1 when a program showed no
// frame.
int PrintStartUpFigures(FirstFrameWatcher& watcher, int runs, const char* program,
                        const char* baseline, const char* display);
