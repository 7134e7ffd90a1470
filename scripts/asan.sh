#!/usr/bin/env bash
# Builds everything with AddressSanitizer and UndefinedBehaviorSanitizer
# (build-asan/), runs every test under them, then long random user sessions
# over every program. A report stops its test with the stack; a leak of the
# project's own is reported when its test ends (scripts/lsan.supp passes over
# what the system's libraries keep). Each pass's log is kept in
# build-asan/logs/<date-time>/.
#   ASAN_ACTIONS  actions per program and seed in the long sessions (default 3000)
#   ASAN_SEEDS    seeds per program (default 4)
#   JOBS          parallel builds and tests (default: the processors)
set -euo pipefail
cd "$(dirname "$0")/.."

jobs=${JOBS:-$(nproc)}
bash scripts/setup.sh
cmake --preset asan >/dev/null
cmake --build --preset asan -j "$jobs"

# The sanitizers' settings are the test preset's (CMakePresets.json).
export QT_QPA_PLATFORM=offscreen
logs=build-asan/logs/$(date +%Y%m%d-%H%M%S)
mkdir -p "$logs"

status=0
ctest --preset asan -j "$jobs" --output-log "$logs/tests.log" || status=1

export RANDOM_SESSION_ACTIONS=${ASAN_ACTIONS:-3000}
export RANDOM_SESSION_SEEDS=${ASAN_SEEDS:-4}
echo "asan: random sessions, $RANDOM_SESSION_ACTIONS actions x $RANDOM_SESSION_SEEDS seeds per program"
ctest --preset asan -j "$jobs" -R 'RandomSession' --timeout 14400 --output-log "$logs/random-sessions.log" || status=1
echo "asan: logs in $logs"
exit $status
