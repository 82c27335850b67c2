#!/bin/sh
# The browser build's libraries: fetches Debian's source packages with a private apt set-up
# (the system's own apt configuration is left alone) and builds SDL2, freetype, SDL2_ttf,
# SDL2_image (stb backend), SDL2_mixer (PCM only), Box2D and ICU's common library
# (stub data) statically with Emscripten into OUT/prefix. Each library leaves a stamp, so a
# second run only checks. Called by `make web`; usage: build-libs.sh OUT JOBS
set -eu
OUT=$(mkdir -p "$1" && cd "$1" && pwd)
JOBS=${2:-2}
HERE=$(cd "$(dirname "$0")" && pwd)
PREFIX=$OUT/prefix
SRC=$OUT/src
mkdir -p "$PREFIX" "$SRC" "$OUT/stamps"
EM_OUT=$OUT
. "$HERE/emenv.sh"

# ---- sources: apt-get source through a private deb-src list ------------------------------
PACKAGES="libsdl2 freetype libsdl2-ttf libsdl2-image libsdl2-mixer box2d icu"
fetch() {
    [ -f "$OUT/stamps/sources" ] && return 0
    apt_dir=$OUT/apt
    mkdir -p "$apt_dir/lists/partial" "$apt_dir/archives/partial" "$apt_dir/parts"
    # The machine's own Debian entries turned into source entries: deb822 files, then
    # one-line lists.
    : >"$apt_dir/parts/debian.sources"
    for f in /etc/apt/sources.list.d/*.sources; do
        [ -f "$f" ] || continue
        sed 's/^Types:.*/Types: deb-src/' "$f" >>"$apt_dir/parts/debian.sources"
        echo >>"$apt_dir/parts/debian.sources"
    done
    : >"$apt_dir/sources.list"
    for f in /etc/apt/sources.list /etc/apt/sources.list.d/*.list; do
        [ -f "$f" ] || continue
        sed -n 's/^deb \(.*\)/deb-src \1/p' "$f" >>"$apt_dir/sources.list"
    done
    set -- -o Dir::Etc::SourceList="$apt_dir/sources.list" -o Dir::Etc::SourceParts="$apt_dir/parts" \
        -o Dir::State::Lists="$apt_dir/lists" -o Dir::Cache::Archives="$apt_dir/archives" \
        -o Debug::NoLocking=1
    apt-get "$@" -qq update
    (cd "$SRC" && apt-get "$@" -qq source --download-only $PACKAGES)
    touch "$OUT/stamps/sources"
}
# unpack NAME PATTERN: the upstream tarball of a package, unpacked once into SRC/NAME
unpack() {
    if [ ! -d "$SRC/$1" ]; then
        tarball=$(ls "$SRC"/$2 | head -1)
        mkdir -p "$SRC/$1.tmp"
        tar -xf "$tarball" -C "$SRC/$1.tmp"
        mv "$SRC/$1.tmp"/* "$SRC/$1"
        rmdir "$SRC/$1.tmp"
    fi
    echo "$SRC/$1"
}
version_of() { ls "$SRC"/$1 | head -1 | sed 's/.*_\([^_]*\)\.orig.*/\1/; s/+dfsg.*//'; }

# cmake_lib NAME SOURCE ARGS...: configure, build and install one CMake project
cmake_lib() {
    name=$1 src=$2
    shift 2
    [ -f "$OUT/stamps/$name" ] && return 0
    echo "web libraries: building $name"
    log=$OUT/lib-build.$name.log
    rm -rf "$OUT/lib-build/$name"
    emcmake cmake -S "$src" -B "$OUT/lib-build/$name" -DCMAKE_BUILD_TYPE=Release -DCMAKE_INSTALL_PREFIX="$PREFIX" \
        -DCMAKE_PREFIX_PATH="$PREFIX" -DCMAKE_FIND_ROOT_PATH="$PREFIX" -DBUILD_SHARED_LIBS=OFF "$@" \
        >"$log" 2>&1 || { tail -40 "$log"; exit 1; }
    cmake --build "$OUT/lib-build/$name" -j "$JOBS" >>"$log" 2>&1 || { tail -40 "$log"; exit 1; }
    cmake --install "$OUT/lib-build/$name" >>"$log" 2>&1 || { tail -40 "$log"; exit 1; }
    rm -rf "$OUT/lib-build/$name"
    touch "$OUT/stamps/$name"
}

fetch
cmake_lib sdl2 "$(unpack sdl2 'libsdl2_*.orig.tar.*')" -DSDL_SHARED=OFF -DSDL_STATIC=ON -DSDL_TEST=OFF
cmake_lib freetype "$(unpack freetype 'freetype_*.orig.tar.*')" -DFT_DISABLE_HARFBUZZ=ON \
    -DFT_DISABLE_BZIP2=ON -DFT_DISABLE_PNG=ON -DFT_DISABLE_BROTLI=ON -DFT_DISABLE_ZLIB=ON
cmake_lib sdl2_ttf "$(unpack sdl2_ttf 'libsdl2-ttf_*.orig.tar.*')" -DSDL2TTF_VENDORED=OFF \
    -DSDL2TTF_HARFBUZZ=OFF -DSDL2TTF_SAMPLES=OFF
cmake_lib sdl2_image "$(unpack sdl2_image 'libsdl2-image_*.orig.tar.*')" -DSDL2IMAGE_VENDORED=OFF \
    -DSDL2IMAGE_BACKEND_STB=ON -DSDL2IMAGE_SAMPLES=OFF -DSDL2IMAGE_DEPS_SHARED=OFF \
    -DSDL2IMAGE_AVIF=OFF -DSDL2IMAGE_JXL=OFF -DSDL2IMAGE_TIF=OFF -DSDL2IMAGE_WEBP=OFF -DSDL2IMAGE_JPG=OFF \
    -DSDL2IMAGE_PNG=ON -DSDL2IMAGE_SVG=ON
cmake_lib sdl2_mixer "$(unpack sdl2_mixer 'libsdl2-mixer_*.orig.tar.*')" -DSDL2MIXER_VENDORED=OFF \
    -DSDL2MIXER_SAMPLES=OFF -DSDL2MIXER_DEPS_SHARED=OFF -DSDL2MIXER_CMD=OFF -DSDL2MIXER_FLAC=OFF \
    -DSDL2MIXER_MOD=OFF -DSDL2MIXER_MP3=OFF -DSDL2MIXER_MIDI=OFF -DSDL2MIXER_OPUS=OFF -DSDL2MIXER_VORBIS=OFF \
    -DSDL2MIXER_WAVE=ON
cmake_lib box2d "$(unpack box2d 'box2d_*.orig.tar.*')" -DBOX2D_BUILD_TESTBED=OFF -DBOX2D_BUILD_UNIT_TESTS=OFF
# ICU: only the common library (case mapping carries its own tables) with the stub data
# library, compiled by a small CMake project of our own instead of ICU's configure, which
# would need a native build of its tools first.
icu=$(unpack icu 'icu_*.orig.tar.*')
cmake_lib icu "$HERE/icu" -DICU_SOURCE="$icu/source"
# nlohmann-json is header-only: the system's copy, next to the other headers.
if [ ! -f "$PREFIX/include/nlohmann/json.hpp" ]; then
    json=$(find /usr/include -path '*nlohmann/json.hpp' | head -1)
    [ -n "$json" ] || { echo "build-libs: nlohmann/json.hpp not found (nlohmann-json3-dev)" >&2; exit 1; }
    mkdir -p "$PREFIX/include"
    cp -r "$(dirname "$json")" "$PREFIX/include/"
fi

{
    echo "SDL2 $(version_of 'libsdl2_*.orig.tar.*')"
    echo "SDL2_ttf $(version_of 'libsdl2-ttf_*.orig.tar.*')"
    echo "SDL2_image $(version_of 'libsdl2-image_*.orig.tar.*')"
    echo "SDL2_mixer $(version_of 'libsdl2-mixer_*.orig.tar.*')"
    echo "freetype $(version_of 'freetype_*.orig.tar.*')"
    echo "Box2D $(version_of 'box2d_*.orig.tar.*')"
    echo "ICU $(version_of 'icu_*.orig.tar.*')"
} >"$PREFIX/versions.txt"
