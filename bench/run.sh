#!/usr/bin/env bash
# Builds and runs the whole-program measurements, headless.
set -euo pipefail
cd "$(dirname "$0")/.."
cmake --preset default >/dev/null
cmake --build --preset default --target startup_bench wait_cpu_bench box_load_bench reopen_bench paste_bench >/dev/null
export QT_QPA_PLATFORM=${QT_QPA_PLATFORM:-offscreen}
(cd disc && ../build/bench/startup_bench)
(cd disc && ../build/bench/wait_cpu_bench)
# The jokes window, the exercise viewer and two message boxes opened and
# closed 200 times: what stays behind.
(cd disc && ../build/bench/reopen_bench 2>&1) | grep -v -e '^QStandardPaths' -e 'This plugin does not support'
# Long files in the boxes that read them, and the rich-text reader alone; a
# box that shows only part of a file says so on its own line.
for case in reader viewer jokes preview-jokes; do
  for kind in text rich; do
    for megabytes in ${BOX_SIZES:-1 10 100}; do
      (cd disc && ../build/bench/box_load_bench "$case" "$kind" "$megabytes" 2>&1) |
        grep -v -e '^QStandardPaths' -e 'propagateSizeHints'
    done
  done
done
# One long line pasted into the viewer's text and the gate's box: the time to
# the answer, a key's, and the processor use at rest afterwards.
for box in viewer gate; do
  for megabytes in ${PASTE_SIZES:-1 10}; do
    (cd disc && ../build/bench/paste_bench "$box" "$megabytes" 2>&1) |
      grep -v -e '^QStandardPaths' -e 'propagateSizeHints'
  done
done
