#!/usr/bin/env bash
# fuzz.sh [seconds]: builds the libFuzzer targets of tools/fuzz with clang into build-fuzz/ (or
# $KIRO_FUZZ_BUILD_DIR) and runs each for the given time (60 s by default). A crash, a leak or
# another sanitizer report, an input that runs longer than 10 s or an allocation over 512 MB is
# a failure: the input is saved in <build>/failures/<target>/ and the script ends with status 1
# once every target has run. Copy such an input into tools/fuzz/regression/<target>/ with its
# fix, so that the ordinary test run replays it.
# Each target starts from its seeds (tools/fuzz/corpus/<target>) and the regression inputs; what
# it finds stays in <build>/corpus/<target> for the next run. KIRO_FUZZ_TARGETS picks targets,
# KIRO_FUZZ_PARALLEL how many run at once (1), KIRO_JOBS the build's parallel jobs (3).
# fuzz.sh --seeds writes the seed files the tests build (database, 3.x import, template file) into
# tools/fuzz/corpus/ from the ordinary build in build/.
set -euo pipefail
top=$(cd "$(dirname "$0")/.." && pwd)
fuzz=$top/tools/fuzz

if [ "${1:-}" = --seeds ]; then
  export KIRO_FUZZ_SEED_DIR=$fuzz/corpus
  "$top/build/bin/test_program" \
    --gtest_filter='DocumentFileTest.EveryListRoundTripsToTheSameBytes:DocumentFileTest.ARevision105*:Import3xTest.AHandMadeDatabase*'
  "$top/build/bin/test_report_edit" --gtest_filter='TemplateFileTest.AMergeReIds*'
  exit 0
fi

seconds=${1:-60}
build=${KIRO_FUZZ_BUILD_DIR:-$top/build-fuzz}
targets=(${KIRO_FUZZ_TARGETS:-fuzz_archive fuzz_hrm fuzz_database fuzz_import3x fuzz_datafile fuzz_templatefile fuzz_trailpoints fuzz_csvimport})
export CCACHE_DIR=${CCACHE_DIR:-$HOME/.cache/ccache}
if [ ! -f "$build/build.ninja" ]; then
  cmake -S "$top" -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo -DCMAKE_UNITY_BUILD=ON \
        -DCMAKE_C_COMPILER="${CC:-clang}" -DCMAKE_CXX_COMPILER="${CXX:-clang++}" \
        -DKIRO_FUZZ=ON -DKIRO_BUILD_TESTS=OFF
fi
cmake --build "$build" -j "${KIRO_JOBS:-3}" --target "${targets[@]}"

# UBSan's findings end the input like ASan's; the monitor readers and the document log nothing.
# A reader that leaks on bad input fails like one that crashes; only the system libraries'
# own leaks are suppressed, as in the sanitizer build's tests.
export ASAN_OPTIONS=${ASAN_OPTIONS:-detect_leaks=1:allocator_may_return_null=0}
export LSAN_OPTIONS=${LSAN_OPTIONS:-suppressions=$top/tests/lsan.supp:print_suppressions=0}
export UBSAN_OPTIONS=${UBSAN_OPTIONS:-halt_on_error=1:print_stacktrace=1}
export QT_QPA_PLATFORM=offscreen

run_target() {
  local target=$1 name=${1#fuzz_}
  local corpus=$build/corpus/$target failures=$build/failures/$target log=$build/logs/$target.log
  mkdir -p "$corpus" "$failures" "$build/logs"
  local seeds=()
  for folder in "$fuzz/corpus/$name" "$fuzz/regression/$name"; do
    [ -d "$folder" ] && seeds+=("$folder")
  done
  # A failure ends a libFuzzer run; -fork would go on, but a saved input is what we want here.
  "$build/bin/$target" "$corpus" "${seeds[@]}" -max_total_time="$seconds" -timeout=10 \
    -malloc_limit_mb=512 -rss_limit_mb=2048 -max_len=65536 -detect_leaks=1 \
    -artifact_prefix="$failures/" -print_final_stats=1 >"$log" 2>&1
}

status=0
pids=()
names=()
for target in "${targets[@]}"; do
  run_target "$target" &
  pids+=($!)
  names+=("$target")
  while [ "$(jobs -rp | wc -l)" -ge "${KIRO_FUZZ_PARALLEL:-1}" ]; do
    wait -n || true
  done
done
wait || true

printf '\n%-16s %12s %8s  %s\n' target executions seconds result
for target in "${targets[@]}"; do
  log=$build/logs/$target.log
  runs=$(sed -n 's/^stat::number_of_executed_units: *//p' "$log" | tail -1)
  took=$(sed -n 's/^Done [0-9]* runs in \([0-9]*\) second.*/\1/p' "$log" | tail -1)
  # A slow unit (over 10 s of a busy machine, yet not a timeout) is written too, but is no failure.
  saved=$(sed -n 's/.*Test unit written to \(.*\)$/\1/p' "$log" | grep -v '/slow-unit-' | tail -1 || true)
  if grep -q '^Done [0-9]* runs' "$log" && [ -z "$saved" ]; then
    result=ok
  else
    result="FAILED ${saved:-see $log}"
    status=1
  fi
  printf '%-16s %12s %8s  %s\n' "$target" "${runs:-?}" "${took:-?}" "$result"
done
exit $status
