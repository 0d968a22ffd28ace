# zelvo-exec without Qt: the executable names no Qt library; a copy of it alone in a folder (no
# module beside it nor in ../lib/zelvo) still runs a program, and each run that needs the Qt
# module (--png, a PDF printer, a real serial port) stops at once with exit status 2 and the reason
# in Portuguese, before writing anything. A file in the module's place that is no module is
# refused the same way. JANELAS says whether the build has Qt (the reason differs).
# Usage: cmake -DEXEC=<zelvo-exec> -DTRABALHO=<scratch dir> -DJANELAS=ON|OFF -P exec_sem_qt.cmake
cmake_minimum_required(VERSION 3.25)

find_program(READELF readelf REQUIRED)
execute_process(COMMAND "${READELF}" -d "${EXEC}" OUTPUT_VARIABLE _dinamica RESULT_VARIABLE _status)
if(NOT _status EQUAL 0 OR NOT _dinamica MATCHES "NEEDED")
  message(FATAL_ERROR "readelf -d ${EXEC} falhou")
endif()
if(_dinamica MATCHES "\\[(libQt[^]]*)\\]")
  message(FATAL_ERROR "zelvo-exec depende de ${CMAKE_MATCH_1}: o Qt deve vir só do módulo")
endif()

file(REMOVE_RECURSE "${TRABALHO}")
file(MAKE_DIRECTORY "${TRABALHO}/bin")
file(COPY "${EXEC}" DESTINATION "${TRABALHO}/bin")
set(_exec "${TRABALHO}/bin/zelvo-exec")
file(WRITE "${TRABALHO}/vazio.alg" "ROTINA\r\nESCREVA \"ok\"\r\nFIMROTINA\r\n")

set(_falhas "")
# A run that needs nothing of Qt.
execute_process(COMMAND "${CMAKE_COMMAND}" -E env --unset=ZELVO_IMPRESSORA --unset=ZELVO_PME
  "${_exec}" "${TRABALHO}/vazio.alg" OUTPUT_VARIABLE _saida ERROR_VARIABLE _erro RESULT_VARIABLE _status
  INPUT_FILE /dev/null TIMEOUT 20)
if(NOT _status EQUAL 0 OR NOT _saida STREQUAL "ok\n" OR NOT _erro STREQUAL "")
  list(APPEND _falhas "programa simples: saída ${_status}, '${_saida}', '${_erro}'")
endif()

if(JANELAS)
  set(_motivo "zelvo-exec-qt.so não foi encontrado em ${TRABALHO}/bin")
else()
  set(_motivo "este zelvo-exec foi construído sem Qt (ZELVO_JANELAS=OFF)")
endif()
# Each case: a name, the environment, the options, the expected start of the message.
set(_casos
  "png||--png,${TRABALHO}/imagem.png|--png não está disponível: ${_motivo}"
  "pdf|ZELVO_IMPRESSORA=${TRABALHO}/folha.pdf||a impressão em PDF (ZELVO_IMPRESSORA=${TRABALHO}/folha.pdf) não está disponível: ${_motivo}"
  "porta|ZELVO_PME=/dev/ttyZELVO0,ZELVO_PME_REGISTRO=${TRABALHO}/registro.txt||a porta serial ZELVO_PME=/dev/ttyZELVO0 não está disponível: ${_motivo}")
if(JANELAS)
  list(APPEND _casos "modulo estragado||--png,${TRABALHO}/imagem.png|--png não está disponível: não foi possível carregar ${TRABALHO}/bin/zelvo-exec-qt.so:")
endif()
foreach(_caso IN LISTS _casos)
  string(REPLACE "|" ";" _partes "${_caso}")
  list(GET _partes 0 _nome)
  list(GET _partes 1 _ambiente)
  list(GET _partes 2 _opcoes)
  list(GET _partes 3 _esperado)
  string(REPLACE "," ";" _ambiente "${_ambiente}")
  string(REPLACE "," ";" _opcoes "${_opcoes}")
  if(_nome STREQUAL "modulo estragado")
    file(WRITE "${TRABALHO}/bin/zelvo-exec-qt.so" "isto não é uma biblioteca\n")
  endif()
  execute_process(COMMAND "${CMAKE_COMMAND}" -E env --unset=ZELVO_IMPRESSORA --unset=ZELVO_PME ${_ambiente} "${_exec}" ${_opcoes} "${TRABALHO}/vazio.alg"
    OUTPUT_VARIABLE _saida ERROR_VARIABLE _erro RESULT_VARIABLE _status INPUT_FILE /dev/null TIMEOUT 20)
  string(FIND "${_erro}" "zelvo-exec: ${_esperado}" _onde)
  if(NOT _status EQUAL 2 OR NOT _saida STREQUAL "" OR NOT _onde EQUAL 0)
    list(APPEND _falhas "${_nome}: saída ${_status}, esperava 2 e 'zelvo-exec: ${_esperado}...'; obtido '${_erro}' '${_saida}'")
  endif()
endforeach()
if(EXISTS "${TRABALHO}/imagem.png" OR EXISTS "${TRABALHO}/folha.pdf")
  list(APPEND _falhas "uma execução recusada gravou a imagem ou o PDF")
endif()

if(_falhas)
  string(REPLACE ";" "\n" _falhas "${_falhas}")
  message(FATAL_ERROR "${_falhas}")
endif()
