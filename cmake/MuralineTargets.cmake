# Compiler settings shared by every target, and the helpers that register libraries and tests.

include(CheckLinkerFlag)
include(GoogleTest)
include(QtTestDiscovery)

# The build links some 150 sanitized programs; LLVM's linker does it in a fraction of the time of
# the default one.
check_linker_flag(CXX "-fuse-ld=lld" MURALINE_HAVE_LLD)
if(MURALINE_HAVE_LLD)
    add_link_options(-fuse-ld=lld)
endif()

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

# Shared libraries are linked with --no-undefined, so that a missing symbol fails at their link
# and not at a program's start. Clang links its sanitizer runtimes only into programs, so under
# clang's sanitizers the libraries' references to the runtime stay open: the check is left out.
set(MURALINE_NO_UNDEFINED "LINKER:--no-undefined")
if(CMAKE_CXX_COMPILER_ID MATCHES "Clang" AND (MURALINE_FUZZ OR MURALINE_SANITIZE))
    set(MURALINE_NO_UNDEFINED "")
endif()

# muraline_add_library(<name> [MOC] [WIDGETS] SOURCES ... [LIBS ...])
# A static library for one folder. Includes are rooted at muraline/ ("link/session/SendOperation.h"),
# so that an include names the folder it reaches into. MOC runs Qt's meta-object compiler over it
# (it holds Q_OBJECT classes); WIDGETS gives it the widget headers precompiled, else it gets the
# logic set.
function(muraline_add_library name)
    cmake_parse_arguments(ARG "MOC;WIDGETS" "" "SOURCES;LIBS" ${ARGN})
    add_library(${name} STATIC ${ARG_SOURCES})
    target_include_directories(${name} PUBLIC ${PROJECT_SOURCE_DIR}/muraline)
    target_link_libraries(${name} PUBLIC ${ARG_LIBS})
    set_target_properties(${name} PROPERTIES AUTOMOC ${ARG_MOC})
    if(ARG_WIDGETS)
        target_precompile_headers(${name} REUSE_FROM muraline_pch_widgets)
    else()
        target_precompile_headers(${name} REUSE_FROM muraline_pch_core)
    endif()
    muraline_set_warnings(${name})
endfunction()

# muraline_add_test(<name> LABEL <folder> SOURCES ... [LIBS ...] [QT | WIDGETS] [MOC])
# GoogleTest suites get a main that owns a QCoreApplication, or a QApplication with WIDGETS; each
# of their cases is a CTest entry of its own. QT marks a Qt Test program that brings its own main;
# each of its test functions is a CTest entry. MOC runs the meta-object compiler over a GoogleTest
# suite with Q_OBJECT classes (Qt Test programs always have one). Every test runs on Qt's
# offscreen platform and is labelled with its folder.
function(muraline_add_test name)
    cmake_parse_arguments(ARG "QT;WIDGETS;MOC" "LABEL" "SOURCES;LIBS" ${ARGN})
    add_executable(${name} ${ARG_SOURCES})
    if(ARG_QT)
        target_link_libraries(${name} PRIVATE muraline_qt_test ${ARG_LIBS})
        target_precompile_headers(${name} REUSE_FROM muraline_pch_widgets)
        set(ARG_MOC ON)
    elseif(ARG_WIDGETS)
        target_link_libraries(${name} PRIVATE muraline_test_widgets_main ${ARG_LIBS})
        target_precompile_headers(${name} REUSE_FROM muraline_test_main)
    else()
        target_link_libraries(${name} PRIVATE muraline_test_main ${ARG_LIBS})
        target_precompile_headers(${name} REUSE_FROM muraline_test_main)
    endif()
    set_target_properties(${name} PROPERTIES AUTOMOC ${ARG_MOC})
    target_include_directories(${name} PRIVATE ${PROJECT_SOURCE_DIR}/tests/support)
    muraline_set_warnings(${name})
    target_link_libraries(${name} PRIVATE muraline_leak_suppressions)
    set(properties LABELS ${ARG_LABEL} TIMEOUT 300 ENVIRONMENT QT_QPA_PLATFORM=offscreen)
    if(ARG_QT)
        muraline_discover_qt_tests(${name} PROPERTIES ${properties})
    else()
        gtest_discover_tests(${name} TEST_PREFIX "${name}." NO_PRETTY_TYPES NO_PRETTY_VALUES
                             DISCOVERY_TIMEOUT 60
                             PROPERTIES ${properties})
    endif()
endfunction()
