# Installs the build into a scratch prefix, as `cmake --install --prefix` would for a school's
# machines, and checks what lands there: the programs in bin/, the help documents and the
# example programs in share/zelvo, the desktop entries (valid), icons, the .alg MIME type and the
# HXP board's udev rule, zelvo-exec's Qt module (MODULO_QT, when built). Then it runs what was
# installed: zelvo-exec on an installed example (with --png too when it has its module), and
# zelvo offscreen when it is built (its editor starts; it finds its help and examples in
# share/zelvo).
# Usage: cmake -DCONSTRUCAO=<build dir> -DPREFIXO=<scratch dir> -DFONTE=<source dir>
#        -DPROGRAMAS=<programs built, comma-separated> [-DMODULO_QT=<its path in the prefix>]
#        [-DVALIDA_DESKTOP=<desktop-file-validate>] [-DATUALIZA_MIME=<update-mime-database>]
#        -P instalacao.cmake
cmake_minimum_required(VERSION 3.25)
string(REPLACE "," ";" PROGRAMAS "${PROGRAMAS}")
list(REMOVE_ITEM PROGRAMAS "")
file(REMOVE_RECURSE "${PREFIXO}")
execute_process(COMMAND "${CMAKE_COMMAND}" --install "${CONSTRUCAO}" --prefix "${PREFIXO}"
  RESULT_VARIABLE _status OUTPUT_QUIET ERROR_VARIABLE _erro)
if(NOT _status EQUAL 0)
  message(FATAL_ERROR "cmake --install falhou: ${_erro}")
endif()
file(GLOB _exemplos RELATIVE "${FONTE}/exemplos" "${FONTE}/exemplos/*.alg")
file(GLOB _documentos RELATIVE "${FONTE}/ajuda" "${FONTE}/ajuda/*")
list(LENGTH _exemplos _quantos)
if(_quantos LESS 14 OR NOT "Ajuda.html" IN_LIST _documentos OR NOT "Exemplos.html" IN_LIST _documentos)
  message(FATAL_ERROR "a fonte não tem os exemplos e os documentos esperados")
endif()

set(_esperados "")
foreach(_arquivo IN LISTS _exemplos)
  list(APPEND _esperados "share/zelvo/exemplos/${_arquivo}")
endforeach()
foreach(_arquivo IN LISTS _documentos)
  list(APPEND _esperados "share/zelvo/ajuda/${_arquivo}")
endforeach()
set(_entradas "")
foreach(_programa IN LISTS PROGRAMAS)
  list(APPEND _esperados "bin/${_programa}")
  if(_programa MATCHES "^(zelvo|hidmonitor|pmemonitor|hidbridge)$")
    list(APPEND _entradas "${PREFIXO}/share/applications/${_programa}.desktop")
    list(APPEND _esperados "share/applications/${_programa}.desktop"
      "share/icons/hicolor/scalable/apps/${_programa}.svg")
  endif()
endforeach()
list(APPEND _esperados "share/mime/packages/zelvo.xml" "lib/udev/rules.d/70-zelvo-hxp.rules" ${MODULO_QT})
set(_faltam "")
foreach(_arquivo IN LISTS _esperados)
  if(NOT EXISTS "${PREFIXO}/${_arquivo}")
    list(APPEND _faltam "${_arquivo}")
  endif()
endforeach()
if(_faltam)
  message(FATAL_ERROR "faltam na instalação: ${_faltam}")
endif()
if(NOT "zelvo-exec" IN_LIST PROGRAMAS OR (MODULO_QT AND NOT "zelvo" IN_LIST PROGRAMAS))
  message(FATAL_ERROR "os programas construídos não são os esperados: ${PROGRAMAS}")
endif()

# The desktop entries pass the freedesktop checks; the MIME type maps *.alg to text/x-zelvo.
if(VALIDA_DESKTOP)
  execute_process(COMMAND "${VALIDA_DESKTOP}" ${_entradas} RESULT_VARIABLE _status OUTPUT_VARIABLE _saida
    ERROR_VARIABLE _saida)
  if(NOT _status EQUAL 0)
    message(FATAL_ERROR "desktop-file-validate recusou as entradas:\n${_saida}")
  endif()
