#!/bin/sh
# The layer check of `make test`:
#  - only the engine (src/platform) may include SDL, Box2D or ICU, and only the engine and the
#    engine's own tests may include an engine-private header (a folder named internal/). The
#    build already hides SDL's and ICU's include paths from the game; Box2D's headers sit in the
#    system include folder, so this check is what holds them;
#  - the folders of src/ and the folders of the engine stand on floors (the tables below, ground
#    first): a file includes only its own folder and folders on lower floors, never one on its
#    own floor or higher. A folder that is in no table is named, so a new one gets its floor.
# tools/layer-probe/ includes SDL on purpose (a build that must fail) and is left out.
# With a directory as argument, the tree there is checked instead of this repository (for the
# check's own test). Exit status 1 with the offending lines when a layer is broken.

# Ground first; folders on one line share a floor.
GAME_FLOORS='platform
catalogue
state
shell
wheel
editor
scenes
main.cpp'
ENGINE_FLOORS='core
input text physics audio services
draw
ui
ads script
backend'

if [ -n "$1" ]; then
  cd "$1" || exit 2
  files=$(find src tests bench tools fuzz -name '*.h' -o -name '*.cpp' 2>/dev/null | sort)
else
  cd "$(dirname "$0")/.." || exit 2
  files=$(git ls-files -- 'src/*.h' 'src/*.cpp' 'tests/*.h' 'tests/*.cpp' 'bench/*.h' 'bench/*.cpp' \
            'tools/*.cpp' 'fuzz/*.h' 'fuzz/*.cpp')
fi
status=0
outside=$(echo "$files" | grep -v '^src/platform/' | grep -v '^tools/layer-probe/')
if [ -n "$outside" ]; then
  found=$(grep -nE '^[[:space:]]*#[[:space:]]*include[[:space:]]*[<"](SDL|box2d/|unicode/)' $outside)
  if [ -n "$found" ]; then
    echo "layer check: only src/platform may include SDL, Box2D or ICU headers:"; echo "$found"
    status=1
  fi
  game=$(echo "$outside" | grep -v '^tests/platform/')
  found=$(grep -nE '^[[:space:]]*#[[:space:]]*include[[:space:]]*"platform/.*/internal/' $game)
  if [ -n "$found" ]; then
    echo "layer check: engine-private headers (platform/*/internal/) are for the engine only:"
    echo "$found"
    status=1
  fi
fi

# Every quoted include of src/ as "file:line:from:to", where from and to are the folders of the
# including file and of the included one (inside the engine: the engine's folders).
sources=$(echo "$files" | grep '^src/')
edges=$(grep -nE '^[[:space:]]*#[[:space:]]*include[[:space:]]*"[^"]*/' $sources /dev/null | awk -F: '{
  file = $1; split(file, p, "/")
  inc = $0; sub(/^[^"]*"/, "", inc); sub(/".*$/, "", inc)
  split(inc, q, "/")
  if (p[2] == "platform" && q[1] == "platform") { from = p[3]; to = q[2]; where = "engine" }
  else { from = p[2]; to = q[1]; where = "game" }
  if (from != to) print where ":" from ":" to ":" file ":" $2 ": #include \"" inc "\""
}')
floor_of() {  # floor_of TABLE FOLDER: its floor, or nothing when the folder is in no table
  echo "$1" | awk -v f="$2" '{ for (i = 1; i <= NF; ++i) if ($i == f) print NR }'
}
broken=""
unknown=""
for where in game engine; do
  if [ $where = game ]; then table=$GAME_FLOORS; else table=$ENGINE_FLOORS; fi
  lines=$(echo "$edges" | grep "^$where:")
  [ -n "$lines" ] || continue
  pairs=$(echo "$lines" | cut -d: -f2,3 | sort -u)
  for pair in $pairs; do
    from=${pair%%:*}; to=${pair#*:}
    ff=$(floor_of "$table" "$from"); ft=$(floor_of "$table" "$to")
    # an include that names no folder of the table (a system header in quotes) is not a floor's
    [ -n "$ft" ] || { [ $where = engine ] && unknown="$unknown platform/$to"; continue; }
    [ -n "$ff" ] || { unknown="$unknown $from"; continue; }
    if [ "$ft" -ge "$ff" ]; then
      broken="$broken
$(echo "$lines" | grep "^$where:$from:$to:" | cut -d: -f4-)"
    fi
  done
done
if [ -n "$broken" ]; then
  echo "layer check: an include runs back up a floor (or across one); the floors, ground first, are"
  echo "  src/:          $(echo "$GAME_FLOORS" | tr '\n' '|' | sed 's/|$//; s/|/ < /g')"
  echo "  src/platform/: $(echo "$ENGINE_FLOORS" | tr '\n' '|' | sed 's/|$//; s/|/ < /g')"
  echo "$broken" | sed '/^$/d'
  status=1
fi
if [ -n "$unknown" ]; then
  echo "layer check: folders on no floor of tools/check-layers.sh (give each its floor):"
  for u in $unknown; do echo "  $u"; done | sort -u
  status=1
fi
[ $status = 0 ] && echo "layer check: ok"
exit $status
