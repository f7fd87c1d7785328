"""The one way a test starts a process that runs beside it (a compositor, a settings daemon, the
speech server, the screen reader, the program): its output goes to a log in the test's folder, its
stop is registered before anything waits on it, and every wait fails at once when it has ended
unasked, with its exit status and the last lines of its log.

The test's folder is COLOUR_MIXER_TEST_FOLDER, which CTest sets for each test (emptied as the test
starts), or a fresh one under /tmp."""
import itertools
import os
import shutil
import signal
import subprocess
import tempfile

DEADLINE = 20.0
LOG_LINES = 15


def _test_folder():
    folder = os.environ.get("COLOUR_MIXER_TEST_FOLDER")
    if not folder:
        return tempfile.mkdtemp(prefix="colour-mixer-test-")
    shutil.rmtree(folder, ignore_errors=True)
    os.makedirs(folder)
    return folder


FOLDER = _test_folder()
_numbers = itertools.count(1)
# Started and neither stopped nor waited for: every wait watches these.
_running = []


class Helper:
    """One process beside the test, started by start()."""

    def __init__(self, name, args, env=None, cwd=None):
        self.name = name
        self.log = os.path.join(FOLDER, f"{next(_numbers):02d}-{name}.log")
        with open(self.log, "wb") as log:
            self.process = subprocess.Popen(args, env=env, cwd=cwd, stdin=subprocess.DEVNULL,
                                            stdout=log, stderr=subprocess.STDOUT)
        self.pid = self.process.pid
        _running.append(self)

    def output(self, start=0):
        """What the process has written, from the byte offset start on."""
        with open(self.log, "rb") as log:
            log.seek(start)
            return log.read().decode("utf-8", errors="replace")

    def size(self):
        """How far the log has come, as an offset for output()."""
        return os.path.getsize(self.log)

    def last_lines(self):
        lines = self.output().splitlines()[-LOG_LINES:]
        return "\n".join("  " + line for line in lines) if lines else "  (nothing)"

    def ended(self, what):
        """The failure of a wait for what, once the process has ended."""
        return AssertionError(f"{self.name} (pid {self.pid}) ended with status "
                              f"{self.process.returncode} while waiting for {what}; the last lines "
                              f"of {self.log}:\n{self.last_lines()}")

    def wait_exit(self, deadline=DEADLINE):
        """The exit status, once the process has ended of itself as the test expects."""
        if self in _running:
            _running.remove(self)
        try:
            return self.process.wait(timeout=deadline)
        except subprocess.TimeoutExpired:
            raise AssertionError(f"{self.name} (pid {self.pid}) still running after {deadline:g} s "
                                 f"waiting for it to end; the last lines of {self.log}:\n"
                                 f"{self.last_lines()}") from None

    def stop(self):
        """Asks the process to end, as a session's end does (its children, such as the speech
        server's modules, end with it), and kills it if it is still there after the deadline."""
        if self in _running:
            _running.remove(self)
        if self.process.poll() is None:
            self.process.send_signal(signal.SIGTERM)
            try:
                self.process.wait(timeout=DEADLINE)
            except subprocess.TimeoutExpired:
                self.process.kill()
                self.process.wait(timeout=DEADLINE)


def start(on_cleanup, name, args, env=None, cwd=None):
    """A process started, its stop already handed to on_cleanup (a test's addCleanup or
    addClassCleanup, an ExitStack's callback, atexit.register), before anything waits on it."""
    helper = Helper(name, args, env=env, cwd=cwd)
    on_cleanup(helper.stop)
    return helper


def check_running(what):
    """Fails the wait for what if a process started here has ended unasked."""
    for helper in _running:
        if helper.process.poll() is not None:
            raise helper.ended(what)
