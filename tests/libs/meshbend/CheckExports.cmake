# Fails unless the library's dynamic symbol table defines exactly the names of its C interface.
execute_process(COMMAND ${NM} -D --defined-only ${LIBRARY}
                OUTPUT_VARIABLE listing RESULT_VARIABLE result)
if(NOT result EQUAL 0)
    message(FATAL_ERROR "nm failed on ${LIBRARY}")
endif()
string(REGEX MATCHALL "[^\n]+" lines "${listing}")
set(names "")
foreach(line IN LISTS lines)
    string(REGEX REPLACE "^.* " "" name "${line}")
    list(APPEND names ${name})
endforeach()
list(SORT names)
set(expected
    cfg_data_dll col_display_dll create_grid define_bottom_gamma define_left_gamma
    define_right_gamma define_top_gamma delete_grid grid_rec_dll input_h input_w map_data_dll
    map_size_dll on_keyboard on_mouse remapping_b remapping_g remapping_r row_display_dll
    select_valid_dll)
list(SORT expected)
if(NOT names STREQUAL expected)
    message(FATAL_ERROR "exported: ${names}\nexpected: ${expected}")
endif()
