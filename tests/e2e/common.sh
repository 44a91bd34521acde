# Sourced by the e2e scripts, after they set e2e_name (the prefix of their
# lines): messages, timing, and starting Xvfb.

t0=$(date +%s.%N)
say() { printf '%s: [%5.1f s] %s\n' "$e2e_name" "$(awk -v a="$t0" -v b="$(date +%s.%N)" 'BEGIN { print b - a }')" "$*"; }
fail() {
  printf '%s: FAIL: %s\n' "$e2e_name" "$*" >&2
  exit 1
}
now() { date +%s.%N; }
# Seconds since a reading of now, with three decimals.
since() { awk -v a="$1" -v b="$(now)" 'BEGIN { printf "%.3f", b - a }'; }
# stop_processes PID...: ends each process still running and reaps it; empty
# PIDs are skipped.
stop_processes() {
  local pid
  for pid in "$@"; do
    if [ -n "$pid" ] && kill -0 "$pid" 2>/dev/null; then
      kill "$pid" 2>/dev/null || true
      wait "$pid" 2>/dev/null || true
    fi
  done
}
#
# start_xvfb FIRST LAST SIZE: an Xvfb on the first free display from :FIRST
# to :LAST with a screen of SIZE (WxH), its log in $tmp/xvfb.log. Sets
# DISPLAY and xvfb_pid, or calls the script's fail.
start_xvfb() {
  local first=$1 last=$2 size=$3 n
  for n in $(seq "$first" "$last"); do
    if [ -e "/tmp/.X11-unix/X$n" ] || [ -e "/tmp/.X$n-lock" ]; then continue; fi
    # -noreset: no server reset when the probing client below disconnects,
    # which would refuse the program's connection for a moment. -nolisten
    # local: only the socket in /tmp/.X11-unix, none in the abstract
    # namespace, which systems with a /tmp of their own (a chroot, a
    # container) share with this one: the free display found by the lock
    # files above could be taken there.
    Xvfb ":$n" -screen 0 "${size}x24" -nolisten tcp -nolisten local -noreset >"$tmp/xvfb.log" 2>&1 &
    xvfb_pid=$!
    for _ in $(seq 100); do
      kill -0 "$xvfb_pid" 2>/dev/null || break
      if DISPLAY=":$n" xdpyinfo >/dev/null 2>&1 && kill -0 "$xvfb_pid" 2>/dev/null; then
        export DISPLAY=":$n"
        return 0
      fi
      sleep 0.1
    done
    kill "$xvfb_pid" 2>/dev/null || true
    wait "$xvfb_pid" 2>/dev/null || true
    xvfb_pid=
  done
  fail "could not start Xvfb on any display from :$first to :$last"
}
