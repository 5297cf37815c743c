# SPDX-License-Identifier: GPL-3.0-or-later
# SPDX-FileCopyrightText: 2026 The Quorvel developers

# Runs a fuzz target under ctest: from the committed seeds alone, the inputs that earlier
# runs found removed first, so that the same build and seed try the same inputs each time.
# -D FUZZER=<target> -D WORK=<folder for new inputs> -D SEEDS=<committed seeds>
# -D ARGS=<the target's options, a list>
file(REMOVE_RECURSE ${WORK})
file(MAKE_DIRECTORY ${WORK})
execute_process(COMMAND ${FUZZER} ${ARGS} ${WORK} ${SEEDS} RESULT_VARIABLE result)
if(NOT result EQUAL 0)
    message(FATAL_ERROR "${FUZZER} failed: ${result}")
endif()
