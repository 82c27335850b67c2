# The browser build of the app: razuvad.js + razuvad.wasm + razuvad.data (the catalogue and
# the fonts made by tools/build-assets.py, at the paths the app reads them from) and
# razuvad-flags.data (the flag pictures, fetched by the page after the first frame) next to
# the page files, in the build folder. Staged by tools/web/stage-data.sh.
set(RAZUVAD_WEB_SITE ${CMAKE_BINARY_DIR}/site CACHE PATH "folder of the finished site")
set(web_out ${RAZUVAD_WEB_SITE})
set(web_stage ${CMAKE_BINARY_DIR}/data-stage)
file(GLOB web_catalogue CONFIGURE_DEPENDS ${CMAKE_SOURCE_DIR}/assets/catalogue/*)
add_custom_command(OUTPUT ${web_stage}/stamp
                   COMMAND ${CMAKE_SOURCE_DIR}/tools/web/stage-data.sh ${CMAKE_SOURCE_DIR} ${web_stage}
                           ${RAZUVAD_BUILT_ASSETS}
                   DEPENDS ${web_catalogue} ${CMAKE_SOURCE_DIR}/tools/web/stage-data.sh
                           ${CMAKE_SOURCE_DIR}/tools/web/pack-files.py
                           ${RAZUVAD_BUILT_ASSETS}/stamp)
add_custom_target(web_data DEPENDS ${web_stage}/stamp)
add_dependencies(web_data razuvad_assets)  # made first, so only that target runs their command
add_dependencies(razuvad web_data)
set_target_properties(razuvad PROPERTIES RUNTIME_OUTPUT_DIRECTORY ${web_out} SUFFIX .js)
# SDL draws with OpenGL ES 2, which is WebGL 1 (the page makes that context): WebGL 2's calls
# are left out of razuvad.js. Its renderer needs no WebGL extension, and enabling every one the
# browser has took some 35 ms of the page's start on a software GPU: none is enabled.
target_link_options(razuvad PRIVATE
  -sALLOW_MEMORY_GROWTH=1 -sINITIAL_MEMORY=67108864 -sMAX_WEBGL_VERSION=1
  -sGL_SUPPORT_AUTOMATIC_ENABLE_EXTENSIONS=0 -sGL_SUPPORT_SIMPLE_ENABLE_EXTENSIONS=0
  -sFORCE_FILESYSTEM=1 -lidbfs.js -sEXIT_RUNTIME=0
  # what SDL's own JavaScript calls (a port build of SDL would add these itself)
  -sDEFAULT_LIBRARY_FUNCS_TO_INCLUDE=@${CMAKE_SOURCE_DIR}/tools/web/sdl-js-functions.json
  "-sEXPORTED_FUNCTIONS=_main,_razuvad_run,_razuvad_back,_razuvad_text,_razuvad_text_key,_razuvad_text_closed,_razuvad_files_arrived"
  "-sEXPORTED_RUNTIME_METHODS=ccall,UTF8ToString,FS,addRunDependency,removeRunDependency"
  --preload-file ${web_stage}/files@/)
set_property(TARGET razuvad APPEND PROPERTY LINK_DEPENDS ${web_stage}/stamp)
file(GLOB web_page CONFIGURE_DEPENDS ${CMAKE_SOURCE_DIR}/tools/web/page/*)
# The page files are copied after each link: a changed page file links again, so it is copied.
set_property(TARGET razuvad APPEND PROPERTY LINK_DEPENDS ${web_page})
add_custom_command(TARGET razuvad POST_BUILD
                   COMMAND ${CMAKE_COMMAND} -E copy ${web_stage}/razuvad-flags.data ${web_out}/
                   COMMAND ${CMAKE_SOURCE_DIR}/tools/web/finish-site.sh ${CMAKE_SOURCE_DIR}/tools/web/page ${web_out}
                   VERBATIM)
# The pixel loops (pictures painted by code, scaled or rasterised) are compiled for speed: at
# -Oz their per-pixel helpers stay calls, and the first frame paints a background and a wheel.
set(web_pixel_sources
    src/shell/BackgroundPictures.cpp src/wheel/default/DefaultWheelPicture.cpp
    src/catalogue/CrestPainter.cpp src/catalogue/FlagPainter.cpp src/catalogue/Supersampler.cpp
    src/wheel/custom/SlicePicturePainter.cpp src/platform/draw/internal/PictureScaler.cpp
    src/platform/text/TextRaster.cpp src/catalogue/Catalogue.cpp
    src/platform/core/Image.cpp)
list(TRANSFORM web_pixel_sources PREPEND ${CMAKE_SOURCE_DIR}/)
set_source_files_properties(${web_pixel_sources} PROPERTIES COMPILE_OPTIONS -O2)
