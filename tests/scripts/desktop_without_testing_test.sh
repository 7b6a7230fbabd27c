#!/usr/bin/env bash
# The desktop app carries none of the test tooling: no symbol of the testing
# library is in it. The headless runner, which links it, shows that the
# check looks for the right name.
set -euo pipefail
desktop=$1
headless=$2
testing_symbols() { nm -C "$1" | grep 'wendrill_testing::' || true; }
if [ -z "$(testing_symbols "$headless")" ]; then
  echo "no symbol of the testing library in $headless either: the check is wrong"
  exit 1
fi
found=$(testing_symbols "$desktop")
if [ -n "$found" ]; then
  echo "$desktop carries symbols of the testing library:"
  echo "$found" | head -20
  exit 1
fi
