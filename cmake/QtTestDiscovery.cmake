# Qt Test programs, one CTest entry per test function, as gtest_discover_tests does for
# GoogleTest: a failing function does not hide the others, the functions of one program run in
# parallel, and a function that calls QSKIP shows as skipped.
#
# muraline_discover_qt_tests(<target> PROPERTIES <name> <value> ...)
# After each link the program lists its functions (-functions) into a file; CTest reads the file
# and adds "<target>.<function>", which runs the program with that one function.

set(MURALINE_QT_TEST_LISTER "${CMAKE_CURRENT_LIST_DIR}/QtTestFunctions.cmake")

function(muraline_discover_qt_tests target)
    cmake_parse_arguments(ARG "" "" "PROPERTIES" ${ARGN})
    set(base "${CMAKE_CURRENT_BINARY_DIR}/${target}")
    set(list_file "${base}_functions.txt")
    add_custom_command(TARGET ${target} POST_BUILD
        BYPRODUCTS "${list_file}"
        COMMAND "${CMAKE_COMMAND}" -D "PROGRAM=$<TARGET_FILE:${target}>" -D "OUTPUT=${list_file}"
                -P "${MURALINE_QT_TEST_LISTER}"
        VERBATIM)

    set(properties "")
    foreach(item IN LISTS ARG_PROPERTIES)
        string(APPEND properties " [==[${item}]==]")
    endforeach()
    file(GENERATE OUTPUT "${base}_include.cmake" CONTENT
"if(EXISTS \"${list_file}\")
  file(STRINGS \"${list_file}\" functions)
  foreach(function IN LISTS functions)
    add_test(\"${target}.\${function}\" \"$<TARGET_FILE:${target}>\" \${function})
    set_tests_properties(\"${target}.\${function}\" PROPERTIES${properties}
      SKIP_REGULAR_EXPRESSION [==[SKIP   :]==])
  endforeach()
else()
  add_test(${target}_NOT_BUILT ${target}_NOT_BUILT)
endif()
")
    set_property(DIRECTORY APPEND PROPERTY TEST_INCLUDE_FILES "${base}_include.cmake")
endfunction()
