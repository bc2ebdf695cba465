# SPDX-License-Identifier: GPL-3.0-or-later
# Finds Qt for Windows in the folder scripts/qt-for-windows.sh builds it into, or in
# TILMORA_QT_WINDOWS_PREFIX, and runs the programs under Wine with its DLLs.
set(TILMORA_QT_WINDOWS_PREFIX "" CACHE PATH "Qt for Windows (empty: the folder of scripts/qt-for-windows.sh)")
if(TILMORA_QT_WINDOWS_PREFIX)
    set(qt_prefix ${TILMORA_QT_WINDOWS_PREFIX})
else()
    execute_process(COMMAND ${PROJECT_SOURCE_DIR}/scripts/qt-for-windows.sh --print-prefix
                    OUTPUT_VARIABLE qt_prefix OUTPUT_STRIP_TRAILING_WHITESPACE COMMAND_ERROR_IS_FATAL ANY)
endif()
if(NOT EXISTS ${qt_prefix}/lib/cmake/Qt6/Qt6Config.cmake)
    message(FATAL_ERROR "No Qt for Windows in ${qt_prefix}: build it with scripts/qt-for-windows.sh")
endif()
set(TILMORA_QT_WINDOWS ${qt_prefix})
# Qt's target files lie below the cross root; its tools (moc, rcc, uic) are the build machine's.
list(APPEND CMAKE_FIND_ROOT_PATH ${qt_prefix})
set(QT_HOST_PATH /usr)
set(QT_HOST_PATH_CMAKE_DIR /usr/lib/x86_64-linux-gnu/cmake)
set(CMAKE_CROSSCOMPILING_EMULATOR ${PROJECT_SOURCE_DIR}/tests/support/wine-gui-run.sh ${qt_prefix}/bin)
