# Sourced by the tools that run a command beside a display server (with-xvfb, with-wayland).

# wait_for_server NAME PID LOG SECONDS CHECK [ARG...]
# Runs CHECK until it passes. Gives up when the server's process PID has ended or after SECONDS,
# saying which, with the server's LOG, and ends the calling tool with status 1.
wait_for_server() {
  local name=$1 pid=$2 log=$3 seconds=$4
  local deadline=$((SECONDS + seconds))
  shift 4
  until "$@"; do
    if ! kill -0 "$pid" 2>/dev/null; then
      echo "${0##*/}: $name ended before it was ready; its log:" >&2
    elif [ "$SECONDS" -ge "$deadline" ]; then
      echo "${0##*/}: $name not ready after $seconds s; its log:" >&2
    else
      sleep 0.05
      continue
    fi
    cat "$log" >&2
    exit 1
  done
}

# remove_runtime_folders FOLDER...
# Removes the folders once nothing is mounted in them, after 10 s at most: the services that a
# session bus started there (the document portal) unmount their file systems only once that bus
# has gone, a moment after the command that ran it.
remove_runtime_folders() {
  local deadline=$((SECONDS + 10)) folder
  for folder in "$@"; do
    while grep -qF " $folder/" /proc/self/mounts && [ "$SECONDS" -lt "$deadline" ]; do
      sleep 0.05
    done
  done
  rm -rf "$@"
}

# run_in_own_group COMMAND [ARG...]
# Runs COMMAND in a process group of its own and, once it has ended, ends what it left behind in
# that group (the services a session bus inside it started, such as the desktop portal Qt 6.8
# asks for settings), killed after 5 s: nothing then holds the caller's output open. Returns
# COMMAND's status.
run_in_own_group() {
  local leader status=0 deadline
  setsid "$@" <&0 &
  leader=$!
  wait "$leader" || status=$?
  kill -TERM -- "-$leader" 2>/dev/null || true
  deadline=$((SECONDS + 5))
  while kill -0 -- "-$leader" 2>/dev/null; do
    [ "$SECONDS" -lt "$deadline" ] || kill -KILL -- "-$leader" 2>/dev/null || true
    sleep 0.05
  done
  return "$status"
}
