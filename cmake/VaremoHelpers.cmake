# The environment every test runs in: offscreen, C.UTF-8, UTC and the sanitizer options.
set(VAREMO_TEST_ENVIRONMENT "QT_QPA_PLATFORM=offscreen;LANG=C.UTF-8;LC_ALL=C.UTF-8;TZ=UTC;ASAN_OPTIONS=detect_leaks=1:abort_on_error=1;UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1;LSAN_OPTIONS=suppressions=${CMAKE_SOURCE_DIR}/tests/lsan.supp:print_suppressions=0")

# varemo_add_test(NAME <folder>_<area> SOURCES ... [LIBS ...] [TIMEOUT s] [ENV K=V ...] [LABELS ...]
#                 [PARTS n | EACH_FUNCTION])
# Builds one QtTest executable and registers it with CTest (varemo_register_test).
function(varemo_add_test)
  cmake_parse_arguments(T "EACH_FUNCTION" "NAME;TIMEOUT;PARTS" "SOURCES;LIBS;ENV;ARGS;LABELS" ${ARGN})
  if(T_ARGS)
    message(FATAL_ERROR "${T_NAME}: test functions are chosen by PARTS or EACH_FUNCTION, never by name (ARGS)")
  endif()
  add_executable(${T_NAME} ${T_SOURCES})
  target_link_libraries(${T_NAME} PRIVATE Qt5::Test ${T_LIBS})
  target_include_directories(${T_NAME} PRIVATE ${CMAKE_SOURCE_DIR} ${CMAKE_CURRENT_SOURCE_DIR})
  # Tests find the installation data and the generated preset charts where the program does.
  add_dependencies(${T_NAME} varemo_install_data varemo_preset_charts)
  set(_each)
  if(T_EACH_FUNCTION)
    set(_each EACH_FUNCTION)
  endif()
  varemo_register_test(NAME ${T_NAME} PROGRAM $<TARGET_FILE:${T_NAME}> TIMEOUT ${T_TIMEOUT} PARTS ${T_PARTS}
                       ENV ${T_ENV} LABELS ${T_LABELS} ${_each})
endfunction()

