# How this project declares its libraries, programs and test suites.

# tb_library(<name> <folder> [PUBLIC libs...] [PRIVATE libs...])
# A static library of every source below the folder, but for a program's main.cpp.
function(tb_library name folder)
  cmake_parse_arguments(ARG "" "" "PUBLIC;PRIVATE" ${ARGN})
  file(GLOB_RECURSE sources CONFIGURE_DEPENDS ${PROJECT_SOURCE_DIR}/${folder}/*.cpp)
  list(FILTER sources EXCLUDE REGEX "/main\\.cpp$")
  add_library(${name} STATIC ${sources})
  target_link_libraries(${name} PUBLIC ${ARG_PUBLIC} PRIVATE ${ARG_PRIVATE})
endfunction()

# tb_program(<name> <folder> libs...): the folder's main.cpp as build/bin/<name>.
function(tb_program name folder)
  add_executable(${name} ${PROJECT_SOURCE_DIR}/${folder}/main.cpp)
  target_link_libraries(${name} PRIVATE ${ARGN})
endfunction()

# tb_tests(<folder> libs...): every source below tests/<folder> as build/bin/<folder>_tests.
function(tb_tests folder)
  file(GLOB_RECURSE sources CONFIGURE_DEPENDS ${PROJECT_SOURCE_DIR}/tests/${folder}/*.cpp)
  add_executable(${folder}_tests ${sources})
  target_link_libraries(${folder}_tests PRIVATE tb_test_support GTest::gmock_main ${ARGN})
  gtest_discover_tests(${folder}_tests DISCOVERY_MODE PRE_TEST DISCOVERY_TIMEOUT 60 NO_PRETTY_VALUES)
endfunction()

# tb_soak(<name> options...): tools/soak/<name>.py on this build's programs, as the test Soak.<name>.
function(tb_soak name)
  add_test(NAME Soak.${name}
    COMMAND Python3::Interpreter ${PROJECT_SOURCE_DIR}/tools/soak/${name}.py
            --bin ${CMAKE_RUNTIME_OUTPUT_DIRECTORY} --jobs 2 ${ARGN})
endfunction()
