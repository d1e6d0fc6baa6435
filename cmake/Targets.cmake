# How a folder of sources becomes a library or a test program.

# glimmerhoard_sources(<variable> <folder>...): every .cpp file below the folders.
function(glimmerhoard_sources variable)
  list(TRANSFORM ARGN APPEND "/*.cpp" OUTPUT_VARIABLE patterns)
  file(GLOB_RECURSE sources CONFIGURE_DEPENDS ${patterns})
  set(${variable} ${sources} PARENT_SCOPE)
endfunction()

# glimmerhoard_library(<target> <source>...): a static library whose headers are included from src/.
function(glimmerhoard_library target)
  add_library(${target} STATIC ${ARGN})
  target_include_directories(${target} PUBLIC ${PROJECT_SOURCE_DIR}/src)
  glimmerhoard_precompile(${target})
endfunction()

# The standard headers that nearly every source includes, compiled once per target.
function(glimmerhoard_precompile target)
  target_precompile_headers(${target} PRIVATE <algorithm> <functional> <map> <memory> <optional> <string>
                            <string_view> <utility> <vector>)
endfunction()

# glimmerhoard_tests(<name> FOLDERS <folder>... LINK <target>...): the GoogleTest program build/tests/<name>_tests.
function(glimmerhoard_tests name)
  cmake_parse_arguments(PARSE_ARGV 1 arg "" "" "FOLDERS;LINK")
  glimmerhoard_sources(sources ${arg_FOLDERS})
  add_executable(${name}_tests ${sources})
  set_target_properties(${name}_tests PROPERTIES RUNTIME_OUTPUT_DIRECTORY ${PROJECT_BINARY_DIR}/tests)
  target_include_directories(${name}_tests PRIVATE ${PROJECT_SOURCE_DIR}/tests)
  target_link_libraries(${name}_tests PRIVATE ${arg_LINK} GTest::gmock GTest::gtest_main)
  glimmerhoard_precompile(${name}_tests)
  gtest_discover_tests(${name}_tests DISCOVERY_MODE PRE_TEST DISCOVERY_TIMEOUT 60 PROPERTIES TIMEOUT 600)
endfunction()
