# Turns assets/ into what the game reads. The script runs with every build and works out for itself what is stale.

# The system's interpreter, which sees the Python modules that packages.txt installs (the font cutter's among them).
set(Python3_EXECUTABLE /usr/bin/python3)
find_package(Python3 3.11 REQUIRED COMPONENTS Interpreter)
pkg_check_modules(PACKER REQUIRED IMPORTED_TARGET pugixml stb)

add_executable(atlas-packer tools/content/atlas_packer.cpp src/platform/storage/page_codec.cpp)
target_include_directories(atlas-packer PRIVATE src)
target_link_libraries(atlas-packer PRIVATE fmt::fmt PkgConfig::PACKER)

add_custom_target(content ALL
    COMMAND Python3::Interpreter -B ${PROJECT_SOURCE_DIR}/tools/content/build.py
            --assets ${PROJECT_SOURCE_DIR}/assets --build ${PROJECT_BINARY_DIR} --packer $<TARGET_FILE:atlas-packer>
    COMMENT "Building assets"
    VERBATIM)
