# The desktop build's SDL2, SDL2_ttf, SDL2_image and SDL2_mixer: static libraries built from
# Debian's source packages by tools/build-libs.sh into RAZUVAD_NATIVE_DEPS/prefix (`make
# native-deps` runs it; a configuration that finds them missing runs it too). Debian's shared
# ones link some eighty libraries the app never uses, which the loader would map at every
# start. Under the names the browser build uses, so the engine's link line is the same.
set(RAZUVAD_NATIVE_DEPS ${CMAKE_SOURCE_DIR}/build/native-deps CACHE PATH
    "where tools/build-libs.sh builds the desktop libraries (the prefix is its prefix/ folder)")
set(native_prefix ${RAZUVAD_NATIVE_DEPS}/prefix)
set(native_libs SDL2_ttf SDL2_image SDL2_mixer SDL2)
foreach(lib ${native_libs})
  string(TOLOWER ${lib} stamp)
  if(NOT EXISTS ${RAZUVAD_NATIVE_DEPS}/stamps/${stamp})
    message(STATUS "building the desktop libraries into ${RAZUVAD_NATIVE_DEPS} (once)")
    cmake_host_system_information(RESULT native_jobs QUERY NUMBER_OF_LOGICAL_CORES)
    execute_process(COMMAND ${CMAKE_SOURCE_DIR}/tools/build-libs.sh native ${RAZUVAD_NATIVE_DEPS}
                            ${native_jobs} ${CMAKE_SOURCE_DIR}/build/lib-src
                    RESULT_VARIABLE native_status)
    if(NOT native_status EQUAL 0)
      message(FATAL_ERROR "tools/build-libs.sh native failed (logs: ${RAZUVAD_NATIVE_DEPS}/lib-build.*.log)")
    endif()
    break()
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
