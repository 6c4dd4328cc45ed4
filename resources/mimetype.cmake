# SPDX-License-Identifier: GPL-3.0-or-later
# cmake -DUPDATE_MIME_DATABASE=<tool> -DMIME_FILE=<xml> -DDESKTOP_FILE=<desktop> -DDATABASE=<folder> -P mimetype.cmake
# The set-up type as a desktop learns it: update-mime-database takes the
# file without a word, its globs name *.talvin, its magic a set-up's first
# line, and the desktop file says Talvin opens that type.
file(REMOVE_RECURSE ${DATABASE})
file(MAKE_DIRECTORY ${DATABASE}/packages)
file(COPY ${MIME_FILE} DESTINATION ${DATABASE}/packages)
execute_process(COMMAND ${UPDATE_MIME_DATABASE} -V ${DATABASE}
    RESULT_VARIABLE code OUTPUT_VARIABLE output ERROR_VARIABLE error)
if(NOT code EQUAL 0 OR error MATCHES "[Ww]arning|[Ee]rror|[Ii]nvalid|[Uu]nknown")
    message(FATAL_ERROR "update-mime-database: exit code ${code}\n${output}${error}")
endif()
file(READ ${DATABASE}/globs2 globs)
if(NOT globs MATCHES "\n[0-9]+:application/x-talvin-setup:\\*\\.talvin\n")
    message(FATAL_ERROR "globs2 does not name *.talvin:\n${globs}")
endif()
file(READ ${DATABASE}/magic magic HEX)
string(HEX "[Talvin]" line)
if(NOT magic MATCHES "${line}")
    message(FATAL_ERROR "the magic does not hold a set-up's first line")
endif()
file(READ ${DESKTOP_FILE} desktop)
if(NOT desktop MATCHES "\nMimeType=application/x-talvin-setup;\n" OR NOT desktop MATCHES "\nExec=talvin %f\n")
    message(FATAL_ERROR "the desktop file does not open application/x-talvin-setup files")
endif()
