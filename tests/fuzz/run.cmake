# SPDX-License-Identifier: GPL-3.0-or-later
# SPDX-FileCopyrightText: 2026 The Quorvel developers

# Runs a fuzz target under ctest: from the committed seeds alone, the inputs that earlier
# runs found removed first, so that the same build and seed try the same inputs each time.
# The run passes when the target tried all of its inputs and found no fault; one that the
# time limit stopped first fails, with how many of them it tried, since it tested less.
# -D FUZZER=<target> -D WORK=<folder for new inputs> -D SEEDS=<committed seeds>
# -D RUNS=<inputs to try> -D SECONDS=<time limit> -D ARGS=<the target's other options, a list>
foreach(variable FUZZER WORK SEEDS RUNS SECONDS)
    if(NOT DEFINED ${variable})
        message(FATAL_ERROR "run.cmake needs -D ${variable}=...")
    endif()
endforeach()
get_filename_component(name ${FUZZER} NAME)
file(REMOVE_RECURSE ${WORK})
file(MAKE_DIRECTORY ${WORK})
# libFuzzer reports on standard error, ending with "Done <inputs> runs in <s> second(s)".
execute_process(COMMAND ${FUZZER} -runs=${RUNS} -max_total_time=${SECONDS} ${ARGS} ${WORK}
                        ${SEEDS}
                RESULT_VARIABLE result
                ERROR_VARIABLE report ECHO_ERROR_VARIABLE)
if(NOT result EQUAL 0)
    message(FATAL_ERROR "${name} failed: ${result}")
endif()
string(REGEX MATCHALL "(^|\n)Done [0-9]+ runs in " done "${report}")
list(LENGTH done count)
if(NOT count EQUAL 1)
    message(FATAL_ERROR "${name}: its report does not say how many inputs it tried")
endif()
string(REGEX REPLACE ".*Done ([0-9]+) runs.*" "\\1" ran "${done}")
if(ran LESS RUNS)
    message(FATAL_ERROR "${name}: ${ran} of ${RUNS} inputs ran before the ${SECONDS} s limit")
endif()
message(STATUS "${name}: all ${RUNS} inputs ran")
