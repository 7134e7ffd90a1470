#!/usr/bin/env bash
# Builds a program of the disc (Dorvane unless another is named, e.g.
# `scripts/run.sh Quadrivel`) and runs it on the sample disc: the earlier
# build Quadrivel from its own folder, disc/quadrivel, the others from disc/.
# Without a display it runs under a virtual X server and writes a picture of
# the program's first window to build/screenshots/<program>-main-menu.png
# (for Dorvane, dorvane-main-menu.png), then ends.
set -euo pipefail
cd "$(dirname "$0")/.."

name="${1:-Dorvane}"
target="${name,,}"
[ -f "programs/${target}.cpp" ] || { echo "no program named ${name}" >&2; exit 2; }

bash scripts/setup.sh
cmake --preset default >/dev/null
cmake --build --preset default -j "$(nproc)" --target "$target"
program="$PWD/build/${target^}"
screenshots="$PWD/build/screenshots"

case "$target" in
  quadrivel) cd disc/quadrivel ;;
  *) cd disc ;;
esac
if [ -n "${DISPLAY:-}" ] || [ -n "${WAYLAND_DISPLAY:-}" ]; then
  exec "$program"
fi
mkdir -p "$screenshots"
shot="$screenshots/${target}-main-menu.png"
FORMS_SCREENSHOT="$shot" xvfb-run -a -s "-screen 0 640x480x24" "$program"
echo "first window: build/screenshots/${target}-main-menu.png"
