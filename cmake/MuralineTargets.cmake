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
    if(NOT ARG_WIDGETS)
        set_property(GLOBAL APPEND PROPERTY MURALINE_LOGIC_TARGETS ${name})
    endif()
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

# muraline_add_test(<name> LABEL <folder> SOURCES ... [LIBS ...] [QT | WIDGETS | CORE] [MOC]
#                   [RESOURCE_LOCK <name>])
# GoogleTest suites get a main that owns a QCoreApplication, or a QApplication with WIDGETS; each
# of their cases is a CTest entry of its own. CORE marks a suite of logic that must build without
# any widget: its main and headers are QtCore only, and the configuration fails when what it links
# reaches Qt Widgets (muraline_check_logic_targets). QT marks a Qt Test program that brings its own main;
# each of its test functions is a CTest entry. MOC runs the meta-object compiler over a GoogleTest
# suite with Q_OBJECT classes (Qt Test programs always have one). Every test runs on Qt's
# offscreen platform and is labelled with its folder. RESOURCE_LOCK keeps the suite's cases from
# running beside any other case holding the same lock (a fixed port).
function(muraline_add_test name)
    cmake_parse_arguments(ARG "QT;WIDGETS;CORE;MOC" "LABEL;RESOURCE_LOCK" "SOURCES;LIBS" ${ARGN})
    add_executable(${name} ${ARG_SOURCES})
    if(ARG_CORE)
        target_link_libraries(${name} PRIVATE muraline_test_core_main ${ARG_LIBS})
        target_precompile_headers(${name} REUSE_FROM muraline_test_core_main)
        set_property(GLOBAL APPEND PROPERTY MURALINE_LOGIC_TARGETS ${name})
    elseif(ARG_QT)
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
    if(ARG_RESOURCE_LOCK)
        list(APPEND properties RESOURCE_LOCK ${ARG_RESOURCE_LOCK})
    endif()
    if(ARG_QT)
        muraline_discover_qt_tests(${name} PROPERTIES ${properties})
    else()
        gtest_discover_tests(${name} TEST_PREFIX "${name}." NO_PRETTY_TYPES NO_PRETTY_VALUES
                             DISCOVERY_TIMEOUT 60
                             PROPERTIES ${properties})
    endif()
endfunction()

# The libraries and test programs a target links, followed through every library it reaches.
function(muraline_link_closure target result)
    set(seen "")
    set(pending ${target})
    while(pending)
        list(POP_FRONT pending current)
        if(NOT TARGET ${current} OR current IN_LIST seen)
            continue()
        endif()
        list(APPEND seen ${current})
        get_target_property(type ${current} TYPE)
        set(links "")
        if(NOT type STREQUAL "INTERFACE_LIBRARY")
            get_target_property(direct ${current} LINK_LIBRARIES)
            if(direct)
                list(APPEND links ${direct})
            endif()
        endif()
        get_target_property(interface ${current} INTERFACE_LINK_LIBRARIES)
        if(interface)
            list(APPEND links ${interface})
        endif()
        foreach(link IN LISTS links)
            string(REGEX REPLACE "^\\$<LINK_ONLY:(.*)>$" "\\1" link "${link}")
            if(TARGET ${link})
                get_target_property(aliased ${link} ALIASED_TARGET)
                if(aliased)
                    set(link ${aliased})
                endif()
                list(APPEND pending ${link})
            endif()
        endforeach()
    endwhile()
    set(${result} ${seen} PARENT_SCOPE)
endfunction()

# Every logic library (QtCore only) and every CORE test must reach no widget code: not Qt Widgets,
# not the view, not the main frame. Checked once all targets exist.
function(muraline_check_logic_targets)
    get_property(targets GLOBAL PROPERTY MURALINE_LOGIC_TARGETS)
    set(forbidden Qt6::Widgets wall_view shell_frame)
    foreach(target IN LISTS targets)
        muraline_link_closure(${target} closure)
        foreach(widget IN LISTS forbidden)
            if(TARGET ${widget})
                get_target_property(aliased ${widget} ALIASED_TARGET)
                if(aliased)
                    set(widget ${aliased})
                endif()
            endif()
            if(widget IN_LIST closure)
                message(SEND_ERROR "${target} is logic, but what it links reaches ${widget}")
            endif()
        endforeach()
    endforeach()
endfunction()
