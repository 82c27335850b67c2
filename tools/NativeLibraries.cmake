# The desktop build's SDL2, SDL2_ttf, SDL2_image and SDL2_mixer, as the target PkgConfig::SDL2.
#  - Default: Debian's shared libraries (libsdl2-dev, libsdl2-ttf-dev, libsdl2-image-dev,
#    libsdl2-mixer-dev) through pkg-config, so their security fixes arrive with the system's
#    updates. Configuring never fetches or builds anything.
#  - RAZUVAD_STATIC_SDL=ON (`make release`): static copies built from Debian's pinned source
#    packages by tools/build-libs.sh into RAZUVAD_NATIVE_DEPS/prefix beforehand. The loader
#    then maps a handful of libraries at start instead of the eighty or so Debian's shared
#    ones pull in. Configure only checks they are there.
option(RAZUVAD_STATIC_SDL "link static SDL2 libraries built by tools/build-libs.sh native (make release)" OFF)
if(NOT RAZUVAD_STATIC_SDL)
  pkg_check_modules(SDL2 REQUIRED IMPORTED_TARGET sdl2 SDL2_ttf SDL2_image SDL2_mixer)
  return()
endif()

set(RAZUVAD_NATIVE_DEPS ${CMAKE_SOURCE_DIR}/build/native-deps CACHE PATH
    "where tools/build-libs.sh built the static desktop libraries (the prefix is its prefix/ folder)")
set(native_prefix ${RAZUVAD_NATIVE_DEPS}/prefix)
set(native_libs SDL2_ttf SDL2_image SDL2_mixer SDL2)
foreach(lib ${native_libs})
  if(NOT EXISTS ${native_prefix}/lib/lib${lib}.a)
    message(FATAL_ERROR "no static ${lib} in ${native_prefix}: build it first with `make release` "
                        "(tools/build-libs.sh native ${RAZUVAD_NATIVE_DEPS} JOBS build/lib-src)")
  endif()
endforeach()

# What the static libraries need from the system: freetype and harfbuzz (text), libpng and zlib
# (images), and what SDL itself links (the rest it opens with dlopen when a back-end is used).
pkg_check_modules(NATIVE_SYSTEM REQUIRED IMPORTED_TARGET freetype2 harfbuzz libpng zlib)
find_package(Threads REQUIRED)
add_library(PkgConfig::SDL2 INTERFACE IMPORTED)
target_include_directories(PkgConfig::SDL2 INTERFACE ${native_prefix}/include/SDL2)
foreach(lib ${native_libs})
  target_link_libraries(PkgConfig::SDL2 INTERFACE ${native_prefix}/lib/lib${lib}.a)
endforeach()
target_link_libraries(PkgConfig::SDL2 INTERFACE PkgConfig::NATIVE_SYSTEM Threads::Threads ${CMAKE_DL_LIBS} m rt)
