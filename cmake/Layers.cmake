# The game's layers, and the programs made of them.

add_precompiled_header(common_header HEADERS ${COMMON_HEADERS} USES common_libraries)

# A static library of every source file in FOLDERS under ROOT, main.cpp and the folders of EXCEPT aside.
#
# ROOT itself is on no include path. Each layer has an include root of its own that holds links to its folders only,
# so an include that goes against the direction of USES is simply not found.
function(add_layer name)
    cmake_parse_arguments(PARSE_ARGV 1 arg "" "ROOT" "FOLDERS;EXCEPT;USES")
    set(include_root ${PROJECT_BINARY_DIR}/include/${name})
    add_library(${name} STATIC ${PROJECT_BINARY_DIR}/empty.cpp)
    foreach(folder ${arg_FOLDERS})
        set(source_dir ${PROJECT_SOURCE_DIR}/${arg_ROOT}/${folder})
        file(GLOB_RECURSE sources CONFIGURE_DEPENDS ${source_dir}/*.cpp)
        list(REMOVE_ITEM sources ${source_dir}/main.cpp)
        foreach(other ${arg_EXCEPT})
            list(FILTER sources EXCLUDE REGEX "^${PROJECT_SOURCE_DIR}/${arg_ROOT}/${other}/")
        endforeach()
        target_sources(${name} PRIVATE ${sources})

        cmake_path(GET folder PARENT_PATH parent)
        file(MAKE_DIRECTORY ${include_root}/${parent})
        file(CREATE_LINK ${source_dir} ${include_root}/${folder} SYMBOLIC)
    endforeach()
    target_include_directories(${name} PUBLIC ${include_root})
    if(arg_USES)
        target_include_directories(${name} PRIVATE ${REFUSED_HEADERS_DIR})
    endif()
    target_link_libraries(${name} PUBLIC common_libraries ${arg_USES})
    target_precompile_headers(${name} REUSE_FROM common_header)
endfunction()

# An executable that runs the game, and so needs its assets.
function(add_program name main layer)
    add_executable(${name} ${main})
    target_link_libraries(${name} PRIVATE ${layer})
    target_precompile_headers(${name} REUSE_FROM common_header)
    add_dependencies(${name} content)
endfunction()
