# Runs the grading script that the README shows teachers (taken from README.md itself) on a
# folder of students' programs: one right, one with another result, one that stops with an
# error, one that never ends. The expected screen comes from the model answer, as the README says.
# Usage: cmake -DEXEC=<zelvo-exec> -DFONTE=<source dir> -DTRABALHO=<scratch dir> -P corrige.cmake
cmake_minimum_required(VERSION 3.25)
file(READ "${FONTE}/README.md" _readme)
if(NOT _readme MATCHES "\n    #!/usr/bin/env bash\n    # corrige.sh[^\n]*\n((    [^\n]*)?\n)*")
  message(FATAL_ERROR "o README não tem o script corrige.sh")
endif()
# Each line without the four blanks that make it a code block in the README.
string(REPLACE "\n    " "\n" _script "${CMAKE_MATCH_0}")
string(REGEX REPLACE "^\n" "" _script "${_script}")
file(REMOVE_RECURSE "${TRABALHO}")
file(MAKE_DIRECTORY "${TRABALHO}")
file(WRITE "${TRABALHO}/corrige.sh" "${_script}")
set(_dados "${FONTE}/tests/exemplos/corrige")
get_filename_component(_pasta_exec "${EXEC}" DIRECTORY)

# zelvo-exec gabarito.alg < teclas.txt > esperada.txt, then the script.
execute_process(COMMAND "${EXEC}" "${_dados}/gabarito.alg" INPUT_FILE "${_dados}/teclas.txt"
  OUTPUT_FILE "${TRABALHO}/esperada.txt" RESULT_VARIABLE _status)
if(NOT _status EQUAL 0)
  message(FATAL_ERROR "o gabarito não rodou: ${_status}")
endif()
execute_process(COMMAND "${CMAKE_COMMAND}" -E env "PATH=${_pasta_exec}:$ENV{PATH}"
  bash "${TRABALHO}/corrige.sh" "${_dados}/entregas" "${_dados}/teclas.txt" "${TRABALHO}/esperada.txt"
  RESULT_VARIABLE _status OUTPUT_VARIABLE _saida ERROR_VARIABLE _erro TIMEOUT 120)
set(_esperada "certo   ana.alg\n"
  "errado  bruno.alg  \n"
  "errado  carla.alg  ERRO : Erro de expressão ou variável não caractere: M\n"
  "errado  davi.alg  ERRO : Limite de ciclos esgotado.\n")
string(CONCAT _esperada ${_esperada})
if(NOT _status EQUAL 0 OR NOT _saida STREQUAL _esperada OR NOT _erro STREQUAL "")
  message(FATAL_ERROR "corrige.sh: saída ${_status}\n${_saida}${_erro}\nesperada:\n${_esperada}")
endif()
