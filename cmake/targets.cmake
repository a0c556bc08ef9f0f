# velto_sources(TARGET FOLDER...): adds every source below the folders, except those of a folder named
# `module`, which is a library that the program loads as it runs (velto_module). The sources of one folder
# are compiled together, which is several times faster than one by one.
function(velto_sources target)
  set_target_properties(${target} PROPERTIES UNITY_BUILD ON UNITY_BUILD_MODE GROUP)
  foreach(folder ${ARGN})
    file(GLOB_RECURSE sources CONFIGURE_DEPENDS ${folder}/*.cpp)
    list(FILTER sources EXCLUDE REGEX "/module/")
    foreach(source ${sources})
      cmake_path(NORMAL_PATH source)
      cmake_path(GET source PARENT_PATH group)
      cmake_path(RELATIVE_PATH group BASE_DIRECTORY ${PROJECT_SOURCE_DIR})
      string(MAKE_C_IDENTIFIER ${group} group)
      target_sources(${target} PRIVATE ${source})
      set_source_files_properties(${source} PROPERTIES UNITY_GROUP ${group})
    endforeach()
  endforeach()
endfunction()

# velto_module(NAME FOLDER SOURCE...): libvelto-NAME.so beside the programs, made of FOLDER/module and the
# SOURCEs it shares with the program that loads it. It must need nothing of that program.
function(velto_module name folder)
  add_library(velto_${name} MODULE)
  file(GLOB_RECURSE sources CONFIGURE_DEPENDS ${folder}/module/*.cpp)
  target_sources(velto_${name} PRIVATE ${sources} ${ARGN})
  set_target_properties(velto_${name} PROPERTIES OUTPUT_NAME velto-${name} LIBRARY_OUTPUT_DIRECTORY ${PROJECT_BINARY_DIR})
  target_include_directories(velto_${name} PRIVATE src)
  if(NOT VELTO_FUZZ)  # whose sanitizers' runtime only the program holds
    target_link_options(velto_${name} PRIVATE -Wl,--no-undefined)
  endif()
endfunction()

# velto_library(NAME): the library velto_NAME, made of src/NAME.
function(velto_library name)
  add_library(velto_${name} STATIC)
  velto_sources(velto_${name} src/${name})
endfunction()

# velto_link_game(TARGET): links the whole game, with the components that no code names but scenes do.
function(velto_link_game target)
  target_link_libraries(${target} PRIVATE velto_game)
  list(JOIN game_libraries "," whole)
  set_target_properties(${target} PROPERTIES LINK_LIBRARY_OVERRIDE "WHOLE_ARCHIVE,${whole}" ENABLE_EXPORTS ON)
  add_dependencies(${target} velto_assets)
endfunction()

# velto_generator(NAME [LINK LIBRARY...] ARGS ARG... [DEPENDS FILE...] COMMENT TEXT): the tool velto-NAME, made of
# the current folder, which the build runs with ARGS whenever it or what it DEPENDS on changes; what it makes
# is part of velto_assets. A build that copies a plain build's assets (VELTO_ASSETS_FROM) makes neither.
function(velto_generator name)
  cmake_parse_arguments(PARSE_ARGV 1 tool "" "COMMENT" "LINK;ARGS;DEPENDS")
  if(VELTO_ASSETS_FROM)
    return()
  endif()
  add_executable(velto-${name})
  velto_sources(velto-${name} .)
  if(tool_LINK)
    target_link_libraries(velto-${name} PRIVATE ${tool_LINK})
  endif()
  add_custom_command(OUTPUT ${name}.stamp
                     COMMAND ${CMAKE_COMMAND} -E env ASAN_OPTIONS=detect_leaks=0 $<TARGET_FILE:velto-${name}> ${tool_ARGS}
                     COMMAND ${CMAKE_COMMAND} -E touch ${name}.stamp
                     DEPENDS velto-${name} ${tool_DEPENDS}
                     COMMENT "${tool_COMMENT}")
  add_custom_target(velto_${name}_output DEPENDS ${name}.stamp)
  add_dependencies(velto_assets velto_${name}_output)
endfunction()

# velto_build_info(TARGET): tells the program its version and where its assets are.
function(velto_build_info target)
  configure_file(${PROJECT_SOURCE_DIR}/cmake/build_info.cpp.in build_info.cpp @ONLY)
  target_sources(${target} PRIVATE ${CMAKE_CURRENT_BINARY_DIR}/build_info.cpp)
endfunction()
