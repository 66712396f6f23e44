# Run by CPack on the staged files before it packs them: gzip -9n each
# manual page, as Debian ships them (-n keeps the package reproducible).
file(GLOB_RECURSE manuals "${CPACK_TEMPORARY_INSTALL_DIRECTORY}/*.1")
foreach(manual IN LISTS manuals)
  execute_process(COMMAND gzip -9nf ${manual} COMMAND_ERROR_IS_FATAL ANY)
endforeach()
