# SPDX-License-Identifier: GPL-3.0-or-later
# `translation_template`: collects every text the user can see into a Qt
# translation template, build/<preset>/translations/tilmora.ts, with Qt's lupdate
# (Debian: qt6-l10n-tools), as the start of a new language's file.
find_program(TILMORA_LUPDATE lupdate
    HINTS ${QT6_INSTALL_PREFIX}/${QT6_INSTALL_BINS} /usr/lib/qt6/bin
    NO_DEFAULT_PATH)
if(NOT TILMORA_LUPDATE)
    set(TILMORA_LUPDATE ${CMAKE_COMMAND} -E false)
    message(STATUS "Qt's lupdate not found: translation_template will fail (install qt6-l10n-tools)")
endif()
set(TILMORA_TRANSLATION_TEMPLATE ${PROJECT_BINARY_DIR}/translations/tilmora.ts)
add_custom_target(translation_template
    COMMAND ${CMAKE_COMMAND} -E make_directory ${PROJECT_BINARY_DIR}/translations
    COMMAND ${TILMORA_LUPDATE} -silent -no-obsolete -locations relative
        ${PROJECT_SOURCE_DIR}/src -ts ${TILMORA_TRANSLATION_TEMPLATE}
    COMMENT "Collecting the texts to translate into ${TILMORA_TRANSLATION_TEMPLATE}"
    VERBATIM)
