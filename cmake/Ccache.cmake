# Every compile goes through ccache when it is installed, with the paths made relative to the
# source folder: a clean clone in another folder of the same machine then finds what this one
# compiled. The settings travel with the launcher, so they hold for every preset and build folder.
find_program(MURALINE_CCACHE ccache)

if(MURALINE_CCACHE AND NOT CMAKE_CXX_COMPILER_LAUNCHER)
    # The build folder is left out of the hash. The sloppiness lets objects that use a precompiled
    # header be cached; with it, a build date (__DATE__, __TIME__ in the version texts) is the date
    # that code was first compiled.
    set(muraline_ccache_launcher
        ${CMAKE_COMMAND} -E env
        CCACHE_BASEDIR=${PROJECT_SOURCE_DIR}
        CCACHE_NOHASHDIR=1
        CCACHE_SLOPPINESS=pch_defines,time_macros,include_file_mtime,include_file_ctime
        ${CMAKE_CURRENT_LIST_DIR}/ccache-launch ${MURALINE_CCACHE})
    set(CMAKE_C_COMPILER_LAUNCHER ${muraline_ccache_launcher})
    set(CMAKE_CXX_COMPILER_LAUNCHER ${muraline_ccache_launcher})
endif()

# Debug information and __FILE__ name the sources relative to the source folder, so that two
# clones compile to the same objects.
add_compile_options(-ffile-prefix-map=${PROJECT_SOURCE_DIR}=.)
