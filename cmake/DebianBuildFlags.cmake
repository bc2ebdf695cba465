# SPDX-License-Identifier: GPL-3.0-or-later
# Debian's hardening flags for the package build: stack protector, fortify, relro and bindnow,
# from dpkg-buildflags as Debian's own packages take them. Bindnow is off by default in
# Debian 12, hence hardening=+all. PIE is the compiler's default there.
option(TILMORA_DEBIAN_BUILDFLAGS "Add the flags of dpkg-buildflags with all hardening on" OFF)
if(NOT TILMORA_DEBIAN_BUILDFLAGS)
    return()
endif()

find_program(TILMORA_DPKG_BUILDFLAGS dpkg-buildflags REQUIRED)
function(tilmora_dpkg_buildflags flag out)
    execute_process(
        COMMAND ${CMAKE_COMMAND} -E env DEB_BUILD_MAINT_OPTIONS=hardening=+all ${TILMORA_DPKG_BUILDFLAGS} --get ${flag}
        WORKING_DIRECTORY ${PROJECT_SOURCE_DIR}
        OUTPUT_VARIABLE value OUTPUT_STRIP_TRAILING_WHITESPACE COMMAND_ERROR_IS_FATAL ANY)
    set(${out} "${value}" PARENT_SCOPE)
endfunction()
tilmora_dpkg_buildflags(CPPFLAGS cppflags)
tilmora_dpkg_buildflags(CXXFLAGS cxxflags)
tilmora_dpkg_buildflags(LDFLAGS ldflags)
# Before the build type's flags, so that Release keeps its optimisation level.
string(APPEND CMAKE_CXX_FLAGS " ${cppflags} ${cxxflags}")
string(APPEND CMAKE_EXE_LINKER_FLAGS " ${ldflags}")
string(APPEND CMAKE_SHARED_LINKER_FLAGS " ${ldflags}")
