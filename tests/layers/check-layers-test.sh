#!/bin/sh
# The layer check on small trees: a clean one passes, and each way of including back up a floor
# (or across one, or from a folder on no floor) fails, naming the offending include.
check="$(cd "$(dirname "$0")/../.." && pwd)/tools/check-layers.sh"
work=$(mktemp -d) || exit 2
trap 'rm -rf "$work"' EXIT
failures=0

# tree NAME: a clean tree in $work/NAME, with an include down from each floor of both tables.
tree() {
  root="$work/$1"
  for f in src/platform/core/Engine.h src/platform/text/TextCase.h src/platform/ui/Popup.h \
           src/state/Variable.h src/wheel/Wheel.h src/main.cpp; do
    mkdir -p "$root/$(dirname "$f")"; : > "$root/$f"
  done
  printf '#include "platform/core/Engine.h"\n#include "platform/ui/Popup.h"\n' > "$root/src/platform/ui/Popup.cpp"
  printf '#include "platform/text/TextCase.h"\n' > "$root/src/platform/ui/Label.cpp"
  printf '#include "platform/ui/Popup.h"\n#include "state/Variable.h"\n' > "$root/src/wheel/Wheel.cpp"
  printf '#include "wheel/Wheel.h"\n' > "$root/src/main.cpp"
}

# expect NAME STATUS [TEXT]: the check of tree NAME exits with STATUS and prints TEXT.
expect() {
  out=$("$check" "$work/$1" 2>&1); got=$?
  if [ "$got" != "$2" ] || { [ -n "$3" ] && ! echo "$out" | grep -qF "$3"; }; then
    echo "FAIL $1: exit $got (wanted $2), wanted the line: $3"; echo "$out" | sed 's/^/    /'
    failures=$((failures + 1))
  fi
}

tree clean
expect clean 0 "layer check: ok"

# case | file added to a clean tree | its include | the line the check must print
while IFS='|' read -r name file include line; do
  tree "$name"
  mkdir -p "$work/$name/$(dirname "$file")"
  printf '#include "%s"\n' "$include" > "$work/$name/$file"
  expect "$name" 1 "$line"
done <<'CASES'
core-up|src/platform/core/Engine.cpp|platform/ui/Popup.h|src/platform/core/Engine.cpp:1: #include "platform/ui/Popup.h"
same-floor|src/platform/input/Input.cpp|platform/text/TextCase.h|src/platform/input/Input.cpp:1: #include "platform/text/TextCase.h"
engine-to-game|src/platform/ui/Box.cpp|state/Variable.h|src/platform/ui/Box.cpp:1: #include "state/Variable.h"
game-up|src/state/Saved.cpp|wheel/Wheel.h|src/state/Saved.cpp:1: #include "wheel/Wheel.h"
no-floor|src/history/History.cpp|platform/core/Engine.h|  history
engine-no-floor|src/platform/net/Socket.cpp|platform/core/Engine.h|  net
CASES

[ $failures = 0 ] && echo "layer check test: ok"
[ $failures = 0 ]
