# Registers one ctest test per test suite of a test program. Under the sanitizers most of a
# short test's time is the program's start, so a program started once per suite instead of once
# per test takes a fraction of the time; `ctest -R <Suite>` still runs one suite, and a single
# test runs with `<program> --gtest_filter=<Suite>.<Test>`.
#   qv_suite_tests(<target> [TIMEOUT <seconds>] [EXCLUDE <regex of suites run elsewhere>])
function(qv_suite_tests target)
  cmake_parse_arguments(ARG "" "TIMEOUT;EXCLUDE" "" ${ARGN})
  if(NOT ARG_TIMEOUT)
    set(ARG_TIMEOUT 900)
  endif()
  set(suites_file "${CMAKE_CURRENT_BINARY_DIR}/${target}_suites.cmake")
  set(include_file "${CMAKE_CURRENT_BINARY_DIR}/${target}_include.cmake")
  # The suites are listed by the program itself once it is built.
  add_custom_command(TARGET ${target} POST_BUILD
    COMMAND ${CMAKE_COMMAND} -E env QT_QPA_PLATFORM=offscreen
            ${CMAKE_COMMAND} -D "PROGRAM=$<TARGET_FILE:${target}>" -D "OUT=${suites_file}"
            -D "TIMEOUT=${ARG_TIMEOUT}" -D "EXCLUDE=${ARG_EXCLUDE}"
            -P ${CMAKE_CURRENT_FUNCTION_LIST_DIR}/ListSuites.cmake
    BYPRODUCTS ${suites_file}
    VERBATIM)
  file(WRITE ${include_file}
       "if(EXISTS [=[${suites_file}]=])\n"
       "  include([=[${suites_file}]=])\n"
       "else()\n"
       "  add_test([=[${target}_NOT_BUILT]=] [=[${target}_NOT_BUILT]=])\n"
       "endif()\n")
  set_property(DIRECTORY APPEND PROPERTY TEST_INCLUDE_FILES ${include_file})
endfunction()
