# Included by CTest as it reads the tests (varemo_register_test EACH_FUNCTION): one test <name>_<function> for
# each test function the program lists with -functions, so that a function added to the program is a test at the
# next run without a word in CMake. The listing is kept beside it until the program is built again. A program that
# cannot list its functions, lists none or lists one twice is a failing test <name>_functions that says why,
# never a run with a function left out.

set(_varemo_problem "")
if(NOT EXISTS "${_varemo_program}")
  set(_varemo_problem "${_varemo_program} is not built: its test functions are unknown")
elseif(NOT EXISTS "${_varemo_listing}" OR "${_varemo_program}" IS_NEWER_THAN "${_varemo_listing}")
  file(REMOVE "${_varemo_listing}")
  execute_process(COMMAND "${_varemo_cmake}" -E env ${_varemo_environment} "${_varemo_program}" -functions
                  WORKING_DIRECTORY "${_varemo_directory}"
                  RESULT_VARIABLE _varemo_status OUTPUT_VARIABLE _varemo_output ERROR_VARIABLE _varemo_error
                  TIMEOUT 300)
  if(_varemo_status STREQUAL "0")
    file(WRITE "${_varemo_listing}" "${_varemo_output}")
  else()
    string(STRIP "${_varemo_error}" _varemo_error)
    set(_varemo_problem
        "${_varemo_program} -functions failed (exit status ${_varemo_status}): its test functions are unknown")
    if(NOT _varemo_error STREQUAL "")
      string(APPEND _varemo_problem " (${_varemo_error})")
    endif()
  endif()
endif()

set(_varemo_functions "")
if(_varemo_problem STREQUAL "")
  file(STRINGS "${_varemo_listing}" _varemo_lines)
  foreach(_varemo_line IN LISTS _varemo_lines)
    if(_varemo_line MATCHES "^([A-Za-z_][A-Za-z0-9_]*)\\(\\)$")
      # CTest reads this under the old policies: no IN_LIST.
      list(FIND _varemo_functions ${CMAKE_MATCH_1} _varemo_at)
      if(NOT _varemo_at EQUAL -1)
        set(_varemo_problem "${_varemo_program} -functions lists ${CMAKE_MATCH_1} twice")
        break()
      endif()
      list(APPEND _varemo_functions ${CMAKE_MATCH_1})
    endif()
  endforeach()
  if(_varemo_problem STREQUAL "" AND NOT _varemo_functions)
    set(_varemo_problem "${_varemo_program} -functions listed no test function")
  endif()
  if(NOT _varemo_problem STREQUAL "")
    # Listed again at the next run, once the program is mended.
    file(REMOVE "${_varemo_listing}")
  endif()
endif()

if(NOT _varemo_problem STREQUAL "")
  string(REPLACE "'" "" _varemo_problem "${_varemo_problem}")
  add_test(${_varemo_name}_functions bash -c "echo '${_varemo_problem}' >&2; exit 1")
  set(_varemo_functions "")
endif()
foreach(_varemo_function IN LISTS _varemo_functions)
  add_test(${_varemo_name}_${_varemo_function} "${_varemo_program}" ${_varemo_function})
  set_tests_properties(${_varemo_name}_${_varemo_function} PROPERTIES
    WORKING_DIRECTORY "${_varemo_directory}" TIMEOUT "${_varemo_timeout}" ENVIRONMENT "${_varemo_environment}")
  if(_varemo_labels)
    set_tests_properties(${_varemo_name}_${_varemo_function} PROPERTIES LABELS "${_varemo_labels}")
  endif()
endforeach()
