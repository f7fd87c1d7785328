# add_end_to_end_test(NAME SERVER FILE [ARG...] [PROGRAM path] [WITHIN COMMAND...])
# The Python test FILE of the calling folder, with its ARGs, run on the display server SERVER
# (x11, xvfb, sway, sway-scaled, sway-1.25, sway-1.5, weston or gnome), under a session bus of its
# own that starts inside the server's tool (and inside COMMAND, where given). The test runs
# PROGRAM, by default the program under test (COLOUR_MIXER_TESTED_PROGRAM, or the one built here),
# and finds it, the layout, Qt's version and the folder for its logs in its environment.

set(COLOUR_MIXER_TESTED_PROGRAM "" CACHE FILEPATH
  "An installed colour-mixer for the end-to-end tests to run instead of the one built here")
if(COLOUR_MIXER_TESTED_PROGRAM)
  set(end_to_end_program ${COLOUR_MIXER_TESTED_PROGRAM})
else()
  set(end_to_end_program $<TARGET_FILE:colour-mixer>)
endif()

# The display servers, each a command that runs the test beside it: Xvfb with openbox, or alone
# for a test that brings its own window manager; sway's headless backend at scale 1, 1.25, 1.5
# and 2; weston in a window of Xvfb; GNOME Shell headless.
set(end_to_end_tools ${PROJECT_SOURCE_DIR}/tools)
set(end_to_end_x11 ${end_to_end_tools}/with-xvfb --window-manager)
set(end_to_end_xvfb ${end_to_end_tools}/with-xvfb)
set(end_to_end_sway ${end_to_end_tools}/with-wayland sway)
set(end_to_end_sway-1.25 ${end_to_end_tools}/with-wayland sway --scale 1.25)
set(end_to_end_sway-1.5 ${end_to_end_tools}/with-wayland sway --scale 1.5)
set(end_to_end_sway-scaled ${end_to_end_tools}/with-wayland sway --scale 2)
set(end_to_end_weston ${end_to_end_tools}/with-xvfb ${end_to_end_tools}/with-wayland weston)
set(end_to_end_gnome ${end_to_end_tools}/with-wayland gnome)
# Written by window/end_to_end/ from the form's layout.
set(end_to_end_layout ${PROJECT_BINARY_DIR}/window/end_to_end/layout.json)
# Below CTest's own, so that a test's tool always has the time to stop its servers (see
# tools/display-server.bash).
set(end_to_end_timeout 300)

function(add_end_to_end_test name server file)
  cmake_parse_arguments(PARSE_ARGV 3 test "" "PROGRAM" "WITHIN")
  if(NOT DEFINED end_to_end_${server})
    message(FATAL_ERROR "add_end_to_end_test(${name}): no display server named ${server}")
  endif()
  if(NOT test_PROGRAM)
    set(test_PROGRAM ${end_to_end_program})
  endif()
  add_test(NAME ${name} COMMAND ${end_to_end_${server}} ${test_WITHIN} dbus-run-session --
    /usr/bin/python3 -W ignore::DeprecationWarning ${CMAKE_CURRENT_SOURCE_DIR}/${file}
    ${test_UNPARSED_ARGUMENTS})
  set_tests_properties(${name} PROPERTIES LABELS end-to-end TIMEOUT ${end_to_end_timeout}
    ENVIRONMENT "COLOUR_MIXER_PROGRAM=${test_PROGRAM};COLOUR_MIXER_LAYOUT=${end_to_end_layout};COLOUR_MIXER_QT_VERSION=${Qt6_VERSION};COLOUR_MIXER_TEST_FOLDER=${CMAKE_CURRENT_BINARY_DIR}/logs/${name};COLOUR_MIXER_TEST_TIMEOUT=${end_to_end_timeout};PYTHONPATH=${PROJECT_SOURCE_DIR}/window/end_to_end")
  # GNOME Shell starts as busily as two tests: counted so, so that on a machine of two cores it
  # does not start beside another test and outlast its wait.
  if(server STREQUAL gnome)
    set_tests_properties(${name} PROPERTIES PROCESSORS 2)
  endif()
endfunction()
