# Makes the package's changelog.gz from CHANGELOG.md, in the form Debian
# reads a change log: a heading line for each release, its items as "  * ",
# a trailer line with the maintainer and the date; then gzip -9n, as Debian
# ships its documents (-n leaves out the name and the time).
# Usage: cmake -DCHANGES=CHANGELOG.md -DMAINTAINER="Name <address>"
#              -DOUTPUT=changelog.gz -P changelog.cmake
# CHANGELOG.md holds "## VERSION (YYYY-MM-DD)" headings and "- " items.

# trailer(VAR Y M D): the release's trailer line, with its day of the week.
function(trailer var year month day)
  math(EXPR m "${month}")
  math(EXPR d "${day}")
  set(y ${year})
  if(m LESS 3)
    math(EXPR m "${m} + 12")
    math(EXPR y "${y} - 1")
  endif()
  # Zeller's congruence: 0 is Saturday.
  math(EXPR weekday "(${d} + (13 * (${m} + 1)) / 5 + ${y} + ${y} / 4 - ${y} / 100 + ${y} / 400) % 7")
  list(GET days ${weekday} name)
  math(EXPR month_index "${month} - 1")
  list(GET months ${month_index} month_name)
  set(${var} "\n -- ${MAINTAINER}  ${name}, ${day} ${month_name} ${year} 00:00:00 +0000\n" PARENT_SCOPE)
endfunction()
set(days Sat Sun Mon Tue Wed Thu Fri)
set(months Jan Feb Mar Apr May Jun Jul Aug Sep Oct Nov Dec)

file(STRINGS ${CHANGES} lines)
set(text "")
set(pending "")
foreach(line IN LISTS lines)
  string(REPLACE "`" "" line "${line}")
  if(line MATCHES "^## ([0-9.]+) \\(([0-9]+)-([0-9]+)-([0-9]+)\\)$")
    string(APPEND text "${pending}")
    if(NOT text STREQUAL "")
      string(APPEND text "\n")
    endif()
    string(APPEND text "tavir (${CMAKE_MATCH_1}) unstable; urgency=medium\n\n")
    trailer(pending ${CMAKE_MATCH_2} ${CMAKE_MATCH_3} ${CMAKE_MATCH_4})
  elseif(line MATCHES "^- (.*)$")
    string(APPEND text "  * ${CMAKE_MATCH_1}\n")
  elseif(line MATCHES "^  (.*)$")
    string(APPEND text "    ${CMAKE_MATCH_1}\n")
  elseif(NOT line STREQUAL "" AND NOT line MATCHES "^# ")
    message(FATAL_ERROR "${CHANGES}: a line that is no heading and no item: ${line}")
  endif()
endforeach()
string(APPEND text "${pending}")
get_filename_component(plain ${OUTPUT} NAME_WLE)
get_filename_component(folder ${OUTPUT} DIRECTORY)
file(WRITE ${folder}/${plain} "${text}")
execute_process(COMMAND gzip -9nf ${folder}/${plain} COMMAND_ERROR_IS_FATAL ANY)
