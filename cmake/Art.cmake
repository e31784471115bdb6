# Bakes the interface font and every picture under assets/art into baked/.
find_program(RSVG_CONVERT rsvg-convert REQUIRED)
find_file(INTERFACE_FONT Dosis-ExtraBold.otf PATHS /usr/share/fonts/opentype/dosis /usr/share/fonts/dosis REQUIRED
    DOC "Dosis ExtraBold, from the package fonts-dosis")
pkg_check_modules(Stb REQUIRED IMPORTED_TARGET stb)

add_executable(bake_art tools/bake_art/main.cpp tools/bake_art/FontBaker.cpp tools/bake_art/SheetBaker.cpp)
target_link_libraries(bake_art PRIVATE fmt::fmt PkgConfig::Stb)
target_compile_options(bake_art PRIVATE -O2)

set(baked_dir ${CMAKE_BINARY_DIR}/baked)
set(art_dir ${CMAKE_SOURCE_DIR}/assets/art)

add_custom_command(OUTPUT ${baked_dir}/font.txt ${baked_dir}/font.png
    COMMAND bake_art font ${INTERFACE_FONT} ${baked_dir}
    DEPENDS bake_art ${INTERFACE_FONT}
    COMMENT "Baking the font" VERBATIM)

file(GLOB_RECURSE drawings CONFIGURE_DEPENDS RELATIVE ${art_dir} ${art_dir}/*.svg)
foreach(drawing IN LISTS drawings)
    cmake_path(REPLACE_EXTENSION drawing LAST_ONLY png OUTPUT_VARIABLE picture)
    add_custom_command(OUTPUT ${baked_dir}/art/${picture}
        COMMAND ${CMAKE_COMMAND} -DRSVG_CONVERT=${RSVG_CONVERT} -DSVG=${art_dir}/${drawing} -DPNG=${baked_dir}/art/${picture}
            -P ${CMAKE_SOURCE_DIR}/cmake/DrawPicture.cmake
        DEPENDS ${art_dir}/${drawing}
        COMMENT "Drawing ${drawing}" VERBATIM)
    list(APPEND pictures ${baked_dir}/art/${picture})
endforeach()

# Rewritten only when the list changes, so that removing a picture packs the sheets again too.
file(CONFIGURE OUTPUT ${CMAKE_BINARY_DIR}/drawings.txt CONTENT "${drawings}")
add_custom_command(OUTPUT ${baked_dir}/sprites.txt
    COMMAND bake_art sheets ${art_dir} ${baked_dir}
    DEPENDS bake_art ${pictures} ${CMAKE_BINARY_DIR}/drawings.txt
    COMMENT "Packing the sprite sheets" VERBATIM)

add_custom_target(art DEPENDS ${baked_dir}/font.txt ${baked_dir}/sprites.txt)
add_dependencies(baked art)
