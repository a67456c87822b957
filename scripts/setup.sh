#!/usr/bin/env bash
# Installs the Debian packages the build and tests need. Safe to run twice:
# packages already installed are skipped, and apt-get update runs at most once.
set -euo pipefail

PACKAGES=(
  cmake g++ ninja-build pkg-config clang-format
  libgtest-dev libgmock-dev libbenchmark-dev
  libsqlite3-dev nlohmann-json3-dev libcurl4-openssl-dev libssl-dev ca-certificates
  libstb-dev fonts-ipafont-gothic
  libsdl2-dev libsdl2-mixer-dev libvorbis-dev libogg-dev
  libzip-dev libcpp-httplib-dev
  postgresql libpq-dev
  librsvg2-bin
  xvfb xauth
  clang-14 libclang-rt-14-dev
)

missing=()
for p in "${PACKAGES[@]}"; do
  if ! dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed"; then
    missing+=("$p")
  fi
done

if ((${#missing[@]} == 0)); then
  exit 0
fi

SUDO=""
if [[ $(id -u) -ne 0 ]]; then
  SUDO="sudo"
fi
echo "setup: installing ${missing[*]}"
$SUDO apt-get update -qq
DEBIAN_FRONTEND=noninteractive $SUDO apt-get install -y -qq --no-install-recommends "${missing[@]}" >/dev/null
