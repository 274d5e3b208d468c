#!/usr/bin/env bash
# Installs the Debian packages this project builds, tests and runs with.
# Idempotent: packages already installed are skipped, and apt is only
# touched when something is missing.
set -euo pipefail

packages=(
  # building, the tests and the benchmarks
  build-essential cmake ninja-build pkg-config
  libgtest-dev libgmock-dev libbenchmark-dev
  # the window system and the faces the windows are drawn in
  qt6-base-dev libgl-dev
  fonts-arphic-uming fonts-arphic-ukai
  # the real program on a virtual screen: driving it, photographing it,
  # reading the photographs, and its close box (sent from python3)
  xvfb xauth x11-apps xdotool imagemagick python3
)

missing=()
for p in "${packages[@]}"; do
  if ! dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q 'install ok installed'; then
    missing+=("$p")
  fi
done

if [ ${#missing[@]} -eq 0 ]; then
  echo "install-deps: everything is installed"
  exit 0
fi

echo "install-deps: installing ${missing[*]}"
if [ "$(id -u)" -ne 0 ]; then SUDO=sudo; else SUDO=; fi
export DEBIAN_FRONTEND=noninteractive
$SUDO apt-get update -q
$SUDO apt-get install -y -q --no-install-recommends "${missing[@]}"
