option(VELTO_WERROR "Treat warnings as errors" OFF)
set(VELTO_SANITIZE "" CACHE STRING "Sanitizers to build with, such as address,undefined")
set(VELTO_OPTIMIZE "-O2" CACHE STRING "Optimisation flags of a build without sanitizers")
option(VELTO_FUZZ "Build only the fuzzers of tests/fuzz, with clang, instrumented for libFuzzer" OFF)

set(CMAKE_CXX_STANDARD 20)
set(CMAKE_CXX_STANDARD_REQUIRED ON)
set(CMAKE_CXX_EXTENSIONS OFF)
set(CMAKE_EXPORT_COMPILE_COMMANDS ON)
set(CMAKE_RUNTIME_OUTPUT_DIRECTORY ${PROJECT_BINARY_DIR})

# No fused multiply-add, so that a run takes the same time on every processor. The warnings that are
# switched off fire inside the standard library of g++ 12, or on designated initialisers.
add_compile_options(-ffp-contract=off -Wall -Wextra -Wno-missing-field-initializers -Wno-restrict
                    -Wno-maybe-uninitialized -Wno-array-bounds -Wno-stringop-overflow -Wno-stringop-overread
                    -Wno-subobject-linkage)
add_compile_options(-fmacro-prefix-map=${PROJECT_SOURCE_DIR}/=)
if(VELTO_WERROR)
  add_compile_options(-Werror)
endif()

if(VELTO_SANITIZE)
  add_compile_options(-Og -g1 -fsanitize=${VELTO_SANITIZE} -fno-sanitize-recover=all -fno-omit-frame-pointer)
  add_compile_definitions(_GLIBCXX_ASSERTIONS)
  add_link_options(-fsanitize=${VELTO_SANITIZE})
else()
  separate_arguments(optimize UNIX_COMMAND "${VELTO_OPTIMIZE}")
  add_compile_options(${optimize})
endif()

if(VELTO_FUZZ)
  if(NOT CMAKE_CXX_COMPILER_ID STREQUAL "Clang")
    message(FATAL_ERROR "The fuzzers need clang: configure with -DCMAKE_CXX_COMPILER=clang++-16")
  endif()
  add_compile_options(-g1 -fsanitize=fuzzer-no-link,address,undefined -fno-sanitize-recover=all
                      -Wno-unknown-warning-option)
  add_link_options(-fsanitize=address,undefined)
endif()

add_link_options(-Wl,--as-needed)
find_program(CCACHE ccache)
if(CCACHE)
  set(CMAKE_CXX_COMPILER_LAUNCHER ${CCACHE})
endif()
find_program(MOLD mold)
if(MOLD)
  add_link_options(-fuse-ld=mold)
endif()
