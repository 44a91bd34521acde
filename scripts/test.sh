#!/usr/bin/env bash
# Installs what is missing, builds, and runs every test: first the normal
# build, then the same tests built with clang under AddressSanitizer and
# UndefinedBehaviorSanitizer, together with bounded fuzz runs.
#
# What waits runs beside what works. The sanitizer build is configured,
# which takes one core, beside the normal build's configuring. The fuzz
# targets are built first of the sanitizer build. Where the machine has a
# core for each of them and as many again, they run at once, beside the
# normal build's tests, which leave them a core each so that they run as fast
# as alone; on a smaller machine they run after those tests, with every core,
# so that no core waits. The stress test and the end-to-end test, which
# mostly wait on the real clock, run beside each build's other tests. The
# .deb test, which spends most of its minutes on the network and in apt,
# runs at a lower priority beside the rest of the sanitizer build and its
# tests. Both builds leave out the benchmarks, which no test runs (scripts/build.sh alone
# puts them back in ./build). Exits non-zero when anything failed; the log of
# each step run beside is printed when it has been waited for.
set -euo pipefail
cd "$(dirname "$0")/.."
jobs=$(nproc)
fuzzers=(read_number_fuzz script_writer_fuzz solver_fuzz design_file_fuzz)

# The sanitizers' settings, for the sanitizer build's tests only.
sanitized() {
  # clang 14's leak checker can read a garbage range for a library's dynamic
  # thread-local storage and crash at exit after the test passed (seen with
  # window tests, depending on the program's memory layout). Thread-local
  # storage is not scanned for roots instead: that can only report more
  # leaks, never fewer.
  ASAN_OPTIONS=detect_leaks=1:abort_on_error=1 UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1 \
    LSAN_OPTIONS="use_tls=0:suppressions=$PWD/tests/lsan.supp:print_suppressions=0" "$@"
}

logs=$(mktemp -d)
declare -A beside=()  # the process of each test run started beside, by name
failed=0
# Waits for a run started beside and prints its log: the lines of its tests
# and the inputs each fuzz target ran, or all of it when it failed.
finish() {
  local name=$1 status=0
  wait "${beside[$name]}" || status=$?
  unset "beside[$name]"
  echo "=== $name, run beside: $([ $status -eq 0 ] && echo passed || echo "FAILED ($status)")"
  if [ $status -eq 0 ]; then
    grep -E 'Test +#|tests passed|Test command|number_of_executed_units' "$logs/$name.log" || true
  else
    cat "$logs/$name.log"
    failed=1
  fi
}
finish_all() {
  local status=$? name
  for name in "${!beside[@]}"; do finish "$name"; done
  rm -rf "$logs"
  [ $failed -eq 0 ] || status=1
  exit "$status"
}
trap finish_all EXIT

bash scripts/setup.sh build
# What only the tests use is installed beside the builds (dpkg takes one
# core), and waited for before the first test.
bash scripts/setup.sh >"$logs/setup-tests.log" 2>&1 &
beside[setup-tests]=$!
# The sanitizer build is configured beside the normal build's configuring,
# which uses one core (Ninja for a new folder, as in scripts/build.sh).
generator=()
[ -f build-sanitize/CMakeCache.txt ] || generator=(-G Ninja)
cmake -S . -B build-sanitize "${generator[@]}" -DCMAKE_BUILD_TYPE=RelWithDebInfo -DCMAKE_CXX_COMPILER=clang++ \
  -DFOURBAR_SANITIZE=ON -DFOURBAR_FUZZ=ON -DFOURBAR_BUILD_BENCH=OFF >"$logs/configure-sanitized.log" 2>&1 &
beside[configure-sanitized]=$!
bash scripts/build.sh -DFOURBAR_BUILD_BENCH=OFF
finish configure-sanitized
cmake --build build-sanitize -j "$jobs" --target "${fuzzers[@]}"
finish setup-tests
[ $failed -eq 0 ] || exit 1
fuzz() {
  sanitized ctest --test-dir build-sanitize --verbose -L fuzz -j "${#fuzzers[@]}" >"$logs/fuzz.log" 2>&1 &
  beside[fuzz]=$!
}
# The stress test and the end-to-end test of the real window mostly wait on
# the real clock: in each build they run beside the other tests, together,
# instead of holding one of their cores.
ctest --test-dir build --output-on-failure -j 2 -L waits >"$logs/waits.log" 2>&1 &
beside[waits]=$!
if [ "$jobs" -ge $((2 * ${#fuzzers[@]})) ]; then
  fuzz
  ctest --test-dir build --output-on-failure -j "$((jobs - ${#fuzzers[@]}))" -LE 'deb|waits'
else
  ctest --test-dir build --output-on-failure -j "$jobs" -LE 'deb|waits'
  fuzz
fi
finish fuzz
finish waits

# It runs at a lower priority: the build and the tests after it come first,
# and it takes the time they leave (it is waited for only at the end).
nice -n 10 ctest --test-dir build --output-on-failure -L deb >"$logs/deb.log" 2>&1 &
beside[deb]=$!
cmake --build build-sanitize -j "$jobs"
sanitized ctest --test-dir build-sanitize --output-on-failure -j 2 -L waits >"$logs/waits-sanitized.log" 2>&1 &
beside[waits-sanitized]=$!
sanitized ctest --test-dir build-sanitize --output-on-failure -j "$jobs" -LE 'fuzz|waits'
finish waits-sanitized
finish deb
