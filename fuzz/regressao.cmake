# Regression inputs of the fuzzer, run once each by a plain program (no libFuzzer, any compiler).
# Include it from tests/CMakeLists.txt:  include(${PROJECT_SOURCE_DIR}/fuzz/regressao.cmake)
if(NOT TARGET fuzz_regressao)
  add_executable(fuzz_regressao
    ${PROJECT_SOURCE_DIR}/fuzz/harness.cpp
    ${PROJECT_SOURCE_DIR}/fuzz/roda_regressao.cpp)
  target_link_libraries(fuzz_regressao PRIVATE zelvo_interpretador)
  add_test(NAME fuzz/regressao COMMAND fuzz_regressao ${PROJECT_SOURCE_DIR}/fuzz/regressao)
  set_tests_properties(fuzz/regressao PROPERTIES TIMEOUT 300 LABELS fuzz)
endif()
