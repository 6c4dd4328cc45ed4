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
set(usage "^Usage: [^\n]*talvin \\[options\\] \\[configuration\\.talvin\\]\n.*--help.*--version.*--alpha.*--export")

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
# One argument is a set-up file, read and checked before a window opens:
# no display is needed to be told of a fault.
run_talvin(1 "${no_output}" "^talvin: Cannot open the set-up '[^']*/picture.png': No such file or directory.${refused}"
    ${PROGRAM} picture.png)
run_talvin(1 "${no_output}" "^talvin: Unexpected argument 'second.talvin'.${refused}"
    QT_QPA_PLATFORM=offscreen ${PROGRAM} first.talvin second.talvin)
set(future ${CMAKE_CURRENT_BINARY_DIR}/future.talvin)
file(WRITE ${future} "[Talvin]\nversion=2\n")
run_talvin(1 "${no_output}" "^talvin: Cannot open the set-up '${future}': line 2: version 2, newer than the version 1 this Talvin reads.${refused}"
    ${PROGRAM} ${future})

# The parameters' options, each value checked as the fields take it.
foreach(case
        "--alpha;91;Option --alpha: a whole number from -90 to 90 is expected, not “91”."
        "--alpha;3.5;Option --alpha: a whole number from -90 to 90 is expected, not “3.5”."
        "--density;0;Option --density: a whole number from 1 to 1000000 is expected, not “0”."
        "--wavelengths;450,550;Option --wavelengths: 3 wavelengths separated by commas are expected, not '450,550'."
        "--wavelengths;450,,700;Option --wavelengths: a whole number from 1 to 1000000 is expected, not “”."
        "--order;-10;Option --order: a whole number from -9 to 9 is expected, not “-10”."
        "--quantity;Angle;Option --quantity: one of the values deviation, angle is expected, not “Angle”."
        "--source;lamp;Option --source: one of the values fields, white, mercury, sodium, hydrogen, helium, neon is expected, not “lamp”."
        "--page;graph;Option --page: one of the values reflection, chart, transmission is expected, not “graph”."
        "--export;notes.txt;Option --export: the file must end in .png, .svg, .pdf or .csv, not 'notes.txt'.")
    list(GET case 0 option)
    list(GET case 1 value)
    list(GET case 2 message)
    string(REPLACE "." "\\." message "${message}")
    run_talvin(1 "${no_output}" "^talvin: ${message}${refused}" ${PROGRAM} ${option} ${value})
endforeach()
run_talvin(1 "${no_output}" "^talvin: Missing value after '--order'.${refused}" ${PROGRAM} --order)
run_talvin(1 "${no_output}" "^talvin : Option --order : un nombre entier de -9 à 9 est attendu, non « 12 »."
    LANG=fr_FR.UTF-8 ${PROGRAM} --order 12)

# French, and French too where no translation matches.
foreach(language fr_FR.UTF-8 C de_DE.UTF-8)
    run_talvin(0 "^Utilisation : [^\n]*talvin \\[options\\] \\[configuration\\.talvin\\]\n.*Affiche l'aide" "${no_output}"
        LANG=${language} ${PROGRAM} --help)
    run_talvin(1 "${no_output}" "^talvin : Option inconnue \"bogus\".\nEssayez \"talvin --help\" pour voir les options.\n$"
        LANG=${language} QT_QPA_PLATFORM=offscreen ${PROGRAM} --bogus)
endforeach()
