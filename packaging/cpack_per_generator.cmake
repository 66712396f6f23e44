# Read by CPack for each package it makes: what the Debian package takes
# (its files under /usr, the scripts run on them) is not for the source
# tarball, whose files keep their places in the tree.
if(CPACK_GENERATOR STREQUAL "TGZ")
  set(CPACK_PACKAGING_INSTALL_PREFIX "")
  set(CPACK_PRE_BUILD_SCRIPTS "")
  set(CPACK_STRIP_FILES OFF)
endif()
