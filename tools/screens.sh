#!/bin/sh
# The pictures of docs/screens: the tour of docs/screens/tour.txt on the desktop build, headless
# at 1280 x 800, and the browser's pictures of the same tour, which `make web-test` takes at
# 390 x 844 and 844 x 390 (into build/web-test/screens). Run from the repository's top folder
# after `make build` (and `make web-test` for the browser's); with pngquant (Debian's
# `pngquant`) the pictures are stored in 256 colours.
set -eu
bin=${RAZUVAD_BIN:-build/release/razuvad}
out=docs/screens
top=$(pwd)
tmp=$(mktemp -d)
trap 'rm -rf "$tmp"' EXIT
(cd "$tmp" && "$top/$bin" --headless --size 1280x800 --ads none --data-dir data \
    --link '#wheel=79,82,1,5,30,12,44,60' --script "$top/$out/tour.txt" >/dev/null)
for f in "$tmp"/*.png; do
    cp "$f" "$out/$(basename "$f" .png)-desktop-1280x800.png"
done
if ls build/web-test/screens/*.png >/dev/null 2>&1; then
    cp build/web-test/screens/*.png "$out/"
else
    echo "no browser pictures in build/web-test/screens: run make web-test first" >&2
fi
# Kept small: 256 colours are plenty for these flat screens (when pngquant is there).
if command -v pngquant >/dev/null; then
    pngquant --force --skip-if-larger --ext .png --quality 70-95 "$out"/*.png || true
fi
ls "$out"
