#!/usr/bin/env bash
# Configures (once) and builds the tree into build/ (or $KIRO_BUILD_DIR).
set -euo pipefail
top=$(cd "$(dirname "$0")/.." && pwd)
build=${KIRO_BUILD_DIR:-$top/build}
extra=("$@")
if [ ! -f "$build/build.ninja" ]; then
  cmake -S "$top" -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=Release -DCMAKE_UNITY_BUILD=ON "${extra[@]}"
elif [ ${#extra[@]} -gt 0 ]; then
  cmake "$build" "${extra[@]}"
fi
cmake --build "$build" -j "$(nproc)"
