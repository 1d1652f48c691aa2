# Writes the ctest registration of every test suite of a test program (cmake -P).
#   PROGRAM  the test program     OUT      the file to write
#   TIMEOUT  seconds per suite    EXCLUDE  regex of suite names left out (run elsewhere)
execute_process(COMMAND "${PROGRAM}" --gtest_list_tests
                OUTPUT_VARIABLE listing RESULT_VARIABLE result ERROR_VARIABLE errors
                TIMEOUT 120)
if(NOT result EQUAL 0)
  message(FATAL_ERROR "${PROGRAM} --gtest_list_tests failed (${result}):\n${errors}")
endif()
string(REPLACE "\n" ";" lines "${listing}")
set(registration "")
foreach(line IN LISTS lines)
  # Suite lines start in the first column ("Suite." or "Instance/Suite.  # TypeParam = ...").
  if(line MATCHES "^([A-Za-z0-9_/]+)\\.")
    set(suite "${CMAKE_MATCH_1}")
    if(EXCLUDE AND suite MATCHES "${EXCLUDE}")
      continue()
    endif()
    string(APPEND registration
           "add_test([=[${suite}]=] [=[${PROGRAM}]=] [=[--gtest_filter=${suite}.*]=])\n"
           "set_tests_properties([=[${suite}]=] PROPERTIES ENVIRONMENT QT_QPA_PLATFORM=offscreen"
           " TIMEOUT ${TIMEOUT})\n")
  endif()
endforeach()
file(WRITE "${OUT}" "${registration}")
