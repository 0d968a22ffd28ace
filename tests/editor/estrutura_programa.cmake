# Structures one .alg program through zelvo-exec --estruturar and compares the output, byte for
# byte, with NOME.estruturado; NOME.margem, when present, holds the indent unit.
#
# Usage: cmake -DEXEC=<zelvo-exec> -DPROGRAMA=<NOME.alg> -DSAIDA=<output file> -P estrutura_programa.cmake
cmake_minimum_required(VERSION 3.25)

get_filename_component(_pasta "${PROGRAMA}" DIRECTORY)
get_filename_component(_nome "${PROGRAMA}" NAME_WLE)
set(_base "${_pasta}/${_nome}")

set(_margem 3)
if(EXISTS "${_base}.margem")
  file(READ "${_base}.margem" _margem)
  string(STRIP "${_margem}" _margem)
endif()

execute_process(
  COMMAND "${EXEC}" --estruturar --margem "${_margem}" "${PROGRAMA}"
  OUTPUT_FILE "${SAIDA}"
  ERROR_VARIABLE _erro
  RESULT_VARIABLE _status
  TIMEOUT 60)
if(NOT _status EQUAL 0)
  message(FATAL_ERROR "${PROGRAMA}: zelvo-exec terminou com ${_status}: ${_erro}")
endif()

execute_process(
  COMMAND "${CMAKE_COMMAND}" -E compare_files "${_base}.estruturado" "${SAIDA}"
  RESULT_VARIABLE _diferente)
if(_diferente)
  message(FATAL_ERROR "${PROGRAMA}: o texto estruturado difere de ${_base}.estruturado (obtido em ${SAIDA})")
endif()
