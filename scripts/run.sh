#!/usr/bin/env bash
# Builds the program and starts it (under xvfb-run when there is no display). Arguments are
# database files to open.
set -euo pipefail
top=$(cd "$(dirname "$0")/.." && pwd)
"$top/scripts/setup.sh"
"$top/scripts/build.sh"
build=${KIRO_BUILD_DIR:-$top/build}
if [ -z "${DISPLAY:-}${WAYLAND_DISPLAY:-}" ]; then
  exec xvfb-run -a "$build/bin/kiro32" "$@"
fi
exec "$build/bin/kiro32" "$@"
