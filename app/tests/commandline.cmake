# SPDX-License-Identifier: GPL-3.0-or-later
# cmake -DPROGRAM=<talvin> -P commandline.cmake
# The command line as a user's shell meets it: no display at all for the
# questions the program answers, the offscreen platform where Qt must start.
# The answers are in the user's language: English unless a case names
# another.

function(run_talvin expected_code expected_output expected_error)
    execute_process(
        COMMAND ${CMAKE_COMMAND} -E env --unset=DISPLAY --unset=WAYLAND_DISPLAY --unset=LANGUAGE --unset=LC_ALL
            --unset=LC_MESSAGES LANG=en_US.UTF-8 ${ARGN}
        RESULT_VARIABLE code OUTPUT_VARIABLE output ERROR_VARIABLE error TIMEOUT 20)
    string(REPLACE ";" " " command "${ARGN}")
    if(NOT code STREQUAL expected_code)
        message(SEND_ERROR "${command}: exit code ${code}, not ${expected_code}\n${output}${error}")
    endif()
    if(NOT output MATCHES "${expected_output}")
        message(SEND_ERROR "${command}: standard output does not match '${expected_output}':\n${output}")
    endif()
    if(NOT error MATCHES "${expected_error}")
        message(SEND_ERROR "${command}: standard error does not match '${expected_error}':\n${error}")
    endif()
endfunction()

set(no_output "^$")
set(usage "^Usage: [^\n]*talvin \\[options\\]\n.*--help.*--version")

foreach(platform QT_QPA_PLATFORM=xcb --unset=QT_QPA_PLATFORM)
    run_talvin(0 "${usage}" "${no_output}" ${platform} ${PROGRAM} --help)
    run_talvin(0 "${usage}" "${no_output}" ${platform} ${PROGRAM} -h)
    run_talvin(0 "^talvin [0-9]+\\.[0-9]+\n$" "${no_output}" ${platform} ${PROGRAM} --version)
    run_talvin(0 "^talvin [0-9]+\\.[0-9]+\n$" "${no_output}" ${platform} ${PROGRAM} -v)
endforeach()
# Qt's own options are no runs of short options: -reverse holds a "v".
run_talvin(0 "${usage}" "${no_output}" QT_QPA_PLATFORM=xcb ${PROGRAM} -reverse -style fusion --help)

# Past Qt's options, anything else is refused before a window opens.
set(refused "\nTry 'talvin --help' for the options.\n$")
run_talvin(1 "${no_output}" "^talvin: Unknown option 'bogus'.${refused}"
    QT_QPA_PLATFORM=offscreen ${PROGRAM} -platform offscreen -style fusion -reverse --bogus)
run_talvin(1 "${no_output}" "Unknown option 'x'.${refused}" QT_QPA_PLATFORM=offscreen ${PROGRAM} -x)
run_talvin(1 "${no_output}" "^talvin: Unexpected argument 'picture.png'.${refused}"
    QT_QPA_PLATFORM=offscreen ${PROGRAM} picture.png)

# French, and French too where no translation matches.
foreach(language fr_FR.UTF-8 C de_DE.UTF-8)
    run_talvin(0 "^Utilisation : [^\n]*talvin \\[options\\]\n.*Affiche l'aide" "${no_output}"
        LANG=${language} ${PROGRAM} --help)
    run_talvin(1 "${no_output}" "^talvin : Option inconnue \"bogus\".\nEssayez \"talvin --help\" pour voir les options.\n$"
        LANG=${language} QT_QPA_PLATFORM=offscreen ${PROGRAM} --bogus)
endforeach()
