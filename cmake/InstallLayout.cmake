# Where `cmake --install` puts each part (the FHS places of GNUInstallDirs), and the paths from the
# programs' folder to their data and helper programs, which the programs follow at run time. The
# paths are relative, so that an installed tree works under any prefix it is moved to.

include(GNUInstallDirs)

# The shipped defaults (language files, Config/) and the receivers, which only the console starts.
set(MURALINE_INSTALL_DATADIR "${CMAKE_INSTALL_DATADIR}/muraline")
set(MURALINE_INSTALL_RECEIVERSDIR "${CMAKE_INSTALL_LIBEXECDIR}/muraline")
set(MURALINE_INSTALL_INCLUDEDIR "${CMAKE_INSTALL_INCLUDEDIR}/muraline")

# muraline_install_relative(<result> <from> <to>): the path from one install folder to another.
function(muraline_install_relative result from to)
    file(RELATIVE_PATH relative "/prefix/${from}" "/prefix/${to}")
    string(REGEX REPLACE "/$" "" relative "${relative}")
    if(relative STREQUAL "")
        set(relative ".")
    endif()
    set(${result} "${relative}" PARENT_SCOPE)
endfunction()

muraline_install_relative(MURALINE_BIN_TO_DATA "${CMAKE_INSTALL_BINDIR}"
                          "${MURALINE_INSTALL_DATADIR}")
muraline_install_relative(MURALINE_BIN_TO_RECEIVERS "${CMAKE_INSTALL_BINDIR}"
                          "${MURALINE_INSTALL_RECEIVERSDIR}")

# Programs and libraries find the installed libraries by a search path relative to themselves,
# unless the libraries go where the system's loader looks anyway (a /usr install, the package): a
# package carries no search path of its own.
set(MURALINE_INSTALL_NEEDS_RPATH ON)
if("${CMAKE_INSTALL_FULL_LIBDIR}" IN_LIST CMAKE_PLATFORM_IMPLICIT_LINK_DIRECTORIES OR
   "${CMAKE_INSTALL_FULL_LIBDIR}" IN_LIST CMAKE_CXX_IMPLICIT_LINK_DIRECTORIES)
    set(MURALINE_INSTALL_NEEDS_RPATH OFF)
endif()

# muraline_install_rpath(<target> <install folder>): the search path from that folder to the
# libraries, when one is needed.
function(muraline_install_rpath target folder)
    if(MURALINE_INSTALL_NEEDS_RPATH)
        muraline_install_relative(to_libraries "${folder}" "${CMAKE_INSTALL_LIBDIR}")
        set_target_properties(${target} PROPERTIES INSTALL_RPATH "$ORIGIN/${to_libraries}")
    endif()
endfunction()
