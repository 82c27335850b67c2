# Sourced by the web build scripts: an Emscripten configuration of the build's own, since
# the packaged one has a frozen cache (nothing can be built into it). The copy points at a
# cache folder in OUT, seeded from the package's cache, and emcc's JavaScript optimiser
# finds Debian's acorn through NODE_PATH. Usage: EM_OUT=absolute-folder; . emenv.sh
em_out=${EM_OUT:?}
em_root=$(dirname "$(readlink -f "$(command -v emcc)")")
[ -f "$em_root/.emscripten" ] || em_root=/usr/share/emscripten
if [ ! -f "$em_out/emscripten.cfg" ]; then
    mkdir -p "$em_out"
    rm -rf "$em_out/emcache"
    cp -a "$em_root/cache" "$em_out/emcache"
    sed 's/^FROZEN_CACHE *=.*/FROZEN_CACHE = False/' "$em_root/.emscripten" >"$em_out/emscripten.cfg.tmp"
    printf '\nCACHE = %s\n' "'$em_out/emcache'" >>"$em_out/emscripten.cfg.tmp"
    mv "$em_out/emscripten.cfg.tmp" "$em_out/emscripten.cfg"
fi
export EM_CONFIG="$em_out/emscripten.cfg"
export NODE_PATH="/usr/share/nodejs${NODE_PATH:+:$NODE_PATH}"
