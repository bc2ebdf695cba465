# SPDX-License-Identifier: GPL-3.0-or-later
# Where an installed Tilmora keeps its helper program and its data, relative to the folder of
# the program itself, so that the program finds them under whatever prefix it was installed to.
# Code reaches them through the header of the interface library tilmora_install_layout.
file(RELATIVE_PATH TILMORA_HELPER_DIR_FROM_BIN
     ${CMAKE_INSTALL_FULL_BINDIR} ${CMAKE_INSTALL_FULL_LIBEXECDIR}/tilmora)
file(RELATIVE_PATH TILMORA_DATA_DIR_FROM_BIN
     ${CMAKE_INSTALL_FULL_BINDIR} ${CMAKE_INSTALL_FULL_DATADIR}/tilmora)
file(RELATIVE_PATH TILMORA_DATA_DIR_FROM_HELPER
     ${CMAKE_INSTALL_FULL_LIBEXECDIR}/tilmora ${CMAKE_INSTALL_FULL_DATADIR}/tilmora)

# The desktop entry, the icons and the AppStream metainfo all go by this one id; the program
# names it too, so that desktops match its windows to the entry.
set(TILMORA_APP_ID "io.github.tilmora.Tilmora" CACHE STRING "Reverse-DNS application id of the desktop entry and metainfo")

configure_file(${CMAKE_CURRENT_LIST_DIR}/InstallLayout.h.in
               ${PROJECT_BINARY_DIR}/include/generated/InstallLayout.h @ONLY)
add_library(tilmora_install_layout INTERFACE)
target_include_directories(tilmora_install_layout INTERFACE ${PROJECT_BINARY_DIR}/include)
