# SPDX-License-Identifier: GPL-3.0-or-later
# Runs lupdate over the program's sources (every .cpp and .h of the folders
# named, tests left out) into one translation file.
#   cmake -DLUPDATE=<lupdate> -DSOURCE_ROOT=<top> -DFOLDERS="app;widgets"
#         -DTS_FILE=<file.ts> -DLIST_FILE=<scratch> -P TalvinLupdate.cmake
# Without source locations, a line moved in the code leaves the file as it is.
foreach(variable LUPDATE SOURCE_ROOT FOLDERS TS_FILE LIST_FILE)
    if(NOT DEFINED ${variable})
        message(FATAL_ERROR "TalvinLupdate.cmake needs -D${variable}=...")
    endif()
endforeach()

set(sources)
foreach(folder ${FOLDERS})
    file(GLOB_RECURSE found ${SOURCE_ROOT}/${folder}/*.cpp ${SOURCE_ROOT}/${folder}/*.h)
    list(FILTER found EXCLUDE REGEX "/tests/")
    list(APPEND sources ${found})
endforeach()
list(SORT sources)
list(JOIN sources "\n" listing)
file(WRITE ${LIST_FILE} "${listing}\n")

execute_process(
    COMMAND ${LUPDATE} -silent -locations none -no-obsolete -source-language fr_FR @${LIST_FILE} -ts ${TS_FILE}
    RESULT_VARIABLE status)
if(NOT status EQUAL 0)
    message(FATAL_ERROR "lupdate failed (${status})")
endif()
