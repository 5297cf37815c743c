# SPDX-License-Identifier: GPL-3.0-or-later
# SPDX-FileCopyrightText: 2026 The Quorvel developers

# Writes the program of QuestionDlg calls, compiles it with Free Pascal against the
# Lazarus-like Dialogs (lazarus/dialogs.pas), runs it and compares what its calls passed with
# what was expected; the same program against the Delphi-only Dialogs (dialogs.pas) must not
# compile, for want of QuestionDlg: it is Lazarus's alone.
# -D WRITER=... -D FPC=... -D UNIT_DIR=... -D WORK_DIR=...
file(REMOVE_RECURSE ${WORK_DIR})
file(MAKE_DIRECTORY ${WORK_DIR}/units ${WORK_DIR}/delphi)

execute_process(COMMAND ${WRITER} ${WORK_DIR}/quorvelquestions.pas ${WORK_DIR}/expected.txt
                RESULT_VARIABLE result)
if(NOT result EQUAL 0)
    message(FATAL_ERROR "writing the program failed: ${result}")
endif()

execute_process(COMMAND ${FPC} -vewn -Sew -Fu${UNIT_DIR}/lazarus -FU${WORK_DIR}/units
                        -FE${WORK_DIR} ${WORK_DIR}/quorvelquestions.pas
                RESULT_VARIABLE result OUTPUT_VARIABLE output ERROR_VARIABLE output)
if(NOT result EQUAL 0)
    message(FATAL_ERROR "fpc failed (${result}):\n${output}")
endif()

execute_process(COMMAND ${WORK_DIR}/quorvelquestions OUTPUT_FILE ${WORK_DIR}/actual.txt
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

execute_process(COMMAND ${FPC} -vewn -Fu${UNIT_DIR} -FU${WORK_DIR}/delphi -FE${WORK_DIR}/delphi
                        ${WORK_DIR}/quorvelquestions.pas
                RESULT_VARIABLE result OUTPUT_VARIABLE output ERROR_VARIABLE output)
if(result EQUAL 0 OR NOT output MATCHES "Identifier not found \"QuestionDlg\"")
    message(FATAL_ERROR "the Delphi-only Dialogs took QuestionDlg (${result}):\n${output}")
endif()
