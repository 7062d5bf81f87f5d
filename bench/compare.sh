#!/usr/bin/env bash
# Speed of the working tree against a given commit, side by side: builds the
# commit's benchmarks (in a temporary git worktree) and the working tree's,
# then runs both alternately for several rounds, each round with both
# programs pinned to the same core, and prints the median of the per-round
# ratios (working tree / commit) of each benchmark's items per second.
#
#   bench/compare.sh [commit] [rounds]
#
# The commit's worktree (/tmp/holdem-compare-<commit>) stays for the next
# run; `git worktree remove --force` it when done. Runs started at the same
# time against the same commit take turns at making and building it.
#
# Environment: CORE (default: the last core), MIN_TIME (seconds per
# benchmark run, default 1), JOBS (build jobs, default 4), ONLY (run only
# the benchmarks whose program or names hold this text).
set -euo pipefail
cd "$(dirname "$0")/.."
base=${1:-e5da2e4}
rounds=${2:-7}
core=${CORE:-$(($(nproc) - 1))}
min_time=${MIN_TIME:-1}
jobs=${JOBS:-4}

# benchmark program, benchmark name[, the working tree's benchmark to set
# against it, when that one has another name]
cases=("autodeal_bench BM_AutoDealHand" "evaluator_bench BM_EvaluateSevenCards"
  "evaluator_bench BM_EvaluateSevenCards BM_EvaluateSevenCardsReadAll"
  "evaluator_bench BM_EvaluateAllTenSeats")
if [ -n "${ONLY:-}" ]; then
  picked=()
  for c in "${cases[@]}"; do [[ $c == *"$ONLY"* ]] && picked+=("$c"); done
  cases=("${picked[@]}")
fi

sha=$(git rev-parse --short "$base")
old=/tmp/holdem-compare-$sha
build() {  # source dir, build dir
  cmake -S "$1" -B "$2" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo -DHOLDEM_BUILD_UI=OFF >/dev/null
  cmake --build "$2" -j "$jobs" --target autodeal_bench evaluator_bench >/dev/null
}
exec 9>"$old.lock"
flock 9
if [ ! -d "$old" ]; then
  git worktree add --detach "$old" "$sha" >/dev/null
fi
build "$old" "$old/build-bench"
flock -u 9
build . build-bench

rate() {  # program, benchmark name: items per second
  taskset -c "$core" "$1" --benchmark_filter="^$2\$" --benchmark_min_time="$min_time" \
    --benchmark_format=csv 2>/dev/null | awk -F, -v n="\"$2\"" '$1 == n { print $7 }'
}

echo "working tree against $sha, $rounds rounds on core $core"
for c in "${cases[@]}"; do
  read -r prog name newName <<<"$c"
  newName=${newName:-$name}
  ratios=()
  for ((r = 1; r <= rounds; ++r)); do
    # Alternate which one runs first so a drift of the machine cancels.
    if ((r % 2)); then
      a=$(rate "$old/build-bench/bench/$prog" "$name"); b=$(rate "build-bench/bench/$prog" "$newName")
    else
      b=$(rate "build-bench/bench/$prog" "$newName"); a=$(rate "$old/build-bench/bench/$prog" "$name")
    fi
    ratio=$(awk -v a="$a" -v b="$b" 'BEGIN { printf "%.3f", b / a }')
    ratios+=("$ratio")
    printf '  %-28s round %d: %s %.0f/s, working tree %.0f/s, ratio %s\n' "$newName" "$r" "$sha" "$a" "$b" "$ratio"
  done
  median=$(printf '%s\n' "${ratios[@]}" | sort -g | awk '{ v[NR] = $1 } END { print (NR % 2) ? v[(NR + 1) / 2] : (v[NR / 2] + v[NR / 2 + 1]) / 2 }')
  printf '%-28s median ratio %s (working tree / %s %s)\n' "$newName" "$median" "$sha" "$name"
done
