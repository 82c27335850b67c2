#!/bin/sh
# The libraries the app links, built once from Debian's source packages, fetched with a private
# apt set-up (the system's own apt configuration is left alone). Each library leaves a stamp in
# OUT/stamps, so a second run only checks (a library whose options changed is built again).
# Usage: build-libs.sh native|web OUT JOBS SOURCES
#  - native: SDL2 (its X11, Wayland, ALSA and PulseAudio back-ends loaded with dlopen only when
#    used), SDL2_ttf (the system's freetype and harfbuzz), SDL2_image (PNG with the system's
#    libpng, and SVG) and SDL2_mixer (WAV only), static and position-independent, with the host
#    compiler into OUT/prefix. Called by `make native-deps` and by the CMake configuration.
#  - web: SDL2, freetype, SDL2_ttf, SDL2_image (stb backend), SDL2_mixer (PCM only), Box2D and
#    ICU's common library (stub data), static, with Emscripten into OUT/prefix (`make web`).
# SOURCES holds the source packages and their unpacked trees; both builds can share it.
set -eu
TARGET=$1
OUT=$(mkdir -p "$2" && cd "$2" && pwd)
JOBS=${3:-2}
SRC=$(mkdir -p "$4" && cd "$4" && pwd)
HERE=$(cd "$(dirname "$0")" && pwd)
PREFIX=$OUT/prefix
mkdir -p "$PREFIX" "$OUT/stamps"
case $TARGET in
native)
    PACKAGES="libsdl2 libsdl2-ttf libsdl2-image libsdl2-mixer"
    CMAKE="cmake"
    set -- -DCMAKE_POSITION_INDEPENDENT_CODE=ON -DCMAKE_INSTALL_LIBDIR=lib ;;
web)
    PACKAGES="libsdl2 freetype libsdl2-ttf libsdl2-image libsdl2-mixer box2d icu"
    EM_OUT=$OUT
    . "$HERE/web/emenv.sh"
    CMAKE="emcmake cmake"
    set -- -DCMAKE_FIND_ROOT_PATH="$PREFIX" ;;
*)
    echo "usage: build-libs.sh native|web OUT JOBS SOURCES" >&2
    exit 2 ;;
esac

