#!/usr/bin/env bash
# Installs every Debian package the build, the tests and the game need, when one is missing.
set -euo pipefail
packages=(
  build-essential cmake ninja-build pkg-config
  clang libclang-rt-14-dev clang-format
  libsdl2-dev libsdl2-ttf-dev libfribidi-dev libharfbuzz-dev libicu-dev
  libbox2d-dev libsqlite3-dev libcurl4-openssl-dev libpugixml-dev nettle-dev libstb-dev
  libfmt-dev libspdlog-dev libgtest-dev libgmock-dev libbenchmark-dev
  nlohmann-json3-dev
  fonts-noto-core fonts-noto-cjk fonts-dejavu-core
  xvfb xauth
  locales
)
missing=()
for p in "${packages[@]}"; do
  if ! dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed"; then
    missing+=("$p")
  fi
done
sudo=""
[ "$(id -u)" -ne 0 ] && sudo="sudo"
if [ ${#missing[@]} -gt 0 ]; then
  echo "Installing: ${missing[*]}"
  export DEBIAN_FRONTEND=noninteractive
  $sudo apt-get update -y || true
  $sudo apt-get install -y --no-install-recommends "${missing[@]}"
fi
# A locale with a decimal comma, for the test that the store's floats do not depend on the locale.
if ! locale -a 2>/dev/null | grep -qix 'de_DE.utf8'; then
  echo "Generating the locale de_DE.UTF-8"
  $sudo sed -i 's/^# *de_DE.UTF-8 UTF-8/de_DE.UTF-8 UTF-8/' /etc/locale.gen
  grep -q '^de_DE.UTF-8 UTF-8' /etc/locale.gen || echo 'de_DE.UTF-8 UTF-8' | $sudo tee -a /etc/locale.gen >/dev/null
  $sudo locale-gen
fi
