# What `cmake --install` puts under the prefix (GNU directory names, DESTDIR
# honoured), and the Debian package that `cpack -G DEB` makes of the same
# files under /usr.
install(TARGETS tavir tavir-data RUNTIME DESTINATION ${CMAKE_INSTALL_BINDIR})
# Installed beside the program, the data compiler too links the C++ run-time
# in, so that what is installed needs the C library alone.
target_link_options(tavir-data PRIVATE -static-libstdc++ -static-libgcc)
install(FILES ${PROJECT_BINARY_DIR}/TAVIR.DAT DESTINATION ${CMAKE_INSTALL_DATADIR}/tavir)
# The texts the file was made from: tavir-data reads them from there, and
# they are a user's start for a message set of one's own. Nothing is
# installed under the user's config folder, where that set goes.
install(DIRECTORY ${PROJECT_SOURCE_DIR}/data/messages/ DESTINATION ${CMAKE_INSTALL_DATADIR}/tavir/messages
  FILES_MATCHING PATTERN "[0-9][0-9][0-9].txt")
install(FILES ${PROJECT_SOURCE_DIR}/man/tavir.1 ${PROJECT_SOURCE_DIR}/man/tavir-data.1
  DESTINATION ${CMAKE_INSTALL_MANDIR}/man1)
install(FILES ${PROJECT_SOURCE_DIR}/README.md DESTINATION ${CMAKE_INSTALL_DOCDIR})

set(CPACK_GENERATOR DEB)
set(CPACK_PACKAGE_NAME tavir)
set(CPACK_PACKAGE_VERSION ${PROJECT_VERSION})
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "devotional calendar for the terminal")
set(CPACK_PACKAGE_DESCRIPTION "TAVIR shows the feast of the day and a short devotional message chosen
for today's place in the Christian church year, a random message after a
key press, or its help pages. It draws in the colours of a PC text screen
on a terminal, and writes plain text to a pipe or a file.")
set(CPACK_PACKAGE_CONTACT "TAVIR developers <tavir@example.org>")
set(CPACK_PACKAGING_INSTALL_PREFIX /usr)
set(CPACK_STRIP_FILES ON)
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_SECTION misc)
# The dependencies, the C library's version among them, as dpkg-shlibdeps
# reads them from the programs.
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
# Debian ships its manual pages compressed.
set(CPACK_PRE_BUILD_SCRIPTS ${CMAKE_CURRENT_LIST_DIR}/compress_manuals.cmake)
include(CPack)
