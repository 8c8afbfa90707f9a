# Stages assets/ where the programs look for it: in share/furrow/assets beside bin/, as in an installed game.
# Icons are drawn from SVG, sounds are made by their sox scripts, and everything else is copied.

set(staged_assets_folder ${PROJECT_BINARY_DIR}/share/furrow/assets)
set(staged_assets "")
find_program(RSVG_CONVERT rsvg-convert REQUIRED)

# Makes `name` below the staged folder from `source`; in the command, <in> and <out> stand for the two files.
macro(tavo_stage_asset source name)
    set(staged ${staged_assets_folder}/${name})
    set(command ${ARGN})
    list(TRANSFORM command REPLACE "<in>" ${source})
    list(TRANSFORM command REPLACE "<out>" ${staged})
    cmake_path(GET staged PARENT_PATH staged_parent)
    file(MAKE_DIRECTORY ${staged_parent})
    add_custom_command(OUTPUT ${staged} COMMAND ${command} DEPENDS ${source} COMMENT "Staging ${name}" VERBATIM)
    list(APPEND staged_assets ${staged})
endmacro()

file(GLOB_RECURSE asset_names CONFIGURE_DEPENDS RELATIVE ${PROJECT_SOURCE_DIR}/assets ${PROJECT_SOURCE_DIR}/assets/*)
foreach(name IN LISTS asset_names)
    set(source ${PROJECT_SOURCE_DIR}/assets/${name})
    if(name MATCHES "^(.*)\\.svg$")
        tavo_stage_asset(${source} ${CMAKE_MATCH_1}.png ${RSVG_CONVERT} <in> -o <out>)
    elseif(name MATCHES "^(.*)\\.sox$")
        tavo_stage_asset(${source} ${CMAKE_MATCH_1}.wav bash -euo pipefail <in> <out>)
    else()
        tavo_stage_asset(${source} ${name} cp <in> <out>)
    endif()
endforeach()

# The fonts come from the system's packages.
foreach(font Quicksand-Medium Quicksand-Bold DroidSansFallbackFull)
    find_file(TAVO_FONT_${font} ${font}.ttf REQUIRED PATHS /usr/share/fonts /usr/local/share/fonts
              PATH_SUFFIXES truetype/quicksand truetype/droid TTF)
    tavo_stage_asset(${TAVO_FONT_${font}} Font/${font}.ttf cp <in> <out>)
endforeach()

# What no longer has a source must not linger, or a stale file would hide a broken reference.
file(GLOB_RECURSE stale_assets ${staged_assets_folder}/*)
list(REMOVE_ITEM stale_assets ${staged_assets})
if(stale_assets)
    file(REMOVE ${stale_assets})
endif()

add_custom_target(furrow_assets ALL DEPENDS ${staged_assets})
