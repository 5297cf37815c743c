# SPDX-License-Identifier: GPL-3.0-or-later
# SPDX-FileCopyrightText: 2026 The Quorvel developers

# What a program built for Windows carries besides its code: the manifest
# (data/windows/program.manifest), whose UTF-8 code page makes the command line and the
# C runtime's strings UTF-8 as elsewhere. Nothing on other systems.

if(WIN32)
    enable_language(RC)
    # The manifest as resource 1 of type 24 (RT_MANIFEST), which Windows reads at start.
    set(QUORVEL_WINDOWS_RESOURCES ${PROJECT_BINARY_DIR}/windows/program.rc)
    file(CONFIGURE OUTPUT ${QUORVEL_WINDOWS_RESOURCES}
         CONTENT "1 24 \"${PROJECT_SOURCE_DIR}/data/windows/program.manifest\"\n")
endif()

# quorvel_windows_program(TARGET): TARGET, a program, gets the Windows resources.
function(quorvel_windows_program target)
    if(WIN32)
        target_sources(${target} PRIVATE ${QUORVEL_WINDOWS_RESOURCES})
    endif()
endfunction()
