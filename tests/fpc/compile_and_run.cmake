# SPDX-License-Identifier: GPL-3.0-or-later
# SPDX-FileCopyrightText: 2026 The Quorvel developers

# Writes the program of generated calls, compiles it with Free Pascal in Delphi mode
# against Dialogs and QBoxes, runs it and compares what its calls passed with what was expected.
# -D WRITER=... -D FPC=... -D UNIT_DIR=... -D WORK_DIR=...
file(REMOVE_RECURSE ${WORK_DIR})
file(MAKE_DIRECTORY ${WORK_DIR}/units)

execute_process(COMMAND ${WRITER} ${WORK_DIR}/quorvelcalls.pas ${WORK_DIR}/expected.txt
                RESULT_VARIABLE result)
if(NOT result EQUAL 0)
    message(FATAL_ERROR "writing the program failed: ${result}")
endif()

execute_process(COMMAND ${FPC} -Mdelphi -vewn -Sew -Fu${UNIT_DIR} -FU${WORK_DIR}/units
                        -FE${WORK_DIR} ${WORK_DIR}/quorvelcalls.pas
                RESULT_VARIABLE result OUTPUT_VARIABLE output ERROR_VARIABLE output)
if(NOT result EQUAL 0)
    message(FATAL_ERROR "fpc failed (${result}):\n${output}")
endif()

execute_process(COMMAND ${WORK_DIR}/quorvelcalls OUTPUT_FILE ${WORK_DIR}/actual.txt
                RESULT_VARIABLE result)
if(NOT result EQUAL 0)
    message(FATAL_ERROR "the compiled program failed: ${result}")
endif()

execute_process(COMMAND ${CMAKE_COMMAND} -E compare_files ${WORK_DIR}/expected.txt
                        ${WORK_DIR}/actual.txt RESULT_VARIABLE result)
if(NOT result EQUAL 0)
    message(FATAL_ERROR "the calls passed other values than expected: compare "
                        "${WORK_DIR}/expected.txt and ${WORK_DIR}/actual.txt")
endif()
