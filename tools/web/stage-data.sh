#!/bin/sh
# The files the browser build carries in its data package, laid out at the paths the app
# opens: the catalogue under /assets, Debian's DejaVu fonts and the flag pictures the
# catalogue names (only those) where Debian installs them. Usage: stage-data.sh REPO OUT
set -eu
repo=$1 out=$2
rm -rf "$out/files"
mkdir -p "$out/files/assets"
cp -r "$repo/assets/catalogue" "$out/files/assets/"
for font in DejaVuSans.ttf DejaVuSans-Bold.ttf; do
    src=$(find /usr/share/fonts -name "$font" | head -1)
    [ -n "$src" ] || { echo "stage-data: font $font not found (fonts-dejavu-core)" >&2; exit 1; }
    mkdir -p "$out/files$(dirname "$src")"
    cp "$src" "$out/files$src"
done
flags=$(find /usr/share -maxdepth 1 -name 'iso-flags-png-320x240' | head -1)
[ -n "$flags" ] || { echo "stage-data: iso-flags-png-320x240 not installed" >&2; exit 1; }
mkdir -p "$out/files$flags"
for code in $(grep -ho '"flag" *: *"[^"]*"' "$repo"/assets/catalogue/*.jsonl | sed 's/.*"\([^"]*\)"$/\1/' | sort -u); do
    [ -f "$flags/$code.png" ] && cp "$flags/$code.png" "$out/files$flags/"
done
touch "$out/stamp"