# varemo_register_test(NAME <name> PROGRAM <QtTest program> [TIMEOUT s] [ENV K=V ...] [LABELS ...]
#                      [PARTS n | EACH_FUNCTION])
# Registers a QtTest program with CTest in the environment every test runs in, by default as one test.
# With PARTS the program runs as n tests <name>_part<k>, each with every n-th of its test cases, a case being a test
# function or one row of a data-driven one (tests/run_part.sh): a program that takes minutes on a busy machine then
# ends well inside its limit, its parts run side by side, and a heavy table is spread over them. With
# EACH_FUNCTION each test function is a test <name>_<function> with a time budget of its own; CTest asks the program
# for its functions as it reads the tests (cmake/VaremoTestFunctions.cmake). Functions are never named here: a list
# of names leaves a function added later out of every test.
function(varemo_register_test)
  cmake_parse_arguments(T "EACH_FUNCTION" "NAME;PROGRAM;TIMEOUT;PARTS" "ENV;LABELS" ${ARGN})
  if(T_PARTS AND T_EACH_FUNCTION)
    message(FATAL_ERROR "${T_NAME}: PARTS or EACH_FUNCTION, not both")
  endif()
  if(NOT T_TIMEOUT)
    set(T_TIMEOUT 300)
  endif()
  # QtTest ends a function after 300 s of its own, which a heavy table row reaches on a loaded machine; the
  # test's limit is the one bound, and ends a real hang just as well.
  math(EXPR _function_limit "${T_TIMEOUT} * 1000")
  set(_environment ${VAREMO_TEST_ENVIRONMENT} QTEST_FUNCTION_TIMEOUT=${_function_limit} ${T_ENV})
  if(T_EACH_FUNCTION)
    # Written at generation time, as the program's path may be a generator expression; CTest includes it.
    set(_script ${CMAKE_CURRENT_BINARY_DIR}/${T_NAME}_functions.cmake)
    file(GENERATE OUTPUT ${_script} CONTENT "\
set(_varemo_name [==[${T_NAME}]==])
set(_varemo_program [==[${T_PROGRAM}]==])
set(_varemo_directory [==[${VAREMO_BIN_DIR}]==])
set(_varemo_environment [==[${_environment}]==])
set(_varemo_timeout [==[${T_TIMEOUT}]==])
set(_varemo_labels [==[${T_LABELS}]==])
set(_varemo_listing [==[${CMAKE_CURRENT_BINARY_DIR}/${T_NAME}_functions.txt]==])
set(_varemo_cmake [==[${CMAKE_COMMAND}]==])
include([==[${CMAKE_CURRENT_FUNCTION_LIST_DIR}/VaremoTestFunctions.cmake]==])
")
    set_property(DIRECTORY APPEND PROPERTY TEST_INCLUDE_FILES ${_script})
    return()
  endif()
  if(T_PARTS)
    foreach(part RANGE 1 ${T_PARTS})
      add_test(NAME ${T_NAME}_part${part}
        COMMAND bash ${CMAKE_CURRENT_FUNCTION_LIST_DIR}/../tests/run_part.sh ${T_PROGRAM} ${part} ${T_PARTS}
        WORKING_DIRECTORY ${VAREMO_BIN_DIR})
      set_tests_properties(${T_NAME}_part${part} PROPERTIES TIMEOUT ${T_TIMEOUT} ENVIRONMENT "${_environment}"
                           LABELS "${T_LABELS}")
    endforeach()
    return()
  endif()
  add_test(NAME ${T_NAME} COMMAND ${T_PROGRAM} WORKING_DIRECTORY ${VAREMO_BIN_DIR})
  set_tests_properties(${T_NAME} PROPERTIES TIMEOUT ${T_TIMEOUT} ENVIRONMENT "${_environment}" LABELS "${T_LABELS}")
endfunction()

# varemo_add_bench(NAME <name> SOURCES ... [LIBS ...]): a Google Benchmark program, never part of CTest.
function(varemo_add_bench)
  cmake_parse_arguments(B "" "NAME" "SOURCES;LIBS" ${ARGN})
  add_executable(${B_NAME} ${B_SOURCES})
  target_link_libraries(${B_NAME} PRIVATE benchmark::benchmark ${B_LIBS})
  target_include_directories(${B_NAME} PRIVATE ${CMAKE_SOURCE_DIR})
endfunction()

# varemo_shared_library(<target> <output name> SOURCES ...): a shared library with hidden symbols by default;
# only what the exported header marks is visible.
function(varemo_shared_library TARGET OUTNAME)
  cmake_parse_arguments(L "" "" "SOURCES" ${ARGN})
  add_library(${TARGET} SHARED ${L_SOURCES})
  set_target_properties(${TARGET} PROPERTIES
    OUTPUT_NAME ${OUTNAME}
    CXX_VISIBILITY_PRESET hidden
    C_VISIBILITY_PRESET hidden
    VISIBILITY_INLINES_HIDDEN ON)
  install(TARGETS ${TARGET} LIBRARY DESTINATION bin RUNTIME DESTINATION bin)
endfunction()

# Globs the sources of a folder so that adding a file needs no edit of the folder's CMakeLists.txt.
function(varemo_glob_sources OUT DIR)
  file(GLOB _src CONFIGURE_DEPENDS ${DIR}/*.cpp ${DIR}/*.c ${DIR}/*.h ${DIR}/*.ui ${DIR}/*.qrc)
  set(${OUT} ${_src} PARENT_SCOPE)
endfunction()

# varemo_add_screen_entry(NAME <folder>_<entry> SOURCES ... SCREENS <screen> ... [LIBS ...])
# Adds one entry of the screenshot driver varemo_screens (tests/gui/screens/) and writes its screen list to
# <build>/screens/<entry>.screens, from which tests/gui/screens.sh knows the pictures to check. The first entry
# of a folder also registers <folder>_screens_walk: the script's dry run of the folder's entries, offscreen, in
# the environment of every test, and <folder>_screens_walk_<code> the same in each translated language (label
# language), whose texts must fit too. The end-to-end entries (workflows_) run whole programs, so each is walked on
# its own (<entry>_screens_walk_eng and _jpn, label workflow): in English and in a CJK language, whose texts take
# other room, so that no walk goes unrun.
function(varemo_add_screen_entry)
  cmake_parse_arguments(S "" "NAME" "SOURCES;SCREENS;LIBS" ${ARGN})
  target_sources(varemo_screens PRIVATE ${S_SOURCES})
  if(S_LIBS)
    target_link_libraries(varemo_screens PRIVATE ${S_LIBS})
  endif()
  list(JOIN S_SCREENS "\n" _screens)
  file(WRITE ${CMAKE_BINARY_DIR}/screens/${S_NAME}.screens "${_screens}\n")

  string(REGEX REPLACE "_.*$" "" _folder ${S_NAME})
  if(_folder STREQUAL "workflows")
    foreach(_code IN ITEMS eng jpn)
      set(_language)
      if(NOT _code STREQUAL "eng")
        set(_language --language ${_code})
      endif()
      add_test(NAME ${S_NAME}_screens_walk_${_code}
               COMMAND bash ${CMAKE_SOURCE_DIR}/tests/gui/screens.sh --dry-run ${_language} --only ${S_NAME}
                       ${CMAKE_BINARY_DIR}/screens-walk/${S_NAME}-${_code} ${CMAKE_BINARY_DIR}
               WORKING_DIRECTORY ${VAREMO_BIN_DIR})
      set_tests_properties(${S_NAME}_screens_walk_${_code} PROPERTIES
        TIMEOUT 600 LABELS workflow ENVIRONMENT "${VAREMO_TEST_ENVIRONMENT}")
    endforeach()
    return()
  endif()
  get_property(_walked GLOBAL PROPERTY VAREMO_SCREEN_WALK_${_folder})
  if(_walked)
    return()
  endif()
  set_property(GLOBAL PROPERTY VAREMO_SCREEN_WALK_${_folder} TRUE)
  add_test(NAME ${_folder}_screens_walk
           COMMAND bash ${CMAKE_SOURCE_DIR}/tests/gui/screens.sh --dry-run --only ${_folder}_
                   ${CMAKE_BINARY_DIR}/screens-walk/${_folder} ${CMAKE_BINARY_DIR}
           WORKING_DIRECTORY ${VAREMO_BIN_DIR})
  set_tests_properties(${_folder}_screens_walk PROPERTIES TIMEOUT 600 ENVIRONMENT "${VAREMO_TEST_ENVIRONMENT}")
  # English is the source language, walked above.
  file(GLOB _translations ${CMAKE_SOURCE_DIR}/translations/Varemo_*.ts)
  foreach(_translation IN LISTS _translations)
    string(REGEX REPLACE "^.*Varemo_(.*)\\.ts$" "\\1" _code ${_translation})
    if(_code STREQUAL "eng")
      continue()
    endif()
    add_test(NAME ${_folder}_screens_walk_${_code}
             COMMAND bash ${CMAKE_SOURCE_DIR}/tests/gui/screens.sh --dry-run --language ${_code} --only ${_folder}_
                     ${CMAKE_BINARY_DIR}/screens-walk/${_folder}-${_code} ${CMAKE_BINARY_DIR}
             WORKING_DIRECTORY ${VAREMO_BIN_DIR})
    set_tests_properties(${_folder}_screens_walk_${_code} PROPERTIES
      TIMEOUT 600 LABELS language ENVIRONMENT "${VAREMO_TEST_ENVIRONMENT}")
  endforeach()
endfunction()
