#!/usr/bin/env bash
# Compiles every header of the tree on its own, or with a BASE (a commit, branch or tag) only the
# headers changed since it (committed or not). A unity build hides a header that leans on what an
# earlier file of its batch included; a plain build, as an IDE configures it, then fails.
# Prints each header that does not compile with its first errors and exits non-zero; prints
# nothing when all compile. KIRO_JOBS (default 4) sets how many compile at once.
#
#     scripts/check-headers.sh            every header
#     scripts/check-headers.sh main       those changed since main
set -euo pipefail
top=$(cd "$(dirname "$0")/.." && pwd)
cd "$top"

if [ $# -gt 1 ]; then
  echo "usage: $0 [BASE]" >&2
  exit 2
fi

if [ $# -eq 1 ]; then
  # Added, copied, modified or renamed against BASE, in the working tree; deleted ones are gone.
  mapfile -t headers < <({ git diff --name-only --diff-filter=ACMR "$1" -- '*.h';
                           git ls-files --others --exclude-standard -- '*.h'; } | sort -u)
else
  mapfile -t headers < <(git ls-files -- '*.h')
fi
[ ${#headers[@]} -eq 0 ] && exit 0

qt_flags=$(pkg-config --cflags Qt6Widgets Qt6Charts)
export KIRO_HEADER_FLAGS="-std=c++20 -fsyntax-only -fPIC -I. -Iplatform $qt_flags"
# The test executables get the paths of their fixtures, plug-ins and helper libraries from the
# build; their headers may use them (here as empty strings).
test_flags=""
for name in KIRO_FIXTURES KIRO_BUILD_DIR KIRO_PLUGIN_FOLDER KIRO_TEST_LIBRARY KIRO_HRMTEST_LIBRARY \
            KIRO_HRMTESTINIT_LIBRARY KIRO_HRMTESTVERSION_LIBRARY KIRO_FUZZ_DIR KIRO_TEST_FONTCONFIG; do
  test_flags+=" -D$name=\"\""
done
export KIRO_TEST_FLAGS=$test_flags
export CXX=${CXX:-g++}

check_one() {
  local out flags=$KIRO_HEADER_FLAGS
  [[ $1 == tests/* ]] && flags+=" $KIRO_TEST_FLAGS"
  # shellcheck disable=SC2086
  if ! out=$(printf '#include "%s"\n' "$1" | $CXX $flags -x c++ - 2>&1); then
    printf '%s:\n%s\n\n' "$1" "$(grep -m 5 'error' <<<"$out")"
    return 1
  fi
}
export -f check_one

printf '%s\0' "${headers[@]}" | xargs -0 -n 1 -P "${KIRO_JOBS:-4}" bash -c 'check_one "$0"'
