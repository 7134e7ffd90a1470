#!/usr/bin/env bash
# Builds everything with AddressSanitizer and UndefinedBehaviorSanitizer
# (build-asan/), runs every test under them, then long random user sessions
# over every program. A report stops its test with the stack.
#   ASAN_ACTIONS  actions per program and seed in the long sessions (default 3000)
#   ASAN_SEEDS    seeds per program (default 4)
#   JOBS          parallel builds and tests (default: the processors)
set -euo pipefail
cd "$(dirname "$0")/.."

jobs=${JOBS:-$(nproc)}
bash scripts/setup.sh
cmake --preset asan >/dev/null
cmake --build --preset asan -j "$jobs"

# Qt keeps allocations to the end of the process that are not ours to report.
export ASAN_OPTIONS=${ASAN_OPTIONS:-detect_leaks=0:halt_on_error=1:abort_on_error=1}
export UBSAN_OPTIONS=${UBSAN_OPTIONS:-print_stacktrace=1:halt_on_error=1}
export QT_QPA_PLATFORM=offscreen

status=0
ctest --preset asan -j "$jobs" || status=1

export RANDOM_SESSION_ACTIONS=${ASAN_ACTIONS:-3000}
export RANDOM_SESSION_SEEDS=${ASAN_SEEDS:-4}
echo "asan: random sessions, $RANDOM_SESSION_ACTIONS actions x $RANDOM_SESSION_SEEDS seeds per program"
ctest --preset asan -j "$jobs" -R 'RandomSession' --timeout 14400 || status=1
exit $status
