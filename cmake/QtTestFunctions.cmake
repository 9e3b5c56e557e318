# Writes the test functions of a Qt Test program, one a line, to OUTPUT.
# cmake -D PROGRAM=<program> -D OUTPUT=<file> -P QtTestFunctions.cmake

set(ENV{QT_QPA_PLATFORM} offscreen)
execute_process(COMMAND "${PROGRAM}" -functions
    OUTPUT_VARIABLE listing
    ERROR_VARIABLE errors
    RESULT_VARIABLE result
    TIMEOUT 60)
if(NOT result EQUAL 0)
    message(FATAL_ERROR "${PROGRAM} -functions failed (${result}):\n${listing}${errors}")
endif()

string(REGEX MATCHALL "[A-Za-z_][A-Za-z0-9_]*\\(\\)" calls "${listing}")
set(functions "")
foreach(call IN LISTS calls)
    string(REPLACE "()" "" function "${call}")
    string(APPEND functions "${function}\n")
endforeach()
if(functions STREQUAL "")
    message(FATAL_ERROR "${PROGRAM} lists no test functions:\n${listing}")
endif()
file(WRITE "${OUTPUT}" "${functions}")
