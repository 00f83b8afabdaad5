# Language, warnings, and what keeps the build quick.

set(CMAKE_CXX_STANDARD 20)
set(CMAKE_CXX_STANDARD_REQUIRED ON)
set(CMAKE_CXX_EXTENSIONS OFF)
set(CMAKE_EXPORT_COMPILE_COMMANDS ON)

# Characters and floating point behave the same on every processor.
add_compile_options(-fsigned-char -ffp-contract=off)

# Definition structs are filled with designated initialisers that leave the other fields at their defaults.
add_compile_options(-Wall -Wextra -Werror -Wno-missing-field-initializers)
if(CMAKE_CXX_COMPILER_ID STREQUAL "GNU")
    # g++ 12 reports overlapping copies inside std::string that cannot happen.
    add_compile_options(-Wshadow=local -Wno-restrict)
endif()

set(CORVELLA_SANITIZERS "" CACHE STRING "Sanitizers to build with, as -fsanitize takes them")
if(CORVELLA_SANITIZERS)
    add_compile_options(-fsanitize=${CORVELLA_SANITIZERS} -fno-sanitize-recover=all -fno-omit-frame-pointer)
    # An index can be wrong and still lie within memory that the container owns.
    add_compile_definitions(_GLIBCXX_ASSERTIONS)
    # The instrumentation misleads the compiler's flow analysis.
    add_compile_options(-Wno-maybe-uninitialized)
    add_link_options(-fsanitize=${CORVELLA_SANITIZERS})
endif()

find_program(CCACHE ccache)
if(CCACHE)
    # Relative paths let several checkouts share one cache; the sloppiness admits precompiled headers.
    set(CMAKE_CXX_COMPILER_LAUNCHER
        env CCACHE_BASEDIR=${PROJECT_SOURCE_DIR} CCACHE_NOHASHDIR=1 CCACHE_DEPEND=1 CCACHE_INODECACHE=1
        CCACHE_SLOPPINESS=pch_defines,time_macros,include_file_mtime,include_file_ctime ${CCACHE})
endif()

find_program(MOLD mold)
if(MOLD)
    add_link_options(-fuse-ld=mold)
endif()

set(COMMON_HEADERS
    <algorithm> <array> <chrono> <cmath> <coroutine> <cstdint> <filesystem> <functional> <map> <memory> <optional>
    <set> <span> <stdexcept> <string> <string_view> <unordered_map> <unordered_set> <utility> <variant> <vector>
    <fmt/format.h> <glm/glm.hpp> <glm/gtc/quaternion.hpp>)

# Sources count on these headers. Without precompiled headers, as clang-tidy wants, they are included by force.
if(CMAKE_DISABLE_PRECOMPILE_HEADERS)
    list(TRANSFORM COMMON_HEADERS PREPEND "#include " OUTPUT_VARIABLE includes)
    list(JOIN includes "\n" includes)
    file(CONFIGURE OUTPUT ${PROJECT_BINARY_DIR}/common_headers.h CONTENT "${includes}\n")
    add_compile_options(-include ${PROJECT_BINARY_DIR}/common_headers.h)
endif()

# A target that only compiles HEADERS, for others to reuse.
function(add_precompiled_header name)
    cmake_parse_arguments(PARSE_ARGV 1 arg "" "" "HEADERS;USES")
    file(CONFIGURE OUTPUT ${PROJECT_BINARY_DIR}/empty.cpp CONTENT "")
    add_library(${name} OBJECT ${PROJECT_BINARY_DIR}/empty.cpp)
    target_link_libraries(${name} PRIVATE ${arg_USES})
    target_precompile_headers(${name} PRIVATE ${arg_HEADERS})
endfunction()
