# SPDX-License-Identifier: GPL-3.0-or-later
# SPDX-FileCopyrightText: 2026 The Quorvel developers

# run.cmake on a target given far more inputs than its one second holds: the run must fail
# and say how many of them ran.
# -D FUZZER=<target> -D WORK=<folder for new inputs> -D SEEDS=<committed seeds>
set(runs 1000000000)
execute_process(COMMAND ${CMAKE_COMMAND} -D FUZZER=${FUZZER} -D WORK=${WORK} -D SEEDS=${SEEDS}
                        -D RUNS=${runs} -D SECONDS=1 -D ARGS=-seed=1
                        -P ${CMAKE_CURRENT_LIST_DIR}/run.cmake
                RESULT_VARIABLE result
                OUTPUT_VARIABLE output ERROR_VARIABLE output)
get_filename_component(name ${FUZZER} NAME)
set(expected "${name}: [0-9]+ of ${runs} inputs ran before the 1 s limit")
if(result EQUAL 0 OR NOT output MATCHES "${expected}")
    message(FATAL_ERROR "A run stopped by its time limit ended with ${result}, without "
                        "\"${expected}\":\n${output}")
endif()
message(STATUS "A run stopped by its time limit fails: ${CMAKE_MATCH_0}")
