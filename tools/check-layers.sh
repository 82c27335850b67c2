#!/bin/sh
# The layer check of `make test`: only the engine (src/platform) may include SDL, Box2D or
# ICU, and only the engine and the engine's own tests may include an engine-private header
# (a folder named internal/). The build already hides SDL's and ICU's include paths from the
# game; Box2D's headers sit in the system include folder, so this check is what holds them.
# tools/layer-probe/ includes SDL on purpose (a build that must fail) and is left out.
# Exit status 1 with the offending lines when the layer is broken.
cd "$(dirname "$0")/.." || exit 2
status=0
outside=$(git ls-files -- 'src/*.h' 'src/*.cpp' 'tests/*.h' 'tests/*.cpp' 'bench/*.h' 'bench/*.cpp' \
            'tools/*.cpp' 'fuzz/*.h' 'fuzz/*.cpp' | grep -v '^src/platform/' | grep -v '^tools/layer-probe/')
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
[ $status = 0 ] && echo "layer check: ok"
exit $status
