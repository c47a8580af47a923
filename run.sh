#!/usr/bin/env bash
# Installs what is missing, builds, installs the program into its program folder
# (VKRSJ_HOME, default ~/vkrsj), makes the database there if none exists, and starts it.
set -euo pipefail
cd "$(dirname "$0")"
scripts/install-deps.sh
scripts/build.sh
home="${VKRSJ_HOME:-$HOME/vkrsj}"
mkdir -p "$home" "$home/数据备份库"
cmake --install build --prefix "$home" >/dev/null
if [ ! -f "$home/VKRSJ.ini" ]; then
  dbpw=$(od -An -N4 -tx1 /dev/urandom | tr -d ' \n')
  cat >"$home/VKRSJ.ini" <<INI
[database]
password=$dbpw

[admin]
default_password=888

[product]
web_address=https://www.vekora.cn

[shell]
calculator=gnome-calculator
INI
  chmod 600 "$home/VKRSJ.ini"
fi
"$home/mkdb" "$home"
exec "$home/vkrsj" --home "$home"
