# Builds the layer probe (a game source that includes SDL) and passes only when the build
# fails because SDL's header cannot be found, so a probe broken for any other reason (a typo,
# a missing target) does not pass for a held layer. The compiler speaks English (LC_ALL=C) so
# its message can be matched. Run with -DBUILD_DIR=<build tree>.
execute_process(COMMAND ${CMAKE_COMMAND} -E env LC_ALL=C ${CMAKE_COMMAND} --build ${BUILD_DIR} --target layer_probe
                RESULT_VARIABLE status OUTPUT_VARIABLE out ERROR_VARIABLE err)
if(status EQUAL 0)
  message(FATAL_ERROR "a game source that includes <SDL.h> compiled: the engine leaks SDL's include path")
endif()
if(NOT "${out}${err}" MATCHES "SDL\\.h: No such file or directory")
  message(FATAL_ERROR "the layer probe failed for another reason than a missing SDL.h:\n${out}${err}")
endif()
message(STATUS "game code cannot include SDL")
