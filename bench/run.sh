#!/usr/bin/env bash
# Builds and runs the whole-program measurements, headless.
set -euo pipefail
cd "$(dirname "$0")/.."
cmake --preset default >/dev/null
cmake --build --preset default --target startup_bench wait_cpu_bench >/dev/null
export QT_QPA_PLATFORM=${QT_QPA_PLATFORM:-offscreen}
(cd disc && ../build/bench/startup_bench)
(cd disc && ../build/bench/wait_cpu_bench)
