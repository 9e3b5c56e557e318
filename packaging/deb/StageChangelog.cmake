# Run by cpack once the package's files are staged: puts the Debian changelog where Debian keeps
# a package's documents. It is the package's alone, so `cmake --install` does not install it.
set(documents "${CPACK_PACKAGING_INSTALL_PREFIX}/share/doc/${CPACK_PACKAGE_NAME}")
file(COPY "${CPACK_MURALINE_DEBIAN_CHANGELOG}"
     DESTINATION "${CPACK_TEMPORARY_INSTALL_DIRECTORY}${documents}")
