# Installs the build into a fresh prefix and starts the installed program offscreen, which writes what it found
# (VAREMO_INSTALL_CHECK): every translation must be offered as a language and Help > Manual must open the
# installed manual. The desktop entry must start the installed program and name the installed icon.
# cmake -DBUILD=<build> -DSOURCE=<source> -DWORK=<scratch folder> -P install_prefix.cmake
cmake_minimum_required(VERSION 3.25)
file(REMOVE_RECURSE "${WORK}")
set(prefix "${WORK}/prefix")
execute_process(COMMAND "${CMAKE_COMMAND}" --install "${BUILD}" --prefix "${prefix}"
                RESULT_VARIABLE installed OUTPUT_QUIET)
if(NOT installed EQUAL 0)
  message(FATAL_ERROR "cmake --install failed: ${installed}")
endif()

foreach(file bin/Varemo share/applications/varemo.desktop share/icons/hicolor/256x256/apps/varemo.png
             Document/Manual/Varemo_Manual_eng.pdf)
  if(NOT EXISTS "${prefix}/${file}")
    message(FATAL_ERROR "not installed: ${file}")
  endif()
endforeach()
file(STRINGS "${prefix}/share/applications/varemo.desktop" entry)
foreach(line "Exec=${prefix}/bin/Varemo" "Icon=varemo" "Type=Application")
  if(NOT line IN_LIST entry)
    message(FATAL_ERROR "the desktop entry lacks ${line}")
  endif()
endforeach()

# A user of its own, so that the program neither meets another running one nor reads another's settings.
set(user)
foreach(name HOME XDG_DATA_HOME XDG_CONFIG_HOME XDG_CACHE_HOME XDG_RUNTIME_DIR)
  file(MAKE_DIRECTORY "${WORK}/${name}")
  file(CHMOD "${WORK}/${name}" PERMISSIONS OWNER_READ OWNER_WRITE OWNER_EXECUTE)
  list(APPEND user "${name}=${WORK}/${name}")
endforeach()
execute_process(COMMAND "${CMAKE_COMMAND}" -E env ${user} QT_QPA_PLATFORM=offscreen
                        "VAREMO_INSTALL_CHECK=${WORK}/found.txt" "${prefix}/bin/Varemo"
                WORKING_DIRECTORY "${WORK}" RESULT_VARIABLE ran TIMEOUT 240)
if(NOT ran EQUAL 0 OR NOT EXISTS "${WORK}/found.txt")
  message(FATAL_ERROR "the installed program did not run its check: ${ran}")
endif()
file(STRINGS "${WORK}/found.txt" found ENCODING UTF-8)
message(STATUS "the installed program found:\n  ${found}")

file(GLOB sources "${SOURCE}/translations/Varemo_*.ts")
if(NOT sources)
  message(FATAL_ERROR "no translation sources in ${SOURCE}/translations")
endif()
foreach(source IN LISTS sources)
  string(REGEX REPLACE ".*/Varemo_(.*)\\.ts$" "\\1" code "${source}")
  set(offered ${found})
  list(FILTER offered INCLUDE REGEX "^language .*:${code}$")
  if(NOT offered)
    message(FATAL_ERROR "the Language box does not offer ${code}")
  endif()
endforeach()
if(NOT "manual ${prefix}/Document/Manual/Varemo_Manual_eng.pdf" IN_LIST found)
  message(FATAL_ERROR "Help > Manual did not open the installed manual")
endif()
