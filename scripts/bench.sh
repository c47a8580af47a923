#!/usr/bin/env bash
# Runs every benchmark of bench/ from build/bench. Without arguments at the small size
# (CI: seconds each, every benchmark must finish and print its RATIO lines); pass
# --full (or --ten-years) to run them at the size their goals are set for, where a
# ratio out of its goal fails.
set -uo pipefail
cd "$(dirname "$0")/.."
export QT_QPA_PLATFORM=offscreen
failed=()
for src in bench/*.cpp; do
  name=$(basename "$src" .cpp)
  echo "== $name $*"
  out=$("build/bench/$name" "$@" 2>&1)
  rc=$?
  printf '%s\n' "$out"
  if [ $rc -ne 0 ]; then
    failed+=("$name (exit $rc)")
  elif ! grep -q '^RATIO ' <<<"$out"; then
    failed+=("$name (no RATIO line)")
  fi
done
if [ ${#failed[@]} -gt 0 ]; then
  printf 'bench.sh: failed: %s\n' "${failed[@]}"
  exit 1
fi
echo "bench.sh: every benchmark ran"
