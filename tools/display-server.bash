# Sourced by the tools that run a command beside a display server (with-xvfb, with-wayland).

# wait_for_server WHAT PID LOG SECONDS CHECK [ARG...]
# Runs CHECK until it passes. Gives up when the server's process PID has ended or after SECONDS,
# saying which, what it waited for and what CHECK last saw (where it sets last_seen), with the
# server's LOG, and ends the calling tool with status 1.
wait_for_server() {
  local what=$1 pid=$2 log=$3 seconds=$4 status=0
  last_seen=
  local deadline=$((SECONDS + seconds))
  shift 4
  until "$@"; do
    if ! kill -0 "$pid" 2>/dev/null; then
      wait "$pid" || status=$?
      echo "${0##*/}: the server ended with status $status before $what; its log:" >&2
    elif [ "$SECONDS" -ge "$deadline" ]; then
      echo "${0##*/}: timed out after $seconds s waiting for $what${last_seen:+ (it last saw $last_seen)}; the server's log:" >&2
    else
      sleep 0.05
      continue
    fi
    cat "$log" >&2
    exit 1
  done
}

# stop_processes SECONDS TARGET...
# Ends the processes or, for a TARGET of -PID, the process groups: terminated, then killed if
# any is still there after SECONDS, then waited for, 5 s at most more.
stop_processes() {
  local seconds=$1 target
  shift
  kill -TERM -- "$@" 2>/dev/null || true
  local deadline=$((SECONDS + seconds))
  for target in "$@"; do
    while kill -0 -- "$target" 2>/dev/null; do
      if [ "$SECONDS" -ge "$deadline" ]; then
        local what="process $target"
        [ "${target#-}" = "$target" ] || what="process group ${target#-}"
        echo "${0##*/}: $what still running $seconds s after it was told to end: killed" >&2
        kill -KILL -- "$target" 2>/dev/null || true
        deadline=$((SECONDS + 5))
        while kill -0 -- "$target" 2>/dev/null && [ "$SECONDS" -lt "$deadline" ]; do sleep 0.05; done
        break
      fi
      sleep 0.05
    done
  done
  # Reaped, so that no server outlives the tool unseen; each has ended by now.
  local pid
  for target in "$@"; do
    pid=${target#-}
    wait "$pid" 2>/dev/null || true
  done
}

# keep_logs LOG NAME...
# Copies each server's LOG into the test's folder (COLOUR_MIXER_TEST_FOLDER, where CTest's
# registration names one) as NAME.log, beside the logs of what the test itself started.
keep_logs() {
  [ -n "${COLOUR_MIXER_TEST_FOLDER:-}" ] || return 0
  mkdir -p "$COLOUR_MIXER_TEST_FOLDER"
  while [ $# -ge 2 ]; do
    [ ! -e "$1" ] || cp "$1" "$COLOUR_MIXER_TEST_FOLDER/$2.log"
    shift 2
  done
}

# remove_runtime_folders FOLDER...
# Removes the folders once nothing is mounted in them, after 10 s at most: the services that a
# session bus started there (the document portal) unmount their file systems only once that bus
# has gone, a moment after the command that ran it.
remove_runtime_folders() {
  local deadline=$((SECONDS + 10)) folder
  for folder in "$@"; do
    while grep -qF " $folder/" /proc/self/mounts; do
      if [ "$SECONDS" -ge "$deadline" ]; then
        echo "${0##*/}: still mounted in $folder after 10 s" >&2
        break
      fi
      sleep 0.05
    done
  done
  rm -rf "$@"
}

# The time a tool keeps back from its command to stop its servers and remove its folders.
STOP_TIME=30

# run_in_own_group COMMAND [ARG...]
# Runs COMMAND in a process group of its own, under a deadline below the test's own timeout
# (COLOUR_MIXER_TEST_TIMEOUT, as CTest's add_end_to_end_test sets it, 300 s otherwise) by the time
# this tool has taken and STOP_TIME, so that the tool's cleanup always runs before CTest kills it;
# a tool inside COMMAND gets what is left as its own timeout. Once COMMAND has ended, ends what it
# left behind in that group (the services a session bus inside it started, such as the desktop
# portal Qt 6.8 asks for settings): nothing then holds the caller's output open. Returns
# COMMAND's status.
run_in_own_group() {
  local leader status=0
  local limit=$((${COLOUR_MIXER_TEST_TIMEOUT:-300} - SECONDS - STOP_TIME))
  if [ "$limit" -le 0 ]; then
    echo "${0##*/}: no time left for $1 in the test's ${COLOUR_MIXER_TEST_TIMEOUT:-300} s" >&2
    return 1
  fi
  # timeout leads the group: it ends the command at the deadline, and the group with it.
  COLOUR_MIXER_TEST_TIMEOUT=$limit setsid timeout --kill-after=5 "$limit" "$@" <&0 &
  leader=$!
  wait "$leader" || status=$?
  if [ "$status" -eq 124 ]; then
    echo "${0##*/}: $1 still running after its $limit s, ended so that the servers stop before" \
      "the test's timeout" >&2
  fi
  stop_processes 5 "-$leader"
  return "$status"
}
