if(NOT CMAKE_CXX_COMPILER_ID STREQUAL "Clang" OR CMAKE_CXX_COMPILER_VERSION VERSION_LESS 19)
    message(FATAL_ERROR
        "Lumenfold needs clang 19 or later: g++ 12 miscompiles coroutines (a lambda or an aggregate temporary inside a "
        "co_await is destroyed twice). Use ./run.sh, or cmake --preset release.")
endif()

set(CMAKE_CXX_STANDARD 20)
set(CMAKE_CXX_STANDARD_REQUIRED ON)
set(CMAKE_CXX_EXTENSIONS OFF)
set(CMAKE_EXPORT_COMPILE_COMMANDS ON)

# No fused multiply-add: the same seed must give the same game on every processor and in every build.
add_compile_options(-Wall -Wextra -Werror -Wno-missing-field-initializers -ffp-contract=off -gline-tables-only)
# Clang takes the standard library's own stable_sort for a use of a deprecated function.
add_compile_options(-Wno-deprecated-declarations)
add_link_options(-fuse-ld=mold)

# Paths are made relative to the checkout, so that several checkouts share one cache. The cache keeps its check of
# headers changed while a unit compiles: without it, a file saved during a build files the old object under the new
# text, and every later build of that text, a clean one too, links the old code.
find_program(CCACHE ccache)
if(CCACHE)
    set(CMAKE_CXX_COMPILER_LAUNCHER env CCACHE_BASEDIR=${CMAKE_SOURCE_DIR} CCACHE_NOHASHDIR=1 CCACHE_DEPEND=1 ${CCACHE})
endif()
