# Run by CPack on the staged files before it packs them, after the manual
# pages are compressed: the programs lose the sections that only name the
# compilers (.comment, .note), and every file and folder newer than the
# sources' time is dated at that time, so that two packages of one commit
# are the same byte for byte. CPack dates its own parts by the same time.
#
# The sources' time: the caller's SOURCE_DATE_EPOCH, otherwise that of the
# last commit of the sources, and without one (an unpacked source tarball)
# the time of the top CMakeLists.txt.
if(DEFINED ENV{SOURCE_DATE_EPOCH})
  set(epoch $ENV{SOURCE_DATE_EPOCH})
else()
  execute_process(COMMAND git log -1 --format=%ct -- . WORKING_DIRECTORY ${CPACK_TAVIR_SOURCE_DIR}
    OUTPUT_VARIABLE epoch OUTPUT_STRIP_TRAILING_WHITESPACE RESULT_VARIABLE git_result ERROR_QUIET)
  if(NOT git_result EQUAL 0 OR NOT epoch MATCHES "^[0-9]+$")
    file(TIMESTAMP ${CPACK_TAVIR_SOURCE_DIR}/CMakeLists.txt epoch "%s" UTC)
  endif()
  set(ENV{SOURCE_DATE_EPOCH} ${epoch})
endif()

file(GLOB_RECURSE programs "${CPACK_TEMPORARY_INSTALL_DIRECTORY}/*/bin/*")
foreach(program IN LISTS programs)
  execute_process(COMMAND ${CPACK_TAVIR_OBJCOPY} --remove-section=.comment --remove-section=.note ${program}
    COMMAND_ERROR_IS_FATAL ANY)
endforeach()
execute_process(COMMAND find ${CPACK_TEMPORARY_INSTALL_DIRECTORY} -newermt @${epoch}
    -exec touch --no-dereference --date=@${epoch} {} +
  COMMAND_ERROR_IS_FATAL ANY)
