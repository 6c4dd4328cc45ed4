# SPDX-License-Identifier: GPL-3.0-or-later
# Fails when a translation file is behind the sources: lupdate run on a copy
# finds a text to add or to drop, or an entry is left unfinished or obsolete.
#   cmake -DLUPDATE=... -DSOURCE_ROOT=... -DFOLDERS=... -DTS_FILE=<file.ts>
#         -DWORK_DIR=<scratch folder> -P TalvinTranslationCheck.cmake
get_filename_component(name ${TS_FILE} NAME)
file(MAKE_DIRECTORY ${WORK_DIR})
set(copy ${WORK_DIR}/${name})
configure_file(${TS_FILE} ${copy} COPYONLY)
execute_process(COMMAND ${CMAKE_COMMAND} -DLUPDATE=${LUPDATE} -DSOURCE_ROOT=${SOURCE_ROOT} "-DFOLDERS=${FOLDERS}"
    -DTS_FILE=${copy} -DLIST_FILE=${WORK_DIR}/sources.lst -P ${CMAKE_CURRENT_LIST_DIR}/TalvinLupdate.cmake
    RESULT_VARIABLE status)
if(NOT status EQUAL 0)
    message(FATAL_ERROR "lupdate could not be run on ${copy}")
endif()

file(READ ${TS_FILE} committed)
file(READ ${copy} updated)
if(NOT committed STREQUAL updated)
    execute_process(COMMAND diff -u ${TS_FILE} ${copy})
    message(FATAL_ERROR "${name} is behind the sources: run the target update_translations and translate what it adds")
endif()
string(REGEX MATCHALL "type=\"(unfinished|obsolete|vanished)\"" stale "${committed}")
list(LENGTH stale count)
if(count GREATER 0)
    message(FATAL_ERROR "${name} has ${count} entries left unfinished, obsolete or vanished")
endif()
message(STATUS "${name} translates every text of the sources")
