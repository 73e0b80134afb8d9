# Runs one transcript test: SCRIPT (NAME.qs) through RUNNER in DATA_DIR and
# compares stdout with NAME.out (EXPECTED.out when EXPECTED names another
# place, as for the shipped lessons; NAME.args is looked for there too). A transcript starts at the first prompt
# (--from-prompt), so a change of the boot touches only the transcript that
# asks for the boot with --from-boot. Optional NAME.args holds further
# runner arguments, one per line (e.g. --tones, --from-boot). On a mismatch
# the actual output is written to NAME.actual beside the expectation, and
# the first differing line is named; with QUORIX_UPDATE_TRANSCRIPTS=1 in the
# environment the actual output becomes NAME.out instead.
cmake_policy(SET CMP0007 NEW)
string(REGEX REPLACE "\\.qs$" "" base "${SCRIPT}")
if(DEFINED EXPECTED)
  set(base "${EXPECTED}")
endif()
set(args --from-prompt)
if(EXISTS "${base}.args")
  file(STRINGS "${base}.args" extra)
  list(APPEND args ${extra})
endif()
execute_process(
  COMMAND "${RUNNER}" ${args} "${SCRIPT}"
  WORKING_DIRECTORY "${DATA_DIR}"
  OUTPUT_VARIABLE actual
  ERROR_VARIABLE errors
  RESULT_VARIABLE status)
if(NOT status EQUAL 0)
  message(FATAL_ERROR "quorix-script exited with ${status}\n${errors}")
endif()
if("$ENV{QUORIX_UPDATE_TRANSCRIPTS}" STREQUAL "1")
  file(WRITE "${base}.out" "${actual}")
  file(REMOVE "${base}.actual")
  return()
endif()
if(NOT EXISTS "${base}.out")
  file(WRITE "${base}.actual" "${actual}")
  message(FATAL_ERROR "no expected transcript ${base}.out; actual output written to ${base}.actual "
                      "(QUORIX_UPDATE_TRANSCRIPTS=1 makes it the expectation)")
endif()
file(READ "${base}.out" expected)
if(NOT actual STREQUAL expected)
  file(WRITE "${base}.actual" "${actual}")
  string(REPLACE "\n" ";" expected_lines "${expected}")
  string(REPLACE "\n" ";" actual_lines "${actual}")
  list(LENGTH expected_lines ne)
  list(LENGTH actual_lines na)
  set(i 0)
  while(i LESS ne AND i LESS na)
    list(GET expected_lines ${i} e)
    list(GET actual_lines ${i} a)
    if(NOT e STREQUAL a)
      break()
    endif()
    math(EXPR i "${i} + 1")
  endwhile()
  math(EXPR line "${i} + 1")
  set(e "<end>")
  set(a "<end>")
  if(i LESS ne)
    list(GET expected_lines ${i} e)
  endif()
  if(i LESS na)
    list(GET actual_lines ${i} a)
  endif()
  message(FATAL_ERROR "transcript differs at line ${line}\n expected: ${e}\n actual:   ${a}\nfull output in ${base}.actual "
                      "(QUORIX_UPDATE_TRANSCRIPTS=1 makes it the expectation)")
endif()