# ---- sources: apt-get source through a private deb-src list, only the packages not yet there --
fetch() {
    missing=""
    for p in $PACKAGES; do
        ls "$SRC/${p}_"*.dsc >/dev/null 2>&1 || missing="$missing $p"
    done
    [ -n "$missing" ] || return 0
    apt_dir=$SRC/apt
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
    opts="-o Dir::Etc::SourceList=$apt_dir/sources.list -o Dir::Etc::SourceParts=$apt_dir/parts
          -o Dir::State::Lists=$apt_dir/lists -o Dir::Cache::Archives=$apt_dir/archives -o Debug::NoLocking=1"
    apt-get $opts -qq update
    (cd "$SRC" && apt-get $opts -qq source --download-only $missing)
}
# unpack NAME PATTERN: the upstream tarball of a package, unpacked once into SRC/NAME
unpack() {
    if [ ! -d "$SRC/$1" ]; then
        tarball=$(ls "$SRC"/$2 | head -1)
        rm -rf "$SRC/$1.tmp"
        mkdir -p "$SRC/$1.tmp"
        tar -xf "$tarball" -C "$SRC/$1.tmp"
        mv "$SRC/$1.tmp"/* "$SRC/$1"
        rmdir "$SRC/$1.tmp"
    fi
    echo "$SRC/$1"
}
version_of() { ls "$SRC"/$1 | head -1 | sed 's/.*_\([^_]*\)\.orig.*/\1/; s/+dfsg.*//'; }

# cmake_lib NAME SOURCE ARGS...: configure, build and install one CMake project (Release,
# static) with the target's compiler and its common options
COMMON="$*"
cmake_lib() {
    name=$1 src=$2
    shift 2
    # The stamp holds the options it was built with: a change of them builds it again.
    want="$COMMON $*"
    [ -f "$OUT/stamps/$name" ] && [ "$(cat "$OUT/stamps/$name")" = "$want" ] && return 0
    echo "$TARGET libraries: building $name"
    log=$OUT/lib-build.$name.log
    rm -rf "$OUT/lib-build/$name"
    $CMAKE -S "$src" -B "$OUT/lib-build/$name" -DCMAKE_BUILD_TYPE=Release -DCMAKE_INSTALL_PREFIX="$PREFIX" \
        -DCMAKE_PREFIX_PATH="$PREFIX" -DBUILD_SHARED_LIBS=OFF $COMMON "$@" \
        >"$log" 2>&1 || { tail -40 "$log"; exit 1; }
    cmake --build "$OUT/lib-build/$name" -j "$JOBS" >>"$log" 2>&1 || { tail -40 "$log"; exit 1; }
    cmake --install "$OUT/lib-build/$name" >>"$log" 2>&1 || { tail -40 "$log"; exit 1; }
    rm -rf "$OUT/lib-build/$name"
    echo "$want" >"$OUT/stamps/$name"
}
# Both builds: SDL2_mixer with WAV only, SDL2_image with PNG and SVG (the sprite files the engine
# reads) and none of the formats that need other libraries.
MIXER_WAV_ONLY="-DSDL2MIXER_VENDORED=OFF -DSDL2MIXER_SAMPLES=OFF -DSDL2MIXER_DEPS_SHARED=OFF -DSDL2MIXER_CMD=OFF
    -DSDL2MIXER_FLAC=OFF -DSDL2MIXER_MOD=OFF -DSDL2MIXER_MP3=OFF -DSDL2MIXER_MIDI=OFF -DSDL2MIXER_OPUS=OFF
    -DSDL2MIXER_VORBIS=OFF -DSDL2MIXER_WAVE=ON"
IMAGE_COMMON="-DSDL2IMAGE_VENDORED=OFF -DSDL2IMAGE_SAMPLES=OFF -DSDL2IMAGE_DEPS_SHARED=OFF -DSDL2IMAGE_AVIF=OFF
    -DSDL2IMAGE_JXL=OFF -DSDL2IMAGE_TIF=OFF -DSDL2IMAGE_WEBP=OFF -DSDL2IMAGE_JPG=OFF -DSDL2IMAGE_PNG=ON
    -DSDL2IMAGE_SVG=ON"

fetch
sdl2=$(unpack sdl2 'libsdl2_*.orig.tar.*')
sdl2_ttf=$(unpack sdl2_ttf 'libsdl2-ttf_*.orig.tar.*')
sdl2_image=$(unpack sdl2_image 'libsdl2-image_*.orig.tar.*')
sdl2_mixer=$(unpack sdl2_mixer 'libsdl2-mixer_*.orig.tar.*')
if [ "$TARGET" = native ]; then
    # SDL's own defaults load every window-system and sound back-end with dlopen; the ones
    # the app has no use for (sound servers other than ALSA and PulseAudio, game controllers)
    # are left out, so the result does not depend on which headers a machine happens to have.
    # D-Bus too (IBus and Fcitx input methods, screen-saver inhibition through the session
    # bus): SDL would open libdbus and seven libraries below it at every start of a subsystem
    # and connect to the session bus; X11's input method and screen-saver extension remain.
    cmake_lib sdl2 "$sdl2" -DSDL_SHARED=OFF -DSDL_STATIC=ON -DSDL_STATIC_PIC=ON -DSDL_TEST=OFF \
        -DSDL_RPATH=OFF -DSDL_HIDAPI=OFF -DSDL_JACK=OFF -DSDL_PIPEWIRE=OFF -DSDL_SNDIO=OFF -DSDL_ESD=OFF \
        -DSDL_ARTS=OFF -DSDL_NAS=OFF -DSDL_OSS=OFF -DSDL_FUSIONSOUND=OFF -DSDL_DIRECTFB=OFF -DSDL_DBUS=OFF \
        -DSDL_IBUS=OFF
    cmake_lib sdl2_ttf "$sdl2_ttf" -DSDL2TTF_VENDORED=OFF -DSDL2TTF_HARFBUZZ=ON -DSDL2TTF_SAMPLES=OFF
    cmake_lib sdl2_image "$sdl2_image" $IMAGE_COMMON -DSDL2IMAGE_BACKEND_STB=OFF -DSDL2IMAGE_BMP=OFF \
        -DSDL2IMAGE_GIF=OFF -DSDL2IMAGE_LBM=OFF -DSDL2IMAGE_PCX=OFF -DSDL2IMAGE_PNM=OFF -DSDL2IMAGE_QOI=OFF \
        -DSDL2IMAGE_TGA=OFF -DSDL2IMAGE_XCF=OFF -DSDL2IMAGE_XPM=OFF -DSDL2IMAGE_XV=OFF
    cmake_lib sdl2_mixer "$sdl2_mixer" $MIXER_WAV_ONLY
    {
        echo "SDL2 $(version_of 'libsdl2_*.orig.tar.*')"
        echo "SDL2_ttf $(version_of 'libsdl2-ttf_*.orig.tar.*')"
        echo "SDL2_image $(version_of 'libsdl2-image_*.orig.tar.*')"
        echo "SDL2_mixer $(version_of 'libsdl2-mixer_*.orig.tar.*')"
    } >"$PREFIX/versions.txt"
    exit 0
fi

cmake_lib sdl2 "$sdl2" -DSDL_SHARED=OFF -DSDL_STATIC=ON -DSDL_TEST=OFF
cmake_lib freetype "$(unpack freetype 'freetype_*.orig.tar.*')" -DFT_DISABLE_HARFBUZZ=ON \
    -DFT_DISABLE_BZIP2=ON -DFT_DISABLE_PNG=ON -DFT_DISABLE_BROTLI=ON -DFT_DISABLE_ZLIB=ON
cmake_lib sdl2_ttf "$sdl2_ttf" -DSDL2TTF_VENDORED=OFF -DSDL2TTF_HARFBUZZ=OFF -DSDL2TTF_SAMPLES=OFF
cmake_lib sdl2_image "$sdl2_image" $IMAGE_COMMON -DSDL2IMAGE_BACKEND_STB=ON
cmake_lib sdl2_mixer "$sdl2_mixer" $MIXER_WAV_ONLY
cmake_lib box2d "$(unpack box2d 'box2d_*.orig.tar.*')" -DBOX2D_BUILD_TESTBED=OFF -DBOX2D_BUILD_UNIT_TESTS=OFF
# ICU: only the common library (case mapping carries its own tables) with the stub data
# library, compiled by a small CMake project of our own instead of ICU's configure, which
# would need a native build of its tools first.
icu=$(unpack icu 'icu_*.orig.tar.*')
cmake_lib icu "$HERE/web/icu" -DICU_SOURCE="$icu/source"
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