endif()
if(ATUALIZA_MIME)
  execute_process(COMMAND "${ATUALIZA_MIME}" "${PREFIXO}/share/mime" RESULT_VARIABLE _status ERROR_VARIABLE _erro)
  file(READ "${PREFIXO}/share/mime/globs2" _globs)
  if(NOT _status EQUAL 0 OR NOT _globs MATCHES "text/x-zelvo:\\*\\.alg")
    message(FATAL_ERROR "o tipo MIME dos programas .alg não foi registrado: ${_erro}")
  endif()
endif()

# The installed runner on an installed example (the keys and the screen of its own test).
execute_process(COMMAND "${PREFIXO}/bin/zelvo-exec" "${PREFIXO}/share/zelvo/exemplos/1grau.alg"
  INPUT_FILE "${FONTE}/tests/exemplos/1grau.entrada" RESULT_VARIABLE _status OUTPUT_VARIABLE _tela
  ERROR_VARIABLE _erro)
file(READ "${FONTE}/tests/exemplos/1grau.saida" _esperada)
if(NOT _status EQUAL 0 OR NOT _tela STREQUAL _esperada OR NOT _erro STREQUAL "")
  message(FATAL_ERROR "zelvo-exec instalado em 1grau.alg: saída ${_status}\n${_erro}\n${_tela}")
endif()

# The installed runner finds its Qt module in the prefix (the build tree's is not beside it).
if(MODULO_QT)
  file(REMOVE "${PREFIXO}/1grau.png")
  execute_process(COMMAND "${PREFIXO}/bin/zelvo-exec" --png "${PREFIXO}/1grau.png" "${PREFIXO}/share/zelvo/exemplos/1grau.alg"
    INPUT_FILE "${FONTE}/tests/exemplos/1grau.entrada" RESULT_VARIABLE _status OUTPUT_VARIABLE _tela
    ERROR_VARIABLE _erro)
  if(NOT _status EQUAL 0 OR NOT _tela STREQUAL _esperada OR NOT _erro STREQUAL "" OR NOT EXISTS "${PREFIXO}/1grau.png")
    message(FATAL_ERROR "zelvo-exec --png instalado em 1grau.alg: saída ${_status}\n${_erro}\n${_tela}")
  endif()
endif()
if(NOT "zelvo" IN_LIST PROGRAMAS)
  return()
endif()

# The installed editor finds its data in share/zelvo (not in the build or source tree), and
# starts: it paints its window and quits (ZELVO_MEDE_INICIO).
file(REAL_PATH "${PREFIXO}/share/zelvo" _dados)
execute_process(COMMAND "${PREFIXO}/bin/zelvo" --pastas RESULT_VARIABLE _status OUTPUT_VARIABLE _pastas
  ERROR_VARIABLE _erro)
if(NOT _status EQUAL 0 OR NOT _pastas STREQUAL "ajuda: ${_dados}/ajuda\nexemplos: ${_dados}/exemplos\n")
  message(FATAL_ERROR "o zelvo instalado não achou seus dados em ${_dados}: ${_status}\n${_pastas}${_erro}")
endif()
execute_process(COMMAND "${CMAKE_COMMAND}" -E env QT_QPA_PLATFORM=offscreen ZELVO_MEDE_INICIO=1
  "${PREFIXO}/bin/zelvo" --sem-abertura "${PREFIXO}/share/zelvo/exemplos/2grau.alg"
  RESULT_VARIABLE _status OUTPUT_VARIABLE _saida ERROR_VARIABLE _erro TIMEOUT 60)
if(NOT _status EQUAL 0 OR NOT _saida MATCHES "inicio_ms=")
  message(FATAL_ERROR "o zelvo instalado não abriu o editor: ${_status}\n${_saida}${_erro}")
endif()
