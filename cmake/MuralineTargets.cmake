# Compiler settings shared by every target, and the helpers that register tests.

function(muraline_set_warnings target)
    target_compile_options(${target} PRIVATE
        -Wall -Wextra -Wpedantic -Wshadow -Wnon-virtual-dtor -Wcast-align -Woverloaded-virtual
        -Wformat=2 -Wimplicit-fallthrough)
    if(MURALINE_WERROR)
        target_compile_options(${target} PRIVATE -Werror)
    endif()
endfunction()

if(MURALINE_FUZZ)
    # Every object is instrumented for coverage so the fuzzers see into the libraries they call.
    add_compile_options(-fsanitize=fuzzer-no-link,address,undefined -fno-omit-frame-pointer)
    add_link_options(-fsanitize=address,undefined)
endif()

if(MURALINE_SANITIZE)
    add_compile_options(-fsanitize=address,undefined -fno-omit-frame-pointer
                        -fno-sanitize-recover=undefined)
    add_link_options(-fsanitize=address,undefined)
endif()

# muraline_add_library(<name> SOURCES ... [LIBS ...])
# A static library for one folder; its folder is on the include path of what links it.
function(muraline_add_library name)
    cmake_parse_arguments(ARG "" "" "SOURCES;LIBS" ${ARGN})
    add_library(${name} STATIC ${ARG_SOURCES})
    target_include_directories(${name} PUBLIC ${CMAKE_CURRENT_SOURCE_DIR})
    target_link_libraries(${name} PUBLIC ${ARG_LIBS})
    muraline_set_warnings(${name})
endfunction()

# muraline_add_test(<name> LABEL <folder> SOURCES ... [LIBS ...] [QT | WIDGETS])
# GoogleTest suites get a main that owns a QCoreApplication, or a QApplication with WIDGETS; QT
# marks a Qt Test program that brings its own main. Every test runs on Qt's offscreen platform and is labelled with its folder.
function(muraline_add_test name)
    cmake_parse_arguments(ARG "QT;WIDGETS" "LABEL" "SOURCES;LIBS" ${ARGN})
    add_executable(${name} ${ARG_SOURCES})
    if(ARG_QT)
        target_link_libraries(${name} PRIVATE Qt6::Test ${ARG_LIBS})
    elseif(ARG_WIDGETS)
        target_link_libraries(${name} PRIVATE muraline_test_widgets_main ${ARG_LIBS})
    else()
        target_link_libraries(${name} PRIVATE muraline_test_main ${ARG_LIBS})
    endif()
    target_include_directories(${name} PRIVATE ${PROJECT_SOURCE_DIR}/tests/support)
    muraline_set_warnings(${name})
    add_test(NAME ${name} COMMAND ${name})
    set_tests_properties(${name} PROPERTIES
        LABELS "${ARG_LABEL}"
        TIMEOUT 300
        ENVIRONMENT "QT_QPA_PLATFORM=offscreen;LSAN_OPTIONS=suppressions=${PROJECT_SOURCE_DIR}/tests/support/lsan.supp")
endfunction()
