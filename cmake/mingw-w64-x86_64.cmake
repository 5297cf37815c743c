# SPDX-License-Identifier: GPL-3.0-or-later
# SPDX-FileCopyrightText: 2026 The Quorvel developers

# Cross-builds for 64-bit Windows with Debian's MinGW-w64 compilers, the POSIX-threads
# variant (std::thread and std::mutex need it). scripts/build-windows uses it for Qt,
# QScintilla and Quorvel alike; QUORVEL_WINDOWS_PREFIX names the folder that holds the
# Windows builds of Qt and QScintilla, searched before the compiler's own.

set(CMAKE_SYSTEM_NAME Windows)
set(CMAKE_SYSTEM_PROCESSOR x86_64)

set(_mingw x86_64-w64-mingw32)
set(CMAKE_C_COMPILER ${_mingw}-gcc-posix)
set(CMAKE_CXX_COMPILER ${_mingw}-g++-posix)
set(CMAKE_RC_COMPILER ${_mingw}-windres)
set(CMAKE_AR ${_mingw}-gcc-ar-posix CACHE FILEPATH "")
set(CMAKE_RANLIB ${_mingw}-gcc-ranlib-posix CACHE FILEPATH "")

# Passed on to try_compile projects, which read the toolchain file afresh.
list(APPEND CMAKE_TRY_COMPILE_PLATFORM_VARIABLES QUORVEL_WINDOWS_PREFIX)
set(CMAKE_FIND_ROOT_PATH /usr/${_mingw})
if(QUORVEL_WINDOWS_PREFIX)
    list(PREPEND CMAKE_FIND_ROOT_PATH ${QUORVEL_WINDOWS_PREFIX})
endif()
# Programs run on the build machine; libraries, headers and packages are the target's.
set(CMAKE_FIND_ROOT_PATH_MODE_PROGRAM NEVER)
set(CMAKE_FIND_ROOT_PATH_MODE_LIBRARY ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_INCLUDE ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_PACKAGE ONLY)
unset(_mingw)
