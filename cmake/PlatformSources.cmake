# SPDX-License-Identifier: GPL-3.0-or-later
# One rule for platform files: for each NAME, `target` gets this platform's file of it from the
# current folder: NAME_linux.cpp on Linux where there is one, else NAME_posix.cpp on any POSIX
# system, and NAME_win32.cpp on Windows. A NAME with no file for this platform stops the
# configure, naming the files it looked for.
function(tilmora_platform_sources target)
    set(suffixes "")
    if(CMAKE_SYSTEM_NAME STREQUAL "Linux")
        list(APPEND suffixes _linux)
    endif()
    if(UNIX)
        list(APPEND suffixes _posix)
    endif()
    if(WIN32)
        list(APPEND suffixes _win32)
    endif()
    foreach(name IN LISTS ARGN)
        set(found "")
        set(looked "")
        foreach(suffix IN LISTS suffixes)
            list(APPEND looked ${name}${suffix}.cpp)
            if(EXISTS ${CMAKE_CURRENT_SOURCE_DIR}/${name}${suffix}.cpp)
                set(found ${name}${suffix}.cpp)
                break()
            endif()
        endforeach()
        if(NOT found)
            list(JOIN looked " or " looked)
            message(FATAL_ERROR
                "${target} has no ${name} for ${CMAKE_SYSTEM_NAME} in ${CMAKE_CURRENT_SOURCE_DIR}; "
                "looked for: ${looked}")
        endif()
        target_sources(${target} PRIVATE ${found})
    endforeach()
endfunction()
