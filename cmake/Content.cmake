# Turns assets/ into what the game reads. The script runs with every build and works out for itself what is stale.

find_package(Python3 3.11 REQUIRED COMPONENTS Interpreter)

add_custom_target(content ALL
    COMMAND ${CMAKE_COMMAND} -E copy_directory ${PROJECT_SOURCE_DIR}/assets ${PROJECT_BINARY_DIR}/assets
    COMMENT "Building assets"
    VERBATIM)
