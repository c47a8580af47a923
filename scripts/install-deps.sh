#!/usr/bin/env bash
# Installs the Debian packages that the build, the program and the tests need, where missing.
set -euo pipefail
packages=(
  cmake ninja-build g++ pkg-config ccache clang-format
  qt6-base-dev libgl-dev
  libsqlcipher-dev libsodium-dev libxlsxwriter-dev zlib1g-dev
  libgtest-dev
  fonts-wqy-microhei xdg-utils qt6-translations-l10n adwaita-icon-theme
  poppler-utils unzip python3
)
missing=()
for p in "${packages[@]}"; do
  dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed" || missing+=("$p")
done
[ ${#missing[@]} -eq 0 ] && exit 0
sudo=""
[ "$(id -u)" -ne 0 ] && sudo="sudo"
echo "installing: ${missing[*]}"
$sudo apt-get update -qq
DEBIAN_FRONTEND=noninteractive $sudo apt-get install -y -qq --no-install-recommends "${missing[@]}"
