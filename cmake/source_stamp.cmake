# Where the sources come from, for the version resource. The date is that of the commit, so that a build can be
# reproduced. Each is "unknown" outside a Git checkout.
function(ask_git variable)
  execute_process(COMMAND git ${ARGN} WORKING_DIRECTORY ${PROJECT_SOURCE_DIR} OUTPUT_VARIABLE answer
                  OUTPUT_STRIP_TRAILING_WHITESPACE ERROR_QUIET)
  # Anything else could end the string in the resource script.
  string(REGEX REPLACE "[^-A-Za-z0-9_./]" "_" answer "${answer}")
  if(answer STREQUAL "")
    set(answer unknown)
  endif()
  set(${variable} ${answer} PARENT_SCOPE)
endfunction()

ask_git(SOURCE_DATE log -1 --format=%cs)
ask_git(SOURCE_BRANCH rev-parse --abbrev-ref HEAD)
ask_git(SOURCE_REVISION rev-parse --short HEAD)

# Every commit and checkout adds a line to this log.
ask_git(head_log rev-parse --path-format=absolute --git-path logs/HEAD)
if(EXISTS ${head_log})
  set_property(DIRECTORY APPEND PROPERTY CMAKE_CONFIGURE_DEPENDS ${head_log})
endif()
