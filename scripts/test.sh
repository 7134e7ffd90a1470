#!/usr/bin/env bash
# Installs what is missing, builds everything and runs every test, then gives
# the readers of outside input a short run of their fuzz targets.
set -euo pipefail
cd "$(dirname "$0")/.."

bash scripts/setup.sh
cmake --preset default >/dev/null
cmake --build --preset default -j "$(nproc)"
# The tests run with a home of their own (tests/CMakeLists.txt): started here
# with an empty HOME, they and what they start leave it empty.
home=$(mktemp -d)
HOME=$home QT_QPA_PLATFORM=offscreen ctest --preset default
if [ -n "$(ls -A "$home")" ]; then
  echo "the tests wrote into the HOME they were started with:"; find "$home" -mindepth 1; exit 1
fi
rm -rf "$home"

cmake --preset fuzz >/dev/null
cmake --build --preset fuzz -j "$(nproc)"
# A hang fails within seconds of its input (FUZZ_TIMEOUT), and what fails is
# kept in build-fuzz/, out of the sources. The rich-text reader starts from
# the disc's jokes file, copied into a corpus of the run's own.
for target in number_format rtf; do
  corpus=$(mktemp -d)
  if [ "$target" = rtf ]; then cp disc/BOMBe.rtf "$corpus/"; fi
  ./build-fuzz/${target}_fuzz -max_total_time="${FUZZ_SECONDS:-20}" -timeout="${FUZZ_TIMEOUT:-5}" \
    -artifact_prefix=build-fuzz/${target}- -print_final_stats=0 "$corpus" 2>build-fuzz/${target}.log \
    || { tail -n 30 build-fuzz/${target}.log; rm -rf "$corpus"; exit 1; }
  rm -rf "$corpus"
  echo "fuzz ${target}: no failure in ${FUZZ_SECONDS:-20} s"
done
