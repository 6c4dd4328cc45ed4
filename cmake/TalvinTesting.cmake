# SPDX-License-Identifier: GPL-3.0-or-later
# talvin_add_test(<name> SOURCES <files...> LIBRARIES <targets...> [GUI | E2E] [TIMEOUT <seconds>])
# The one way a test is added: a Qt Test executable <name>, registered with
# CTest under the same name. GUI tests run on Qt's offscreen platform, with
# the French decimal comma pinned for label texts and the language pinned to
# C.UTF-8, unless the run names another in TALVIN_TEST_LANG (scripts/test
# --lang). The offscreen screen is a desktop's 1920 x 1080, or the SCREEN
# given (e.g. 3840x2160), so that a zoomed window fits on it as on a desk. That is read when the test starts, so that the same build tree
# runs the suite in each language. Each keeps the settings it writes in a
# folder of its own in the build tree, never in the user's. A check that runs a
# command instead (a validator, the program's command line) is a plain
# add_test, named tst_<what it checks> like every other test.
# Each test carries one CTest label: "core" (no controls, seconds for them
# all: ctest -L core), "gui" (controls offscreen) or "e2e" (an E2E test is a
# GUI test that starts the program on its own X server: building it builds
# the program, and such tests run one at a time, since servers started side
# by side can take each other's display numbers).
find_package(Qt6 REQUIRED COMPONENTS Test)

function(talvin_add_test name)
    cmake_parse_arguments(ARG "GUI;E2E" "TIMEOUT;SCREEN" "SOURCES;LIBRARIES" ${ARGN})
    if(ARG_E2E)
        set(ARG_GUI TRUE)
    endif()
    add_executable(${name} ${ARG_SOURCES})
    set_target_properties(${name} PROPERTIES AUTOMOC ON)
    target_link_libraries(${name} PRIVATE Qt6::Test ${ARG_LIBRARIES})
    if(ARG_GUI)
        target_link_libraries(${name} PRIVATE talvintestsupport)
        if(NOT ARG_SCREEN)
            set(ARG_SCREEN 1920x1080)
        endif()
        string(REPLACE "x" ";" screenSize ${ARG_SCREEN})
        list(GET screenSize 0 screenWidth)
        list(GET screenSize 1 screenHeight)
        set(screenConfig ${CMAKE_BINARY_DIR}/offscreen-${ARG_SCREEN}.json)
        file(WRITE ${screenConfig}.in "{\"screens\": [{\"name\": \"OffscreenScreen\", \"x\": 0, \"y\": 0, \"width\": ${screenWidth}, \"height\": ${screenHeight}, \"logicalDpi\": 96, \"logicalBaseDpi\": 96, \"dpr\": 1}]}\n")
        configure_file(${screenConfig}.in ${screenConfig} COPYONLY)
        add_test(NAME ${name}
            COMMAND sh -c [[LANG="${TALVIN_TEST_LANG:-C.UTF-8}" exec "$0"]] $<TARGET_FILE:${name}>)
        set_tests_properties(${name} PROPERTIES ENVIRONMENT
            "QT_QPA_PLATFORM=offscreen:configfile=${screenConfig};LC_ALL=;LC_NUMERIC=fr_FR.UTF-8;XDG_RUNTIME_DIR=${CMAKE_BINARY_DIR}/runtime;XDG_CONFIG_HOME=${CMAKE_BINARY_DIR}/config/${name}")
        if(ARG_E2E)
            add_dependencies(${name} talvin)
            set_tests_properties(${name} PROPERTIES LABELS e2e RESOURCE_LOCK xserver)
        else()
            set_tests_properties(${name} PROPERTIES LABELS gui)
        endif()
    else()
        add_test(NAME ${name} COMMAND ${name})
        set_tests_properties(${name} PROPERTIES LABELS core)
    endif()
    if(ARG_TIMEOUT)
        set_tests_properties(${name} PROPERTIES TIMEOUT ${ARG_TIMEOUT})
    endif()
endfunction()
