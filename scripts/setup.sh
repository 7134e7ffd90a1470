#!/usr/bin/env bash
# Installs the Debian packages the build, the tests and the run command need.
# Quick when everything is already there.
set -euo pipefail

packages=(
  cmake ninja-build gcc g++ pkg-config
  qt6-base-dev qt6-base-dev-tools qt6-svg-dev libqt6svg6
  qt6-multimedia-dev libqt6multimedia6
  # Qt's own translations: the save dialog and the text boxes' menus in the
  # language of the user's desktop.
  qt6-translations-l10n
  # Qt's media backend plays through GStreamer, and Debian's Qt packages bring
  # none of its plugins. Base: the converters and decoder bins that every
  # player is made of. Good: the AVI and WAV readers, and the automatic and
  # PulseAudio (or PipeWire) audio outputs. Libav: the MPEG-4 decoder for the
  # disc's videos. ALSA: the audio output where no sound server runs. The
  # headers: the players look for these elements before they make one.
  gstreamer1.0-plugins-base gstreamer1.0-plugins-good gstreamer1.0-libav gstreamer1.0-alsa
  libgstreamer1.0-dev
  # The windows tell an X11 window manager what Qt does not say for them.
  libxcb1-dev
  # The window-manager tests press the mouse through the X server, where the window manager sees it.
  libxcb-xtest0-dev
  libgl-dev libgtest-dev googletest libbenchmark-dev
  clang-14 libclang-rt-14-dev
  xvfb xauth x11-apps
  # A light window manager, for the tests of what one does to the windows
  # and of where windows stand by their real frames.
  openbox
  # The hand of the user in the tests that run the programs through their main.
  xdotool
  # A sound server and its recorder, for the tests of what the players play.
  pulseaudio pulseaudio-utils
  fonts-urw-base35 fonts-liberation2 fonts-dejavu-core
)

missing=()
for p in "${packages[@]}"; do
  dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed" || missing+=("$p")
done

if [ ${#missing[@]} -gt 0 ]; then
  echo "setup: installing ${missing[*]}"
  export DEBIAN_FRONTEND=noninteractive
  sudo_cmd=""
  [ "$(id -u)" -eq 0 ] || sudo_cmd="sudo"
  $sudo_cmd apt-get update -qq
  $sudo_cmd apt-get install -y -qq --no-install-recommends "${missing[@]}"
fi
