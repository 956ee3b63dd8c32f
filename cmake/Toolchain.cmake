# Compiler settings that all targets share.

set(CMAKE_CXX_STANDARD 20)
set(CMAKE_CXX_STANDARD_REQUIRED ON)
set(CMAKE_CXX_EXTENSIONS OFF)
set(CMAKE_CXX_FLAGS_DEBUG "-g1")
set(CMAKE_CXX_FLAGS_RELEASE "-O2 -DNDEBUG")
set(CMAKE_RUNTIME_OUTPUT_DIRECTORY ${PROJECT_BINARY_DIR})

add_compile_options(-Wall -Wextra -Wno-missing-field-initializers)

find_program(CCACHE ccache)
if(CCACHE)
  # These settings let ccache work with precompiled headers, and between checkouts.
  set(CMAKE_CXX_COMPILER_LAUNCHER env CCACHE_BASEDIR=${PROJECT_SOURCE_DIR} CCACHE_NOHASHDIR=1 CCACHE_DEPEND=1
      CCACHE_INODECACHE=1 CCACHE_SLOPPINESS=pch_defines,time_macros,include_file_mtime,include_file_ctime ${CCACHE})
endif()

find_program(MOLD mold)
if(MOLD)
  add_link_options(-fuse-ld=mold)
endif()

# Linked by everything that ships or is tested; the build's own tools go without.
add_library(checks INTERFACE)
if(TWINPATH_CHECKED)
  set(sanitizers -fsanitize=address,undefined,float-cast-overflow -fno-sanitize=vptr -fno-sanitize-recover=all)
  target_compile_options(checks INTERFACE ${sanitizers} -fno-omit-frame-pointer -Werror)
  target_compile_definitions(checks INTERFACE _GLIBCXX_ASSERTIONS)
  target_link_options(checks INTERFACE ${sanitizers})
elseif(TWINPATH_TSAN)
  # Optimised, since a tour under it runs many times slower; the line tables name the places it reports.
  target_compile_options(checks INTERFACE -fsanitize=thread -g1 -fno-omit-frame-pointer)
  target_link_options(checks INTERFACE -fsanitize=thread)
endif()

# Sets `variable` to the C++ sources below the given folders.
function(sources_in variable)
  list(TRANSFORM ARGN APPEND "/*.cpp" OUTPUT_VARIABLE patterns)
  file(GLOB_RECURSE found CONFIGURE_DEPENDS ${patterns})
  set(${variable} ${found} PARENT_SCOPE)
endfunction()

# Precompiles the library headers that nearly every file needs, and any others given.
function(precompile_headers target)
  target_precompile_headers(${target} PRIVATE
    <algorithm> <array> <chrono> <cmath> <coroutine> <deque> <filesystem> <functional> <map> <memory> <optional>
    <random> <set> <span> <string> <unordered_map> <variant> <vector>
    <fmt/core.h> <glm/common.hpp> <glm/geometric.hpp> <glm/vec2.hpp> <glm/vec4.hpp> ${ARGN})
endfunction()
