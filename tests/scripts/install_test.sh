#!/usr/bin/env bash
# cmake --install gives a game that starts from its prefix: both executables,
# the resources, a menu entry that desktop-file-validate accepts and the
# icons at their sizes; the installed runner finds its resources beside it.
set -euo pipefail
build=$1
prefix=$(mktemp -d)
trap 'rm -rf "$prefix"' EXIT

fail() {
  echo "$*" >&2
  exit 1
}

cmake --install "$build" --prefix "$prefix" > /dev/null
for file in bin/wendrill bin/wendrill-headless share/wendrill/wendrill.conf share/wendrill/sky2.png \
  share/wendrill/sky2@2x.png share/wendrill/wendrill-icon.png share/applications/wendrill.desktop; do
  [ -f "$prefix/$file" ] || fail "not installed: $file"
done
for size in 64 128 256; do
  icon="$prefix/share/icons/hicolor/${size}x${size}/apps/wendrill.png"
  [ -f "$icon" ] || fail "not installed: $icon"
  # A PNG's width and height are the big-endian words at bytes 16 and 20.
  read -r width height < <(od -An -tu1 -j16 -N8 "$icon" | awk '{print $1*16777216+$2*65536+$3*256+$4, $5*16777216+$6*65536+$7*256+$8}')
  [ "$width x $height" = "$size x $size" ] || fail "$icon is $width x $height"
done
desktop-file-validate "$prefix/share/applications/wendrill.desktop" || fail "desktop-file-validate refused the entry"

# Started from elsewhere, the installed runner plays from the installed
# resources: without the installed configuration it stops, naming that file.
cd "$prefix"
"$prefix/bin/wendrill-headless" --documents "$prefix/docs" --frames 90 --trace "$prefix/trace.jsonl" ||
  fail "the installed runner did not run"
grep -q '"name":"mainmenu"' "$prefix/trace.jsonl" || fail "the installed runner did not reach the menu"
rm "$prefix/share/wendrill/wendrill.conf"
if output=$("$prefix/bin/wendrill-headless" --documents "$prefix/docs" --frames 5 2>&1); then
  fail "the installed runner ran without its installed configuration"
fi
grep -qF "$prefix/share/wendrill/wendrill.conf" <<< "$output" || fail "not the installed configuration: $output"
echo "1 passed, 0 failed"
