#!/bin/sh
# The files the browser build carries, laid out at the paths the app opens: in its data
# package (files/) the catalogue under /assets and the fonts the build made small
# (tools/build-assets.py) under /assets/built; the flag pictures, which the first frame does
# not show, in a package of their own (razuvad-flags.data, tools/web/pack-files.py) that the
# page fetches after the first frame. Usage: stage-data.sh REPO OUT BUILT-ASSETS
set -eu
repo=$1 out=$2 built=$3
rm -rf "$out/files"
mkdir -p "$out/files/assets/built"
cp -r "$repo/assets/catalogue" "$out/files/assets/"
[ -f "$built/stamp" ] || { echo "stage-data: no built assets in $built" >&2; exit 1; }
cp -r "$built/fonts" "$out/files/assets/built/"
python3 "$repo/tools/web/pack-files.py" "$out/razuvad-flags.data" /assets/built/flags "$built/flags"
touch "$out/stamp"
