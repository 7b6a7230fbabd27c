#!/usr/bin/env bash
# The release build that scripts/play and scripts/bench share has the
# benchmarks after scripts/bench and the runner after either, whichever ran
# first. Configures a scratch build folder only; nothing is compiled.
set -euo pipefail
root=$1
source "$root/scripts/setup-common.sh"
release_build=$(mktemp -d)
trap 'rm -rf "$release_build"' EXIT

expect() {
  local targets
  targets=$(cmake --build "$release_build" --target help)
  if ! grep -q "^$1: " <<< "$targets"; then
    echo "after $2: no target $1" >&2
    exit 1
  fi
}

configure_release play > /dev/null
expect wendrill-headless "scripts/play"
for tool in "${flight_tools[@]}"; do expect "$tool" "scripts/play"; done
configure_release bench > /dev/null
expect wendrill_bench "scripts/play, then scripts/bench"
expect wendrill-headless "scripts/play, then scripts/bench"
configure_release play > /dev/null
configure_release bench > /dev/null
expect wendrill_bench "scripts/bench, scripts/play, then scripts/bench"
echo "1 passed, 0 failed"
