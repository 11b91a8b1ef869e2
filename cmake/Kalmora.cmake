# One static library per folder level. Sources are picked up from the folder itself;
# Foo_test.cpp files become the library's unit-test program, Foo_uitest.cpp its GUI-test
# program (run offscreen, on a screen of an office monitor's size: testing/ui/offscreen.json),
# Foo_xtest.cpp its screen-test program (run on the X server named by DISPLAY, one program at a
# time, so no other test's window covers what it captures).
set(KALMORA_ROOT ${CMAKE_SOURCE_DIR})

# Only the files that read the version and the hidden-mode code see them, so changing either
# rebuilds those files alone.
set_source_files_properties(
  ${KALMORA_ROOT}/common/VersionInfo.cpp ${KALMORA_ROOT}/common/ui/CrashHandler.cpp
  PROPERTIES COMPILE_DEFINITIONS KALMORA_VERSION="${PROJECT_VERSION}")
set_source_files_properties(${KALMORA_ROOT}/common/AppFolders.cpp
  PROPERTIES COMPILE_DEFINITIONS KALMORA_HIDDEN_CODE_DEFAULT="${KALMORA_HIDDEN_CODE_DEFAULT}")

function(_kalmora_add_tests name kind sources)
  if(NOT sources)
    return()
  endif()
  set(exe ${name}_${kind})
  add_executable(${exe} ${sources})
  target_link_libraries(${exe} PRIVATE ${name} testing GTest::gtest GTest::gmock)
  target_compile_definitions(${exe} PRIVATE KALMORA_TESTDATA="${KALMORA_ROOT}/${ARGV3}/testdata"
    KALMORA_SOURCE_DIR="${KALMORA_ROOT}" KALMORA_SCREENSHOTS="${CMAKE_BINARY_DIR}/screenshots"
    KALMORA_BINARY_DIR="${CMAKE_BINARY_DIR}")
  if(kind STREQUAL "uitest" OR kind STREQUAL "xtest")
    set_target_properties(${exe} PROPERTIES AUTOMOC ON)
    target_link_libraries(${exe} PRIVATE testing_ui Qt6::Widgets Qt6::Test)
  endif()
  # The timeout only catches a hang: a loaded machine or a sanitizer build may take minutes for
  # what takes seconds elsewhere, and no test may fail for that.
  # One environment variable only: the test discovery splits a list of them into properties.
  # The test main sets KALMORA_UITEST itself.
  if(kind STREQUAL "uitest")
    gtest_discover_tests(${exe} DISCOVERY_MODE PRE_TEST
      PROPERTIES ENVIRONMENT
        "QT_QPA_PLATFORM=offscreen:configfile=${KALMORA_ROOT}/testing/ui/offscreen.json"
      TIMEOUT 1500)
  elseif(kind STREQUAL "xtest")
    gtest_discover_tests(${exe} DISCOVERY_MODE PRE_TEST
      PROPERTIES ENVIRONMENT "QT_QPA_PLATFORM=xcb" RESOURCE_LOCK x_display TIMEOUT 1500)
  else()
    target_link_libraries(${exe} PRIVATE GTest::gtest_main)
    gtest_discover_tests(${exe} DISCOVERY_MODE PRE_TEST PROPERTIES TIMEOUT 1500)
  endif()
endfunction()

function(kalmora_library name)
  cmake_parse_arguments(K "QT" "DIR" "DEPS" ${ARGN})
  file(GLOB all CONFIGURE_DEPENDS ${KALMORA_ROOT}/${K_DIR}/*.cpp)
  file(GLOB hdrs CONFIGURE_DEPENDS ${KALMORA_ROOT}/${K_DIR}/*.h)
  set(srcs)
  set(tests)
  set(uitests)
  set(xtests)
  foreach(f ${all})
    get_filename_component(base ${f} NAME)
    if(base MATCHES "_uitest\\.cpp$")
      list(APPEND uitests ${f})
    elseif(base MATCHES "_xtest\\.cpp$")
      list(APPEND xtests ${f})
    elseif(base MATCHES "_test\\.cpp$" OR base STREQUAL "test_main.cpp")
      list(APPEND tests ${f})
    elseif(base STREQUAL "main.cpp")
      # belongs to the program
    else()
      list(APPEND srcs ${f})
    endif()
  endforeach()
  add_library(${name} STATIC ${srcs} ${hdrs})
  if(NOT srcs)
    target_sources(${name} PRIVATE ${KALMORA_ROOT}/cmake/empty.cpp)
  endif()
  target_include_directories(${name} PUBLIC ${KALMORA_ROOT})
  target_link_libraries(${name} PUBLIC ${K_DEPS})
  if(K_QT)
    set_target_properties(${name} PROPERTIES AUTOMOC ON AUTORCC ON)
    target_link_libraries(${name} PUBLIC Qt6::Widgets)
  endif()
  _kalmora_add_tests(${name} test "${tests}" ${K_DIR})
  if(KALMORA_GUI)
    _kalmora_add_tests(${name} uitest "${uitests}" ${K_DIR})
    # The screen tests share the folder's GUI-test main.
    if(xtests)
      _kalmora_add_tests(${name} xtest "${xtests};${KALMORA_ROOT}/${K_DIR}/uitest_main_uitest.cpp" ${K_DIR})
    endif()
  endif()
endfunction()

function(kalmora_program name)
  cmake_parse_arguments(K "" "DIR" "DEPS" ${ARGN})
  if(NOT EXISTS ${KALMORA_ROOT}/${K_DIR}/main.cpp)
    return()
  endif()
  add_executable(${name} ${KALMORA_ROOT}/${K_DIR}/main.cpp)
  set_target_properties(${name} PROPERTIES AUTOMOC ON)
  target_link_libraries(${name} PRIVATE ${K_DEPS})
endfunction()

# The include check's own test; the check itself runs before the build (test.sh, .ci/run). Only
# test.sh installs Python, so building the programs alone (run.sh) does not need it.
find_package(Python3 COMPONENTS Interpreter)
if(Python3_Interpreter_FOUND)
  add_test(NAME check_includes_test
    COMMAND Python3::Interpreter ${KALMORA_ROOT}/scripts/check_includes_test.py)
  set_tests_properties(check_includes_test PROPERTIES TIMEOUT 120)
  # What the README says of the layout, the fuzz targets and the build steps of run.sh.
  set(kalmora_readme_args)
  # The step count needs the programs of run.sh, which a build without the GUI lacks.
  if(CMAKE_GENERATOR MATCHES "Ninja" AND KALMORA_GUI)
    set(kalmora_readme_args --build ${CMAKE_BINARY_DIR} --ninja ${CMAKE_MAKE_PROGRAM})
  endif()
  add_test(NAME check_readme
    COMMAND Python3::Interpreter ${KALMORA_ROOT}/scripts/check_readme.py ${kalmora_readme_args})
  set_tests_properties(check_readme PROPERTIES TIMEOUT 120)
endif()
