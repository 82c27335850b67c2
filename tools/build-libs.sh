#!/bin/sh
# The libraries built from Debian's source packages, each pinned to an exact version in
# tools/web/versions. A package is fetched once into SOURCES with a private apt set-up (the
# system's own apt configuration is left alone), checked against the pinned checksum of its
# .dsc and the .dsc's checksums of every file, and unpacked with dpkg-source, so Debian's
# patches are applied. Each library leaves a stamp in OUT/stamps naming the version and the
# options it was built with; a second run only checks, a change of either builds it again.
# Usage: build-libs.sh native|web OUT JOBS SOURCES
#  - native: SDL2 (its X11, Wayland, ALSA and PulseAudio back-ends loaded with dlopen only when
#    used), SDL2_ttf (the system's freetype and harfbuzz), SDL2_image (PNG with the system's
#    libpng, and SVG) and SDL2_mixer (WAV only), static and position-independent, with the host
#    compiler into OUT/prefix. Only `make release` uses them; other desktop builds link
#    Debian's shared libraries.
#  - web: SDL2, freetype, SDL2_ttf, SDL2_image (stb backend), SDL2_mixer (PCM only) and Box2D,
#    static, with Emscripten into OUT/prefix (`make web`). No ICU: in the page the browser's own
#    does the case mapping (src/platform/text/TextCase.cpp).
# SOURCES holds the source packages and their unpacked trees (SOURCES/tree); both builds share
# it, and a copy of it from another clone lets a machine without network build.
set -eu
TARGET=$1
OUT=$(mkdir -p "$2" && cd "$2" && pwd)
JOBS=${3:-2}
SRC=$(mkdir -p "$4" && cd "$4" && pwd)
HERE=$(cd "$(dirname "$0")" && pwd)
VERSIONS=$HERE/web/versions
PREFIX=$OUT/prefix
mkdir -p "$PREFIX" "$OUT/stamps"
case $TARGET in
native)
    PACKAGES="libsdl2 libsdl2-ttf libsdl2-image libsdl2-mixer"
    CMAKE="cmake"
    set -- -DCMAKE_POSITION_INDEPENDENT_CODE=ON -DCMAKE_INSTALL_LIBDIR=lib ;;
web)
    PACKAGES="libsdl2 freetype libsdl2-ttf libsdl2-image libsdl2-mixer box2d"
    . "$HERE/web/emenv.sh"
    CMAKE="emcmake cmake"
    # Compiled for size: every byte of these is downloaded by a phone's first visit.
    set -- -DCMAKE_FIND_ROOT_PATH="$PREFIX" -DCMAKE_BUILD_TYPE=MinSizeRel ;;
*)
    echo "usage: build-libs.sh native|web OUT JOBS SOURCES" >&2
    exit 2 ;;
esac

fail() { echo "build-libs: $*" >&2; exit 1; }
# pinned PKG FIELD: the pinned version (2) or .dsc checksum (3) of a source package
pinned() {
    v=$(awk -v p="$1" -v f="$2" '$1 == p { print $f }' "$VERSIONS")
    [ -n "$v" ] || fail "$1 is not pinned in tools/web/versions"
    echo "$v"
}
# dsc PKG: the path of the pinned version's .dsc (file names carry no epoch)
dsc() { v=$(pinned "$1" 2); echo "$SRC/${1}_${v#*:}.dsc"; }
sha256() { sha256sum <"$1" | cut -d' ' -f1; }
# intact PKG: the .dsc is the pinned one and every file it lists is there with its size and
# SHA-256
intact() {
    d=$(dsc "$1")
    [ -f "$d" ] && [ "$(sha256 "$d")" = "$(pinned "$1" 3)" ] || return 1
    sed -n '/^Checksums-Sha256:/,/^[^ ]/{/^ /p}' "$d" | {
        n=0
        while read -r sum size name; do
            f=$SRC/$name
            [ -f "$f" ] && [ "$(stat -c %s "$f")" = "$size" ] && [ "$(sha256 "$f")" = "$sum" ] || exit 1
            n=$((n + 1))
        done
        [ $n -gt 0 ]
    }
}

