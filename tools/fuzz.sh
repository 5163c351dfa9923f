#!/usr/bin/env bash
# Builds the libFuzzer targets (preset `fuzz`) when needed and runs each of them for SECONDS on a scratch
# copy of its seeds (tests/fuzz/corpus/<fuzzer>/), JOBS at a time. One line per fuzzer, then a closing
# line; exits non-zero when any fuzzer crashed, timed out, ran out of memory or leaked, naming the input.
#
#   tools/fuzz.sh [SECONDS_PER_FUZZER=10] [JOBS=2] [FUZZER...]
#
# FUZZ_BUILD_DIR (default build/fuzz) and FUZZ_BUILD_JOBS choose the build; FUZZ_TIMEOUT (seconds per
# input, default 10) and FUZZ_RSS_MB (default 2048) bound each input. Inputs that failed and the logs are
# kept in $FUZZ_BUILD_DIR/findings/.
set -euo pipefail
cd "$(dirname "$0")/.."
seconds=${1:-10}
jobs=${2:-2}
shift $(($# < 2 ? $# : 2))
build=${FUZZ_BUILD_DIR:-build/fuzz}
timeout=${FUZZ_TIMEOUT:-10}
rss=${FUZZ_RSS_MB:-2048}

if [ $# -gt 0 ]; then
  fuzzers=("$@")
else
  fuzzers=()
  for src in fuzz/fuzz_*.cpp; do fuzzers+=("$(basename "$src" .cpp)"); done
fi

started=$SECONDS
mkdir -p "$build"
buildlog=$build/fuzz-build.log
if ! { [ -f "$build/build.ninja" ] || cmake --preset fuzz -B "$build"; } >"$buildlog" 2>&1 ||
   ! ninja -C "$build" ${FUZZ_BUILD_JOBS:+-j "$FUZZ_BUILD_JOBS"} "${fuzzers[@]}" >>"$buildlog" 2>&1; then
  tail -n 40 "$buildlog"
  echo "fuzz: the build failed (log: $buildlog)"
  exit 1
fi
echo "fuzz: built in $((SECONDS - started)) s"

# Scratch corpora and the fuzzers' own temp folders live in memory where it can: every input writes files.
parent=/dev/shm
[ -d "$parent" ] && [ -w "$parent" ] || parent=${TMPDIR:-/tmp}
scratch=$(mktemp -d "$parent/fivefold-fuzz-run-XXXXXX")
trap 'rm -rf "$scratch"' EXIT
findings=$(realpath -m "$build/findings")
mkdir -p "$findings"

# Runs one fuzzer and writes its result line to $scratch/<name>.result.
run_one() {
  local name=$1 bin=$build/fuzz/$1 corpus=$scratch/$1/corpus log=$findings/$1.log
  mkdir -p "$corpus" "$scratch/$1/tmp" "$findings/$1"
  if [ -d "tests/fuzz/corpus/$name" ]; then cp -R "tests/fuzz/corpus/$name/." "$corpus/"; fi
  local rc=0
  TMPDIR=$scratch/$1/tmp SDL_VIDEODRIVER=dummy SDL_AUDIODRIVER=dummy \
    UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1 \
    "$bin" -max_total_time="$seconds" -timeout="$timeout" -rss_limit_mb="$rss" -print_final_stats=1 \
    -artifact_prefix="$findings/$1/" "$corpus" >"$log" 2>&1 || rc=$?
  local stats execs cov ft result input
  stats=$(grep -E '^#[0-9]+.*cov: [0-9]+ ft: [0-9]+' "$log" | tail -1 || true)
  execs=$(sed -n 's/^stat::number_of_executed_units: *//p' "$log" | tail -1)
  [ -n "$execs" ] || execs=$(sed -E -n 's/^#([0-9]+).*/\1/p' <<<"$stats")
  cov=$(sed -E -n 's/.*cov: ([0-9]+).*/\1/p' <<<"$stats")
  ft=$(sed -E -n 's/.*ft: ([0-9]+).*/\1/p' <<<"$stats")
  input=$(sed -E -n 's/.*Test unit written to (.*)$/\1/p' "$log" | tail -1)
  if [ "$rc" -eq 0 ]; then
    result=ok
  else
    case "$(basename "${input:-none}")" in
      timeout-*) result=TIMEOUT ;;
      oom-*) result=OOM ;;
      leak-*) result=LEAK ;;
      *) result=CRASH ;;
    esac
    result="$result input: ${input:-none} log: $log"
  fi
  printf '%-24s execs %9s  cov %5s  ft %6s  %s\n' "$name" "${execs:-?}" "${cov:-?}" "${ft:-?}" "$result" \
    >"$scratch/$name.result"
  [ "$rc" -eq 0 ]
}

running=0 failed=0
for name in "${fuzzers[@]}"; do
  if [ ! -x "$build/fuzz/$name" ]; then
    echo "fuzz: $name was not built" >&2
    exit 1
  fi
  if [ "$running" -ge "$jobs" ]; then
    wait -n || failed=$((failed + 1))
    running=$((running - 1))
  fi
  run_one "$name" &
  running=$((running + 1))
done
while [ "$running" -gt 0 ]; do
  wait -n || failed=$((failed + 1))
  running=$((running - 1))
done

for name in "${fuzzers[@]}"; do
  cat "$scratch/$name.result" 2>/dev/null || echo "$name  did not run (log: $findings/$name.log)"
done
# Not in the "N passed, N failed" form: the test command's closing line stays the unit tests' own.
echo "fuzz: $failed of ${#fuzzers[@]} fuzzers failed, ${seconds} s each, $((SECONDS - started)) s in all"
[ "$failed" -eq 0 ]
