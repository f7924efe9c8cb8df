#!/usr/bin/env bash
# Installs what is missing, builds everything and runs every test.
# KIRO_SANITIZE=1 builds with AddressSanitizer and UBSan in build-asan/ instead.
set -euo pipefail
top=$(cd "$(dirname "$0")/.." && pwd)
"$top/scripts/setup.sh"
export CCACHE_DIR=${CCACHE_DIR:-$HOME/.cache/ccache}
if [ "${KIRO_SANITIZE:-0}" = 1 ]; then
  export KIRO_BUILD_DIR=${KIRO_BUILD_DIR:-$top/build-asan}
  "$top/scripts/build.sh" -DKIRO_SANITIZE=ON
else
  "$top/scripts/build.sh"
fi
build=${KIRO_BUILD_DIR:-$top/build}
cd "$build"
ctest --output-on-failure -j "$(nproc)" --timeout 600
