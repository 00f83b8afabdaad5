# GLM and fmt are for everyone; every other library stays inside the platform's source files.

find_package(PkgConfig REQUIRED)
find_package(fmt REQUIRED)
find_package(glm REQUIRED)

add_library(common_libraries INTERFACE)
target_link_libraries(common_libraries INTERFACE fmt::fmt glm::glm)

pkg_check_modules(THIRD_PARTY REQUIRED
    box2d bullet egl freetype2 glesv2 harfbuzz openal pugixml sdl2 sqlite3 stb tinygltf)
# The web client opens libcurl at its first request, so only its headers are needed here.
pkg_check_modules(WEB_CLIENT REQUIRED libcurl)

# Their compiler flags are left out: an extra macro would rule out the precompiled header.
add_library(third_party INTERFACE)
target_include_directories(third_party SYSTEM INTERFACE ${THIRD_PARTY_INCLUDE_DIRS} ${WEB_CLIENT_INCLUDE_DIRS})
target_link_libraries(third_party INTERFACE ${THIRD_PARTY_LINK_LIBRARIES} ${CMAKE_DL_LIBS})

# These lie on the compiler's own search path, so the layers above the platform are given stand-ins that refuse.
set(REFUSED_HEADERS_DIR ${PROJECT_BINARY_DIR}/include/refused)
foreach(header AL/al.h AL/alc.h EGL/egl.h GLES3/gl3.h SDL2/SDL.h box2d/box2d.h curl/curl.h harfbuzz/hb.h pugixml.hpp
               sqlite3.h stb/stb_image.h stb/stb_image_write.h stb/stb_vorbis.h tiny_gltf.h)
    file(CONFIGURE OUTPUT ${REFUSED_HEADERS_DIR}/${header}
         CONTENT "#error \"${header} belongs in the platform's source files\"\n")
endforeach()
