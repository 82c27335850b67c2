#!/bin/sh
# Completes the site folder after a link: the page files, and the offline worker with the
# list of every file of the site and a version that changes with their contents.
# Usage: finish-site.sh PAGE-DIR SITE-DIR
set -eu
page=$1 site=$2
for f in "$page"/*; do
    case "$f" in */sw.js) ;; *) cp "$f" "$site/" ;; esac
done
cd "$site"
files=$(ls | grep -v '^sw\.js$' | sort)
version=$(cat $files | sha256sum | cut -c1-16)
list=$(printf '"./"'; for f in $files; do printf ', "./%s"' "$f"; done)
sed -e "s|@VERSION@|$version|" -e "s|@FILES@|[$list]|" "$page/sw.js" >sw.js
