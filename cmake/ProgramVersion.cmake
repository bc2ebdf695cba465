# SPDX-License-Identifier: GPL-3.0-or-later
# The version stands only in project(). It shows in two captions, in `tilmora --version` and in
# the Windows manifest, and scripts find the main window by its title: code gets the captions
# from the generated ProgramVersion.h, scripts that ctest runs from TILMORA_TITLE_ENVIRONMENT,
# other scripts by sourcing window-titles.sh of the build folder.
set(TILMORA_MAIN_WINDOW_TITLE "${PROJECT_NAME} v${PROJECT_VERSION}")
set(TILMORA_VERSION_LINE "${PROJECT_NAME} ${PROJECT_VERSION}")
# Windows takes four numbers in a manifest's version: the missing ones are 0.
set(version_parts "")
foreach(part MAJOR MINOR PATCH TWEAK)
    if("${PROJECT_VERSION_${part}}" STREQUAL "")
        list(APPEND version_parts 0)
    else()
        list(APPEND version_parts ${PROJECT_VERSION_${part}})
    endif()
endforeach()
list(JOIN version_parts . TILMORA_FOUR_PART_VERSION)

configure_file(${CMAKE_CURRENT_LIST_DIR}/ProgramVersion.h.in
               ${PROJECT_BINARY_DIR}/include/generated/ProgramVersion.h @ONLY)
add_library(tilmora_program_version INTERFACE)
target_include_directories(tilmora_program_version INTERFACE ${PROJECT_BINARY_DIR}/include)

set(TILMORA_TITLE_ENVIRONMENT "TILMORA_MAIN_WINDOW_TITLE=${TILMORA_MAIN_WINDOW_TITLE}")
file(CONFIGURE OUTPUT ${PROJECT_BINARY_DIR}/window-titles.sh
     CONTENT "export TILMORA_MAIN_WINDOW_TITLE='@TILMORA_MAIN_WINDOW_TITLE@'\n" @ONLY)
