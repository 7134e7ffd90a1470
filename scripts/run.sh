#!/usr/bin/env bash
# Builds Dorvane and runs it on the sample disc. Without a display it runs
# under a virtual X server and writes a picture of the main menu to
# build/screenshots/dorvane-main-menu.png, then ends.
set -euo pipefail
cd "$(dirname "$0")/.."

bash scripts/setup.sh
cmake --preset default >/dev/null
cmake --build --preset default -j "$(nproc)" --target dorvane
program="$PWD/build/Dorvane"

cd disc
if [ -n "${DISPLAY:-}" ] || [ -n "${WAYLAND_DISPLAY:-}" ]; then
  exec "$program"
fi
mkdir -p ../build/screenshots
shot="$PWD/../build/screenshots/dorvane-main-menu.png"
FORMS_SCREENSHOT="$shot" xvfb-run -a -s "-screen 0 640x480x24" "$program"
echo "main menu: build/screenshots/dorvane-main-menu.png"
