# The Debian package's copyright file, in the machine-readable format, made
# from LICENSE at configure time: the licence's own text, each line indented
# by one blank and an empty line written as " .".
file(READ ${PROJECT_SOURCE_DIR}/LICENSE licence)
string(REGEX MATCH "Copyright \\(c\\) ([^\n]*)" holder_line "${licence}")
set(holder ${CMAKE_MATCH_1})
string(REGEX MATCH "This licence covers[^\n]*\n[^\n]*" coverage "${licence}")
string(REGEX REPLACE "\n" " " coverage "${coverage}")
string(FIND "${licence}" "Permission is hereby granted" permission_at)
string(SUBSTRING "${licence}" ${permission_at} -1 permission)
string(STRIP "${permission}" permission)
string(REGEX REPLACE "\n\n" "\n.\n" permission "${permission}")
string(REGEX REPLACE "\n" "\n " permission "${permission}")
file(WRITE ${PROJECT_BINARY_DIR}/copyright
"Format: https://www.debian.org/doc/packaging-manuals/copyright-format/1.0/
Upstream-Name: ${PROJECT_NAME}
Upstream-Contact: ${CPACK_PACKAGE_CONTACT}

Files: *
Copyright: ${holder}
License: Expat
Comment: ${coverage}

License: Expat
 ${permission}
")
set_property(DIRECTORY ${PROJECT_SOURCE_DIR} APPEND PROPERTY CMAKE_CONFIGURE_DEPENDS ${PROJECT_SOURCE_DIR}/LICENSE)
