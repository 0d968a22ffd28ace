# Prints the report of arquivos/relatorio.alg into a real PDF through zelvo-exec and reads its
# text back with pdftotext: two documents (the second one ends without IMPFIM), the first with
# two pages.
#
# Usage: cmake -DEXEC=<zelvo-exec> -DPDFTOTEXT=<pdftotext> -DPROGRAMA=<relatorio.alg>
#        -DTRABALHO=<scratch dir> -P impressao_pdf.cmake
cmake_minimum_required(VERSION 3.25)

file(REMOVE_RECURSE "${TRABALHO}")
file(MAKE_DIRECTORY "${TRABALHO}")
execute_process(
  COMMAND "${CMAKE_COMMAND}" -E env "ZELVO_IMPRESSORA=${TRABALHO}/relatorio.pdf" "${EXEC}" --timeout 20 "${PROGRAMA}"
  RESULT_VARIABLE _status
  ERROR_VARIABLE _erro
  OUTPUT_QUIET
  TIMEOUT 60)
if(NOT _status EQUAL 0 OR NOT _erro STREQUAL "")
  message(FATAL_ERROR "zelvo-exec terminou com ${_status}: ${_erro}")
endif()

# pdftotext separates blocks of different sizes by empty lines; only the lines and pages count.
function(_texto_pdf arquivo saida)
  if(NOT EXISTS "${arquivo}")
    message(FATAL_ERROR "o PDF não foi criado: ${arquivo}")
  endif()
  execute_process(COMMAND "${PDFTOTEXT}" -enc UTF-8 "${arquivo}" - OUTPUT_VARIABLE _texto RESULT_VARIABLE _r)
  if(NOT _r EQUAL 0)
    message(FATAL_ERROR "pdftotext falhou em ${arquivo}")
  endif()
  string(REGEX REPLACE "\n+" "\n" _texto "${_texto}")
  set(${saida} "${_texto}" PARENT_SCOPE)
endfunction()

_texto_pdf("${TRABALHO}/relatorio.pdf" _primeiro)
_texto_pdf("${TRABALHO}/relatorio-2.pdf" _segundo)
string(ASCII 12 _ff)  # the form feed that ends each page
set(_esperado_primeiro "RELATORIO1\n.5|1.5|-.25|a, b\nPreço: 1\n${_ff}Página 2\n${_ff}")
set(_esperado_segundo "outro\n${_ff}")
if(NOT _primeiro STREQUAL _esperado_primeiro OR NOT _segundo STREQUAL _esperado_segundo)
  message(FATAL_ERROR "texto do PDF difere\nesperado:\n${_esperado_primeiro}---\n${_esperado_segundo}\n"
                      "obtido:\n${_primeiro}---\n${_segundo}")
endif()
