# Reads the cases of a test program and writes a file for ctest with one test
# a suite: the program starts once for all the cases of a suite, which run in
# its order. The suites that ALONE matches run one case a process: the real
# players, which wait on real decoding and go side by side, and the runs in
# another locale or of a whole random session.
#   cmake -D TEST_EXECUTABLE=... -D TEST_TARGET=... -D CTEST_FILE=... -D ALONE=<regex> -P suite_tests.cmake
execute_process(COMMAND "${TEST_EXECUTABLE}" --gtest_list_tests
  OUTPUT_VARIABLE listed RESULT_VARIABLE rc)
if(NOT rc EQUAL 0)
  message(FATAL_ERROR "${TEST_EXECUTABLE} --gtest_list_tests: ${rc}")
endif()
string(REPLACE ";" "" listed "${listed}")
string(REPLACE "\n" ";" lines "${listed}")
set(out "")
set(names "")
set(suite "")
set(alone FALSE)
macro(add_one name filter)
  string(APPEND out "add_test([=[${name}]=] [=[${TEST_EXECUTABLE}]=] [=[--gtest_filter=${filter}]=])\n")
  string(APPEND out "set_tests_properties([=[${name}]=] PROPERTIES ENVIRONMENT QT_QPA_PLATFORM=offscreen)\n")
  list(APPEND names "${name}")
endmacro()
foreach(line IN LISTS lines)
  if(line MATCHES "^([^ ][^ ]*)\\.")
    set(suite "${CMAKE_MATCH_1}")
    if(suite MATCHES "${ALONE}")
      set(alone TRUE)
    else()
      set(alone FALSE)
      add_one("${suite}" "${suite}.*")
    endif()
  elseif(alone AND line MATCHES "^  ([^ ]+)")
    add_one("${suite}.${CMAKE_MATCH_1}" "${suite}.${CMAKE_MATCH_1}")
  endif()
endforeach()
string(APPEND out "set(${TEST_TARGET}_TESTS [=[${names}]=])\n")
file(WRITE "${CTEST_FILE}" "${out}")
