#!/usr/bin/env bash
# Installs every Debian package the build, the tests and the game need, when one is missing.
set -euo pipefail
packages=(
  build-essential cmake ninja-build pkg-config
  clang libclang-rt-14-dev
  libsdl2-dev libsdl2-ttf-dev libsdl2-mixer-dev libfribidi-dev libharfbuzz-dev
  libbox2d-dev libsqlite3-dev libcurl4-openssl-dev libpugixml-dev nettle-dev libstb-dev
  libfmt-dev libspdlog-dev libgtest-dev libgmock-dev libbenchmark-dev
  nlohmann-json3-dev
  fonts-noto-core fonts-noto-cjk fonts-dejavu-core
  xvfb xauth
)
missing=()
for p in "${packages[@]}"; do
  if ! dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed"; then
    missing+=("$p")
  fi
done
[ ${#missing[@]} -eq 0 ] && exit 0
echo "Installing: ${missing[*]}"
sudo=""
[ "$(id -u)" -ne 0 ] && sudo="sudo"
export DEBIAN_FRONTEND=noninteractive
$sudo apt-get update -y || true
$sudo apt-get install -y --no-install-recommends "${missing[@]}"
