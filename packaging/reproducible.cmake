# Run by CPack on the staged files before it packs them, after the manual
# pages are compressed: the programs lose the sections that only name the
# compilers (.comment, .note), and every file and folder newer than the
# last commit is dated at that commit, so that two packages of one commit
# are the same byte for byte. CPack dates its own parts by the same time.
set(ENV{SOURCE_DATE_EPOCH} ${CPACK_TAVIR_SOURCE_DATE_EPOCH})
file(GLOB_RECURSE programs "${CPACK_TEMPORARY_INSTALL_DIRECTORY}/*/bin/*")
foreach(program IN LISTS programs)
  execute_process(COMMAND ${CPACK_TAVIR_OBJCOPY} --remove-section=.comment --remove-section=.note ${program}
    COMMAND_ERROR_IS_FATAL ANY)
endforeach()
execute_process(COMMAND find ${CPACK_TEMPORARY_INSTALL_DIRECTORY} -newermt @${CPACK_TAVIR_SOURCE_DATE_EPOCH}
    -exec touch --no-dereference --date=@${CPACK_TAVIR_SOURCE_DATE_EPOCH} {} +
  COMMAND_ERROR_IS_FATAL ANY)
