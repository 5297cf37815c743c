# SPDX-License-Identifier: GPL-3.0-or-later
# SPDX-FileCopyrightText: 2026 The Quorvel developers

# Finds QScintilla built for Qt 6 (Debian's libqscintilla2-qt6-dev ships no CMake package).
#
# Result: the imported target QScintilla::QScintilla, and the variables QScintilla_FOUND,
# QScintilla_INCLUDE_DIR and QScintilla_LIBRARY.

find_package(Qt6 REQUIRED COMPONENTS Widgets)

# Debian keeps Qt 6's headers in a folder of the library architecture
# (/usr/include/<architecture>/qt6), which CMake knows once the compiler is.
get_target_property(_qsci_qt_includes Qt6::Core INTERFACE_INCLUDE_DIRECTORIES)
set(_qsci_suffixes qt6)
if(CMAKE_LIBRARY_ARCHITECTURE)
    list(APPEND _qsci_suffixes ${CMAKE_LIBRARY_ARCHITECTURE}/qt6)
endif()
find_path(QScintilla_INCLUDE_DIR
    NAMES Qsci/qsciscintilla.h
    HINTS ${_qsci_qt_includes}
    PATH_SUFFIXES ${_qsci_suffixes})
find_library(QScintilla_LIBRARY NAMES qscintilla2_qt6 qscintilla2-qt6)
unset(_qsci_qt_includes)
unset(_qsci_suffixes)

include(FindPackageHandleStandardArgs)
find_package_handle_standard_args(QScintilla
    REQUIRED_VARS QScintilla_LIBRARY QScintilla_INCLUDE_DIR)
mark_as_advanced(QScintilla_INCLUDE_DIR QScintilla_LIBRARY)

if(QScintilla_FOUND AND NOT TARGET QScintilla::QScintilla)
    add_library(QScintilla::QScintilla UNKNOWN IMPORTED)
    set_target_properties(QScintilla::QScintilla PROPERTIES
        IMPORTED_LOCATION "${QScintilla_LIBRARY}"
        INTERFACE_INCLUDE_DIRECTORIES "${QScintilla_INCLUDE_DIR}"
        INTERFACE_LINK_LIBRARIES Qt6::Widgets)
    if(WIN32)
        # Its headers import the DLL's classes, their static data too, where this is defined.
        set_property(TARGET QScintilla::QScintilla PROPERTY INTERFACE_COMPILE_DEFINITIONS QSCINTILLA_DLL)
    endif()
endif()
