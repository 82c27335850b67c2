# Sourced by the web build scripts: an Emscripten configuration of our own, since the packaged
# one has a frozen cache (nothing can be built into it). It points at one writable cache for
# all clones of the user, seeded once from the package's cache and kept per Emscripten
# version: $RAZUVAD_EM_CACHE, else $XDG_CACHE_HOME/razuvad, else ~/.cache/razuvad, each
# holding emscripten-VERSION/. Emscripten locks its cache while it writes to it, so clones
# may build at the same time. emcc's JavaScript optimiser finds Debian's acorn through
# NODE_PATH. Usage: . emenv.sh
em_root=$(dirname "$(readlink -f "$(command -v emcc)")")
[ -f "$em_root/.emscripten" ] || em_root=/usr/share/emscripten
em_version=$(dpkg-query -W -f='${Version}' emscripten 2>/dev/null ||
             emcc --version | sed -n '1s/.* \([0-9][0-9.]*\).*/\1/p')
em_version=$(printf '%s' "$em_version" | tr -c 'A-Za-z0-9.+-' '_')
em_base=${RAZUVAD_EM_CACHE:-${XDG_CACHE_HOME:-${HOME:?}/.cache}/razuvad}
em_home=$em_base/emscripten-$em_version
if [ ! -f "$em_home/emscripten.cfg" ]; then
    mkdir -p "$em_base"
    # One clone seeds it; one started meanwhile waits for the lock and finds it done.
    (
        flock 9
        if [ ! -f "$em_home/emscripten.cfg" ]; then
            echo "seeding the Emscripten cache in $em_home (once for all clones)"
            rm -rf "$em_home.tmp"
            mkdir -p "$em_home.tmp"
            cp -a "$em_root/cache" "$em_home.tmp/cache"
            sed 's/^FROZEN_CACHE *=.*/FROZEN_CACHE = False/' "$em_root/.emscripten" >"$em_home.tmp/emscripten.cfg"
            printf '\nCACHE = %s\n' "'$em_home/cache'" >>"$em_home.tmp/emscripten.cfg"
            rm -rf "$em_home"
            mv "$em_home.tmp" "$em_home"
        fi
    ) 9>"$em_base/emscripten-$em_version.lock"
fi
export EM_CONFIG="$em_home/emscripten.cfg"
export NODE_PATH="/usr/share/nodejs${NODE_PATH:+:$NODE_PATH}"
