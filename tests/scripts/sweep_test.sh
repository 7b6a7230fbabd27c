#!/usr/bin/env bash
# The flight sweep refuses to summarise flights that did not all fly: a
# missing report, a flight that fails or one that prints no rows makes it
# exit with status 1. Stand-in reports play each part.
set -uo pipefail
sweep="$1/tools/flight_report/sweep"
build=$(mktemp -d)
trap 'rm -rf "$build"' EXIT
mkdir "$build/tools"
failures=0

# stand_in BODY: a flight report that runs BODY (levels in $1 and $2).
stand_in() {
  printf '#!/usr/bin/env bash\n%s\n' "$1" > "$build/tools/wendrill_flight_report"
  chmod +x "$build/tools/wendrill_flight_report"
}
header='echo "| level | mode | result |"; echo "|---|---|---|"'
rows='for ((l = $1; l <= $2; ++l)); do echo "| $l | points | won | 1 |"; echo "| $l | taps | lost | 0 |"; done'

# expect STATUS TEXT NAME ARGS...: the sweep exits with STATUS and prints TEXT.
expect() {
  local status=$1 text=$2 name=$3
  shift 3
  local output actual=0
  output=$(SWEEP_JOBS=2 "$sweep" "$@" 2>&1) || actual=$?
  if [ "$actual" != "$status" ] || ! grep -qF -- "$text" <<< "$output"; then
    echo "$name: status $actual, expected $status with \"$text\"; output:" >&2
    echo "$output" >&2
    failures=$((failures + 1))
  fi
}

expect 1 "no flight report" "missing build" /nonexistent 1 1
stand_in "$header; $rows; exit 3"
expect 1 "exited with status 3" "failing flight" "$build" 1 2
stand_in "$header"
expect 1 "printed no row for level 1 in points mode" "empty table" "$build" 1 1
expect 1 "printed no row" "empty table, noise mode" --noise 1 1 2 "$build" 1 1
stand_in "$header; echo '| 3 | points | won | 1 |'"
expect 1 "printed no row for level 3 in taps mode" "missing row" "$build" 3 3
stand_in "$header; $rows"
expect 0 "defaults         lost: 2t 3t" "all rows" "$build" 2 3
expect 0 "| 2 | 3/3 | 0/3 | - | 1 2 3 |" "noise wins" --noise 1 1 3 "$build" 2 2
expect 2 "empty range" "empty level range" "$build" 3 2

[ "$failures" -eq 0 ] || exit 1
echo "all passed"
