#!/bin/sh
# The files the browser build carries in its data package, laid out at the paths the app
# opens: the catalogue under /assets, and the fonts and flag pictures the build made small
# (tools/build-assets.py) under /assets/built. Usage: stage-data.sh REPO OUT BUILT-ASSETS
set -eu
repo=$1 out=$2 built=$3
rm -rf "$out/files"
mkdir -p "$out/files/assets/built"
cp -r "$repo/assets/catalogue" "$out/files/assets/"
[ -f "$built/stamp" ] || { echo "stage-data: no built assets in $built" >&2; exit 1; }
cp -r "$built/flags" "$built/fonts" "$out/files/assets/built/"
touch "$out/stamp"