# ---- sources: apt-get source through a private deb-src list, only the packages not yet there --
case $TARGET in
web) needs="the browser build needs it once" ;;
*) needs="the static desktop build (make release) needs it once" ;;
esac
OFFLINE="$needs; copy build/lib-src from another clone to build offline"
fetch() {
    missing=""
    for p in $PACKAGES; do
        intact "$p" || missing="$missing $p=$(pinned "$p" 2)"
    done
    [ -n "$missing" ] || return 0
    echo "$TARGET libraries: fetching$missing"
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
    log=$SRC/fetch.log
    # apt-get update reports an unreachable archive only as a warning on some versions: the
    # lists it leaves tell.
    if ! apt-get $opts -q update >"$log" 2>&1 || grep -qE '^(W|E): (Failed to fetch|Some index files failed)' "$log"; then
        grep -E '^(W|E):' "$log" | head -5 >&2
        fail "cannot reach Debian's source archive: $OFFLINE"
    fi
    # shellcheck disable=SC2086
    if ! (cd "$SRC" && apt-get $opts -q source --download-only $missing) >>"$log" 2>&1; then
        grep -E '^(W|E):' "$log" | tail -5 >&2
        if grep -qE "Failed to fetch|Could not (resolve|connect)|Temporary failure" "$log"; then
            fail "cannot reach Debian's source archive: $OFFLINE"
        fi
        fail "Debian's source archive does not have the versions pinned in tools/web/versions:$missing (log: $log)"
    fi
    for p in $PACKAGES; do
        intact "$p" || fail "$p $(pinned "$p" 2): the fetched files do not match tools/web/versions and the .dsc's checksums ($(dsc "$p"))"
    done
}
# unpack PKG: the pinned version's tree with Debian's patches applied, unpacked once into
# SRC/tree/PKG-VERSION; prints its path
unpack() {
    v=$(pinned "$1" 2)
    tree=$SRC/tree/$1-${v#*:}
    if [ ! -d "$tree" ]; then
        mkdir -p "$SRC/tree"
        rm -rf "$tree.tmp"
        dpkg-source -q --no-copy -x "$(dsc "$1")" "$tree.tmp" >"$SRC/tree/$1.log" 2>&1 ||
            { cat "$SRC/tree/$1.log" >&2; fail "dpkg-source could not unpack $1 $v"; }
        mv "$tree.tmp" "$tree"
    fi
    echo "$tree"
}

# cmake_lib PKG SOURCE ARGS...: configure, build and install one CMake project (Release,
# static; the browser's for size) from the unpacked source package PKG with the target's compiler
# and its common options
COMMON="$*"
cmake_lib() {
    name=$1 src=$2
    shift 2
    # The stamp holds the pinned version and the options it was built with: a change of
    # either builds it again.
    want="$name $(pinned "$name" 2) | $COMMON $*"
    [ -f "$OUT/stamps/$name" ] && [ "$(cat "$OUT/stamps/$name")" = "$want" ] && return 0
    echo "$TARGET libraries: building $name $(pinned "$name" 2)"
    log=$OUT/lib-build.$name.log
    rm -rf "$OUT/lib-build/$name" "$OUT/stamps/$name"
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
IMAGE_PNG_SVG_ONLY="-DSDL2IMAGE_BMP=OFF -DSDL2IMAGE_GIF=OFF -DSDL2IMAGE_LBM=OFF -DSDL2IMAGE_PCX=OFF
    -DSDL2IMAGE_PNM=OFF -DSDL2IMAGE_QOI=OFF -DSDL2IMAGE_TGA=OFF -DSDL2IMAGE_XCF=OFF -DSDL2IMAGE_XPM=OFF
    -DSDL2IMAGE_XV=OFF"

fetch
sdl2=$(unpack libsdl2)
sdl2_ttf=$(unpack libsdl2-ttf)
sdl2_image=$(unpack libsdl2-image)
sdl2_mixer=$(unpack libsdl2-mixer)
if [ "$TARGET" = native ]; then
    # SDL's own defaults load every window-system and sound back-end with dlopen; the ones
    # the app has no use for (sound servers other than ALSA and PulseAudio, game controllers)
    # are left out, so the result does not depend on which headers a machine happens to have.
    # D-Bus too (IBus and Fcitx input methods, screen-saver inhibition through the session
    # bus): SDL would open libdbus and seven libraries below it at every start of a subsystem
    # and connect to the session bus; X11's input method and screen-saver extension remain.
    cmake_lib libsdl2 "$sdl2" -DSDL_SHARED=OFF -DSDL_STATIC=ON -DSDL_STATIC_PIC=ON -DSDL_TEST=OFF \
        -DSDL_RPATH=OFF -DSDL_HIDAPI=OFF -DSDL_JACK=OFF -DSDL_PIPEWIRE=OFF -DSDL_SNDIO=OFF -DSDL_ESD=OFF \
        -DSDL_ARTS=OFF -DSDL_NAS=OFF -DSDL_OSS=OFF -DSDL_FUSIONSOUND=OFF -DSDL_DIRECTFB=OFF -DSDL_DBUS=OFF \
        -DSDL_IBUS=OFF
    cmake_lib libsdl2-ttf "$sdl2_ttf" -DSDL2TTF_VENDORED=OFF -DSDL2TTF_HARFBUZZ=ON -DSDL2TTF_SAMPLES=OFF
    cmake_lib libsdl2-image "$sdl2_image" $IMAGE_COMMON -DSDL2IMAGE_BACKEND_STB=OFF $IMAGE_PNG_SVG_ONLY
    cmake_lib libsdl2-mixer "$sdl2_mixer" $MIXER_WAV_ONLY
else
    # No game controllers, haptics, sensors or battery state in the page: those subsystems
    # (and the controller database they carry) are left out. SDL's own text conversion (the
    # Unicode forms, ASCII and Latin-1) instead of the C library's iconv, whose tables of
    # legacy character sets would be about 100 KB of the download. Nor the surface code the
    # page never runs: YUV pictures, run-length-encoded surfaces, the generated blitters for
    # every scaled, tinted or blended copy between surfaces, the blending and sub-byte blitters,
    # the tuned copies between packed pixel formats (the app reads decoded pictures and drawn
    # text itself; any other conversion takes SDL's generic copy) and the software renderer
    # (the page draws with WebGL, and says so where there is none): about 320 KB of the module.
    # Palette pictures keep their own blitter.
    cmake_lib libsdl2 "$sdl2" -DSDL_SHARED=OFF -DSDL_STATIC=ON -DSDL_TEST=OFF -DSDL_JOYSTICK=OFF \
        -DSDL_HAPTIC=OFF -DSDL_HIDAPI=OFF -DSDL_SENSOR=OFF -DSDL_POWER=OFF -DSDL_SYSTEM_ICONV=OFF \
        "-DCMAKE_C_FLAGS=-DSDL_HAVE_YUV=0 -DSDL_HAVE_RLE=0 -DSDL_HAVE_BLIT_AUTO=0 -DSDL_HAVE_BLIT_A=0 -DSDL_HAVE_BLIT_0=0 -DSDL_HAVE_BLIT_N=0 -DSDL_VIDEO_RENDER_SW=0"
    # FreeType with the module list of tools/web/freetype (TrueType only; its file's checksum
    # is part of the stamp).
    cmake_lib freetype "$(unpack freetype)" -DFT_DISABLE_HARFBUZZ=ON \
        -DFT_DISABLE_BZIP2=ON -DFT_DISABLE_PNG=ON -DFT_DISABLE_BROTLI=ON -DFT_DISABLE_ZLIB=ON \
        "-DCMAKE_C_FLAGS=-imacros $HERE/web/freetype/modules.h -I$HERE/web/freetype" \
        -DRAZUVAD_FT_MODULES="$(sha256 "$HERE/web/freetype/razuvad/ftmodule.h")" \
        -DRAZUVAD_FT_OPTIONS="$(sha256 "$HERE/web/freetype/razuvad/ftoption.h")"
    cmake_lib libsdl2-ttf "$sdl2_ttf" -DSDL2TTF_VENDORED=OFF -DSDL2TTF_HARFBUZZ=OFF -DSDL2TTF_SAMPLES=OFF
    # PNG only: the page has no SVG file to read.
    cmake_lib libsdl2-image "$sdl2_image" $IMAGE_COMMON -DSDL2IMAGE_BACKEND_STB=ON $IMAGE_PNG_SVG_ONLY -DSDL2IMAGE_SVG=OFF
    cmake_lib libsdl2-mixer "$sdl2_mixer" $MIXER_WAV_ONLY
    cmake_lib box2d "$(unpack box2d)" -DBOX2D_BUILD_TESTBED=OFF -DBOX2D_BUILD_UNIT_TESTS=OFF
    # nlohmann-json is header-only: the system's copy, next to the other headers.
    if [ ! -f "$PREFIX/include/nlohmann/json.hpp" ]; then
        json=$(find /usr/include -path '*nlohmann/json.hpp' | head -1)
        [ -n "$json" ] || fail "nlohmann/json.hpp not found (nlohmann-json3-dev)"
        mkdir -p "$PREFIX/include"
        cp -r "$(dirname "$json")" "$PREFIX/include/"
    fi
fi
# What the prefix was built from: the pinned source packages.
for p in $PACKAGES; do echo "$p $(pinned "$p" 2)"; done >"$PREFIX/versions.txt"
