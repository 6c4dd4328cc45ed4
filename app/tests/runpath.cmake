# SPDX-License-Identifier: GPL-3.0-or-later
# cmake -DREADELF=<readelf> -DPROGRAM=<talvin> -DBUILD=<build folder> -DPREFIX=<scratch folder>
#       -DINSTALLED=<the program's path under a prefix> -P runpath.cmake
# Where the loader looks for the program's libraries names no folder that
# depends on where it is started: no empty entry (the loader reads it as the
# current folder), no relative one but through $ORIGIN. Both the program
# built and the one installed from that build, as the package installs it.

function(check_runpath program)
    execute_process(COMMAND ${READELF} -d ${program}
        RESULT_VARIABLE code OUTPUT_VARIABLE dynamic ERROR_VARIABLE error)
    if(NOT code EQUAL 0 OR NOT dynamic MATCHES "Dynamic section")
        message(SEND_ERROR "${READELF} -d ${program} failed (${code}): ${error}")
        return()
    endif()
    string(REGEX MATCHALL "Library (rpath|runpath): \\[[^]\n]*\\]" paths "${dynamic}")
    foreach(path IN LISTS paths)
        string(REGEX REPLACE "^[^[]*\\[(.*)\\]$" "\\1" entries "${path}")
        if(entries STREQUAL "" OR entries MATCHES "^:|::|:$")
            message(SEND_ERROR "${program}: an empty entry, the current folder, in ${path}")
        endif()
        string(REGEX MATCHALL "[^:]+" named "${entries}")
        foreach(entry IN LISTS named)
            if(NOT entry MATCHES "^(/|\\$ORIGIN(/|$)|\\$\\{ORIGIN\\}(/|$))")
                message(SEND_ERROR "${program}: the relative entry '${entry}' in ${path}")
            endif()
        endforeach()
    endforeach()
endfunction()

check_runpath(${PROGRAM})

file(REMOVE_RECURSE ${PREFIX})
execute_process(COMMAND ${CMAKE_COMMAND} --install ${BUILD} --prefix ${PREFIX} --strip
    RESULT_VARIABLE code OUTPUT_QUIET ERROR_VARIABLE error)
if(NOT code EQUAL 0)
    message(FATAL_ERROR "cmake --install ${BUILD} --prefix ${PREFIX} failed (${code}): ${error}")
endif()
check_runpath(${PREFIX}/${INSTALLED})
file(REMOVE_RECURSE ${PREFIX})
