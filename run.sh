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
  # The database password: 8 characters, each drawn evenly from the 62 letters and digits.
  chars=ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789
  dbpw=
  while [ ${#dbpw} -lt 8 ]; do
    for b in $(od -An -N16 -tu1 /dev/urandom); do
      if [ "$b" -lt 248 ] && [ ${#dbpw} -lt 8 ]; then dbpw+=${chars:b%62:1}; fi
    done
  done
  (umask 077; cat >"$home/VKRSJ.ini") <<INI
[database]
password=$dbpw

[admin]
default_password=888

[product]
web_address=https://www.vekora.cn

[shell]
calculator=gnome-calculator
INI
fi
"$home/mkdb" "$home"
# The shop's data is for its owner only (files made by older installs too).
chmod go-rwx "$home/VKRSJ.ini" "$home/VKRSJData1.mdb" "$home/数据备份库"/*.bak 2>/dev/null || true
exec "$home/vkrsj" --home "$home"
