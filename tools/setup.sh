#!/usr/bin/env bash
# Installs the Debian packages that building, running and testing need; skips what is there.
set -euo pipefail
packages=(
  build-essential cmake pkg-config git python3
  libsdl2-dev libcairo2-dev libpango1.0-dev libglib2.0-dev libfontconfig-dev libpugixml-dev
  libx11-dev  # the clipboard on X reads long texts over Xlib itself
  libgtest-dev libgmock-dev googletest libbenchmark-dev
  clang libclang-rt-14-dev
  fonts-dejavu-core fonts-dejavu-extra fonts-open-sans
  xvfb xauth
  xdotool  # bench/idle.sh and bench/figures.sh open the screens with it
  heaptrack  # bench/figures.sh: the heap peak of the long unit selector
)
missing=()
for p in "${packages[@]}"; do
  dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed" || missing+=("$p")
done
if [ ${#missing[@]} -gt 0 ]; then
  echo "Installing: ${missing[*]}"
  sudo_cmd=()
  [ "$(id -u)" -eq 0 ] || sudo_cmd=(sudo)
  "${sudo_cmd[@]}" apt-get update -qq
  DEBIAN_FRONTEND=noninteractive "${sudo_cmd[@]}" apt-get install -y -qq --no-install-recommends "${missing[@]}"
fi
