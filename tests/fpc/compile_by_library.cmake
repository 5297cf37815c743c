# SPDX-License-Identifier: GPL-3.0-or-later
# SPDX-FileCopyrightText: 2026 The Quorvel developers

# Each form of MessageDlg's family that quorvel-gen writes, compiled by Free Pascal against
# the Dialogs unit as Lazarus declares it (lazarus-forms/dialogs.pas): the forms Lazarus has must
# compile, the forms of Delphi alone must not.
# -D GEN=... -D FPC=... -D UNIT_DIR=... -D WORK_DIR=...
file(REMOVE_RECURSE ${WORK_DIR})
file(MAKE_DIRECTORY ${WORK_DIR}/units)

# NAME|LIBRARY|quorvel-gen's arguments, separated by blanks
set(forms
    "plain|lazarus|-m Hi"
    "caption|lazarus|-m Hi --caption Title --default-button ok"
    "pos|lazarus|-m Hi --function pos --x 10 --y Top"
    "poshelp|lazarus|-m Hi --function poshelp --x -1 --y -1 --help-file a.chm"
    "posdefault|delphi|-m Hi --function pos --x 1 --y 2 --default-button ok"
    "task|delphi|-m Hi --function task --caption Title"
    "taskpos|delphi|-m Hi --function taskpos --x 1 --y 2"
    "captions|delphi|-m Hi --default-button ok --custom-caption Fine")
foreach(form IN LISTS forms)
    string(REPLACE "|" ";" parts "${form}")
    string(REPLACE " " ";" parts "${parts}")
    list(GET parts 0 name)
    list(GET parts 1 library)
    list(SUBLIST parts 2 -1 args)
    execute_process(COMMAND ${GEN} -s message ${args} OUTPUT_VARIABLE call
                    ERROR_VARIABLE error RESULT_VARIABLE result)
    if(NOT result EQUAL 0)
        message(FATAL_ERROR "quorvel-gen failed for ${name} (${args}): ${result}: ${error}")
    endif()
    file(WRITE ${WORK_DIR}/${name}.pas
         "program Form;\n{$mode delphi}{$H+}\nuses Dialogs;\nvar Top: Integer = 0;\nbegin\n"
         "${call}\nend.\n")
    execute_process(COMMAND ${FPC} -Mdelphi -vewn -Sew -Fu${UNIT_DIR}/lazarus-forms
                            -FU${WORK_DIR}/units -FE${WORK_DIR} ${WORK_DIR}/${name}.pas
                    RESULT_VARIABLE result OUTPUT_VARIABLE output ERROR_VARIABLE output)
    if(library STREQUAL "lazarus" AND NOT result EQUAL 0)
        message(FATAL_ERROR "${name}, a form Lazarus has, does not compile:\n${call}\n${output}")
    elseif(library STREQUAL "delphi" AND result EQUAL 0)
        message(FATAL_ERROR "${name}, a form of Delphi alone, compiles against Lazarus's "
                            "declarations:\n${call}")
    endif()
endforeach()
