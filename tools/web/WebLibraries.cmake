# The browser build's libraries, under the names the desktop build finds them by, so the
# engine's link line is the same for both. They come from RAZUVAD_WEB_PREFIX, where
# tools/build-libs.sh installs them (`make web` runs it first).
set(RAZUVAD_WEB_PREFIX "" CACHE PATH "prefix of the libraries built for the browser")
if(NOT EXISTS "${RAZUVAD_WEB_PREFIX}/lib/libSDL2.a")
  message(FATAL_ERROR "no browser libraries in '${RAZUVAD_WEB_PREFIX}': run `make web`")
endif()
set(web_lib ${RAZUVAD_WEB_PREFIX}/lib)
set(web_inc ${RAZUVAD_WEB_PREFIX}/include)
add_library(PkgConfig::SDL2 INTERFACE IMPORTED)
target_include_directories(PkgConfig::SDL2 INTERFACE ${web_inc}/SDL2 ${web_inc})
target_link_libraries(PkgConfig::SDL2 INTERFACE ${web_lib}/libSDL2_ttf.a ${web_lib}/libfreetype.a
                      ${web_lib}/libSDL2_image.a ${web_lib}/libSDL2_mixer.a ${web_lib}/libSDL2.a)
# No ICU in the page: the browser's own lower-cases and decomposes text (TextCase).
add_library(PkgConfig::ICU INTERFACE IMPORTED)
add_library(box2d::box2d INTERFACE IMPORTED)
target_include_directories(box2d::box2d INTERFACE ${web_inc})
target_link_libraries(box2d::box2d INTERFACE ${web_lib}/libbox2d.a)
add_library(nlohmann_json::nlohmann_json INTERFACE IMPORTED)
target_include_directories(nlohmann_json::nlohmann_json INTERFACE ${web_inc})
add_library(Threads::Threads INTERFACE IMPORTED)
# Compiled for size: every byte of the module is downloaded by a phone's first visit.
set(CMAKE_C_FLAGS_RELEASE "-Oz -DNDEBUG")
set(CMAKE_CXX_FLAGS_RELEASE "-Oz -DNDEBUG")
# The app's own code is optimised across files when linked (the libraries above are not): what
# no path reaches goes, and small helpers are inlined across files. In one alternating run of
# first visits it made the module 13 KB smaller gzip-sized and the first frame 40 ms sooner.
add_compile_options(-flto)
add_link_options(-flto)
# Exceptions are caught (the catalogue and settings readers report malformed files that way),
# as WebAssembly's own exceptions: JavaScript-based ones route every call that may throw
# through a JavaScript wrapper, which makes the module larger and the calls slower.
add_compile_options(-fwasm-exceptions)
add_link_options(-fwasm-exceptions)
set(RAZUVAD_ASSET_DIR /assets)
set(RAZUVAD_BUILT_ASSET_DIR /assets/built)  # the small flags and fonts, in the data package
# SDL_ttf is built here without a shaper, so the fonts' layout tables are never read.
set(RAZUVAD_ASSET_OPTIONS --without-layout)
# Emscripten's C++ library (LLVM 14) has coroutines only as <experimental/coroutine>:
# tools/web/include/coroutine gives them their standard names.
include_directories(BEFORE SYSTEM ${CMAKE_SOURCE_DIR}/tools/web/include)
add_compile_options(-Wno-deprecated-experimental-coroutine)
# EM_ASM blocks name their arguments $0, $1, ...
add_compile_options(-Wno-dollar-in-identifier-extension)
