#!/usr/bin/env bash
# Builds the program and the benchmarks in Release into build-release/ (or $KIRO_BENCH_BUILD_DIR)
# and runs every benchmark on the twenty-year sample, five repetitions each. Each benchmark prints
# Google Benchmark's lines and a table of its figures beside their floors; the tables of all of
# them, with the machine and the commit, end up in <build>/bench-results.md. Arguments go to
# every benchmark (--years 5, --benchmark_filter=Open, --benchmark_repetitions=1, ...).
# KIRO_JOBS limits the build's parallel jobs (all cores by default).
set -euo pipefail
top=$(cd "$(dirname "$0")/.." && pwd)
"$top/scripts/setup.sh"
export CCACHE_DIR=${CCACHE_DIR:-$HOME/.cache/ccache}
build=${KIRO_BENCH_BUILD_DIR:-$top/build-release}
if [ ! -f "$build/build.ninja" ]; then
  cmake -S "$top" -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=Release -DCMAKE_UNITY_BUILD=ON \
        -DKIRO_BUILD_TESTS=OFF -DKIRO_BUILD_BENCH=ON
fi
benchmarks=(bench_document bench_hrm_import bench_calendar bench_lists bench_startup)
cmake --build "$build" -j "${KIRO_JOBS:-$(nproc)}" --target "${benchmarks[@]}"

results="$build/bench-results.md"
rows=$(mktemp)
trap 'rm -f "$rows"' EXIT
for bench in "${benchmarks[@]}"; do
  echo "== $bench"
  status=0
  "$build/bin/$bench" --benchmark_repetitions=5 --benchmark_color=false "$@" | tee "$rows.out" || status=$?
  # 77: the benchmark cannot run on this machine (no Xvfb for the start-up).
  if [ "$status" -ne 0 ] && [ "$status" -ne 77 ]; then
    echo "bench.sh: $bench failed (status $status)" >&2
    exit "$status"
  fi
  grep '^| ' "$rows.out" | grep -v '^| Figure |' >> "$rows" || true
  grep -E '^Machine: ' "$rows.out" | tail -1 > "$rows.machine" || true
  grep -E '^Sample database: ' "$rows.out" | head -1 >> "$rows.sample" || true
done
{
  echo "Commit $(git -C "$top" rev-parse --short HEAD 2>/dev/null || echo unknown), $(date -u '+%Y-%m-%d %H:%M UTC')."
  sort -u "$rows.sample" 2>/dev/null || true
  cat "$rows.machine" 2>/dev/null || true
  echo
  echo "| Figure | Measured | Floor | Ratio | Goal | Met |"
  echo "|---|---|---|---|---|---|"
  cat "$rows"
} > "$results"
rm -f "$rows.out" "$rows.machine" "$rows.sample"
echo
cat "$results"
echo
echo "bench.sh: the table is in $results"
