# SPDX-License-Identifier: GPL-3.0-or-later
# Compiler flags as libraries that each target links, so that a target can leave one out:
# the popup helper is built without sanitizers (see src/popup).

# The project's warnings; CMAKE_COMPILE_WARNING_AS_ERROR makes them errors. The list is also
# handed to the fuzz target, which clang builds outside CMake's targets.
set(TILMORA_WARNING_OPTIONS -Wall -Wextra -Wpedantic -Wshadow -Wconversion -Wno-sign-conversion)
add_library(tilmora_warnings INTERFACE)
target_compile_options(tilmora_warnings INTERFACE ${TILMORA_WARNING_OPTIONS})
# GCC 12 reports false -Wrestrict overlaps inside std::string when optimising (GCC bug 105651).
if(CMAKE_CXX_COMPILER_ID STREQUAL "GNU" AND CMAKE_CXX_COMPILER_VERSION VERSION_LESS 13)
    target_compile_options(tilmora_warnings INTERFACE -Wno-restrict)
endif()

# AddressSanitizer and UndefinedBehaviorSanitizer, stopping at the first undefined behaviour.
add_library(tilmora_sanitizers INTERFACE)
target_compile_options(tilmora_sanitizers INTERFACE
    -fsanitize=address,undefined -fno-sanitize-recover=undefined -fno-omit-frame-pointer)
target_link_options(tilmora_sanitizers INTERFACE -fsanitize=address,undefined)

# What the project's own targets build with: the warnings, and the sanitizers in a build
# configured with TILMORA_SANITIZE. Libraries link it PUBLIC, since whatever links a
# sanitized library must itself be linked with the sanitizers' run-time.
add_library(tilmora_checks INTERFACE)
target_link_libraries(tilmora_checks INTERFACE tilmora_warnings)
if(TILMORA_SANITIZE)
    target_link_libraries(tilmora_checks INTERFACE tilmora_sanitizers)
endif()
