# Runs one .alg program through zelvo-exec and compares its standard output,
# standard error and exit status with the side files of the same base name:
#   NOME.saida    expected final screen (required)
#   NOME.erro     expected error report (absent: standard error must be empty)
#   NOME.entrada  keys fed on standard input (absent: empty input)
#   NOME.status   expected exit status (absent: 1 when NOME.erro exists, else 0)
#   NOME.arquivo  a file the program leaves: its name on the first line, then (after that
#                 line's LF) exactly the bytes the file must hold
#   NOME.impressao  what the program prints, as the text printer writes it (ZELVO_IMPRESSORA
#                 names a .txt file); absent: the run has no printer
#   NOME.png      the picture of the window as the run left it (zelvo-exec --png), compared
#                 with ImageMagick's compare (COMPARE): a few pixels may differ, not a figure
#   Boards (any of these runs the program with the simulated board of its kind):
#   NOME.pme_entrada  what the PME board sends, one line per serial timer tick (ZELVO_PME_ENTRADA)
#   NOME.pme_registro the PME messages the program must write, byte for byte (ZELVO_PME_REGISTRO)
#   NOME.hid_estado   the HXP board's state, one line per wait (ZELVO_HID_ESTADO)
#   NOME.hid_registro the HXP output reports the program must send, byte for byte
#                 (ZELVO_HID_REGISTRO)
#   Without them the board variables are unset: no serial port is chosen, the real HID layer.
#
# With SEM_FIGURA=ON (a build without Qt, whose zelvo-exec has no --png) NOME.png is not checked.
#
# With ESPERADOS given, the side files are read from that folder instead of the program's.
# With TRABALHO given, the program's folder is copied there first and the copy is run, so that
# files the program writes never land in the source tree.
#
# Usage: cmake -DEXEC=/path/zelvo-exec -DPROGRAMA=/path/NOME.alg [-DTRABALHO=/scratch/dir]
#        [-DESPERADOS=/side/files/dir] [-DCOMPARE=/path/compare] [-DSEM_FIGURA=ON] -P roda_programa.cmake
cmake_minimum_required(VERSION 3.25)

if(NOT DEFINED EXEC OR NOT DEFINED PROGRAMA)
  message(FATAL_ERROR "uso: cmake -DEXEC=<zelvo-exec> -DPROGRAMA=<programa.alg> -P roda_programa.cmake")
endif()

# Absolute paths, so the run does not depend on the working directory
# (CHAME and data files resolve against the program's own folder).
get_filename_component(PROGRAMA "${PROGRAMA}" ABSOLUTE)
get_filename_component(EXEC "${EXEC}" ABSOLUTE)
if(NOT EXISTS "${EXEC}")
  message(FATAL_ERROR "executável não encontrado: ${EXEC}")
endif()
if(NOT EXISTS "${PROGRAMA}")
  message(FATAL_ERROR "programa não encontrado: ${PROGRAMA}")
endif()

get_filename_component(_pasta "${PROGRAMA}" DIRECTORY)
get_filename_component(_nome "${PROGRAMA}" NAME_WLE)
set(_base "${_pasta}/${_nome}")
if(DEFINED ESPERADOS)
  set(_base "${ESPERADOS}/${_nome}")
endif()
set(_executado "${PROGRAMA}")
set(_pasta_execucao "${_pasta}")
if(DEFINED TRABALHO)
  file(REMOVE_RECURSE "${TRABALHO}")
  file(MAKE_DIRECTORY "${TRABALHO}")
  file(COPY "${_pasta}/" DESTINATION "${TRABALHO}")
  set(_pasta_execucao "${TRABALHO}")
  set(_executado "${TRABALHO}/${_nome}.alg")
endif()

if(NOT EXISTS "${_base}.saida")
  message(FATAL_ERROR "falta o arquivo de saída esperada: ${_base}.saida")
endif()
file(READ "${_base}.saida" _saida_esperada)

set(_erro_esperado "")
set(_status_esperado 0)
if(EXISTS "${_base}.erro")
  file(READ "${_base}.erro" _erro_esperado)
  set(_status_esperado 1)
endif()
if(EXISTS "${_base}.status")
  file(READ "${_base}.status" _status_esperado)
  string(STRIP "${_status_esperado}" _status_esperado)
endif()

if(EXISTS "${_base}.entrada")
  set(_entrada "${_base}.entrada")
else()
  set(_entrada "/dev/null")
endif()

set(_impressao "")
set(_ambiente --unset=ZELVO_IMPRESSORA)
if(EXISTS "${_base}.impressao")
  set(_impressao "${_pasta_execucao}/${_nome}.impresso.txt")
  file(REMOVE "${_impressao}")
  set(_ambiente "ZELVO_IMPRESSORA=${_impressao}")
endif()

# Boards: the simulated ones, fed and logged through the files beside the program.
list(APPEND _ambiente --unset=ZELVO_PME --unset=ZELVO_PME_REGISTRO --unset=ZELVO_PME_ENTRADA
  --unset=ZELVO_HID --unset=ZELVO_HID_REGISTRO --unset=ZELVO_HID_ESTADO)
set(_registro_pme "")
set(_registro_hid "")
if(EXISTS "${_base}.pme_entrada" OR EXISTS "${_base}.pme_registro")
  list(APPEND _ambiente ZELVO_PME=simulada)
endif()
if(EXISTS "${_base}.pme_entrada")
  list(APPEND _ambiente "ZELVO_PME_ENTRADA=${_base}.pme_entrada")
endif()
if(EXISTS "${_base}.pme_registro")
  set(_registro_pme "${_pasta_execucao}/${_nome}.pme_obtido")
  list(APPEND _ambiente "ZELVO_PME_REGISTRO=${_registro_pme}")
endif()
if(EXISTS "${_base}.hid_estado" OR EXISTS "${_base}.hid_registro")
  list(APPEND _ambiente ZELVO_HID=simulada)
endif()
if(EXISTS "${_base}.hid_estado")
  list(APPEND _ambiente "ZELVO_HID_ESTADO=${_base}.hid_estado")
endif()
if(EXISTS "${_base}.hid_registro")
  set(_registro_hid "${_pasta_execucao}/${_nome}.hid_obtido")
  list(APPEND _ambiente "ZELVO_HID_REGISTRO=${_registro_hid}")
endif()

set(_figura "")
set(_opcao_figura "")
if(EXISTS "${_base}.png" AND NOT SEM_FIGURA)
  if(NOT DEFINED COMPARE)
    message(FATAL_ERROR "${_base}.png precisa do compare do ImageMagick (-DCOMPARE=...)")
  endif()
  set(_figura "${_pasta_execucao}/${_nome}.obtida.png")
  file(REMOVE "${_figura}")
  set(_opcao_figura --png "${_figura}")
endif()

execute_process(
  COMMAND "${CMAKE_COMMAND}" -E env ${_ambiente} "${EXEC}" --timeout 20 ${_opcao_figura} "${_executado}"
  INPUT_FILE "${_entrada}"
  OUTPUT_VARIABLE _saida
  ERROR_VARIABLE _erro
  RESULT_VARIABLE _status
  TIMEOUT 60)

# Prints a text line by line between markers, each line closed by "|" so that
# trailing blanks and missing or extra line ends are visible.
function(_mostra titulo texto)
  set(_corpo "")
  set(_resto "${texto}")
  set(_n 0)
  while(NOT _resto STREQUAL "")
    math(EXPR _n "${_n} + 1")
    string(FIND "${_resto}" "\n" _pos)
    if(_pos EQUAL -1)
      string(APPEND _corpo "  ${_n}: ${_resto}|  (sem fim de linha)\n")
      set(_resto "")
    else()
      string(SUBSTRING "${_resto}" 0 ${_pos} _linha)
      math(EXPR _pos "${_pos} + 1")
      string(SUBSTRING "${_resto}" ${_pos} -1 _resto)
      string(APPEND _corpo "  ${_n}: ${_linha}|\n")
    endif()
  endwhile()
  if(_n EQUAL 0)
    set(_corpo "  (vazio)\n")
  endif()
  set(_relato "${_relato}${titulo}:\n${_corpo}" PARENT_SCOPE)
endfunction()

set(_relato "")
set(_falhou FALSE)

if(NOT _saida STREQUAL _saida_esperada)
  set(_falhou TRUE)
  string(APPEND _relato "== saída padrão (tela final) difere ==\n")
  _mostra("esperada" "${_saida_esperada}")
  _mostra("obtida" "${_saida}")
endif()

if(NOT _erro STREQUAL _erro_esperado)
  set(_falhou TRUE)
  string(APPEND _relato "== saída de erro (relatório de erro) difere ==\n")
  _mostra("esperada" "${_erro_esperado}")
  _mostra("obtida" "${_erro}")
endif()

if(NOT _status STREQUAL _status_esperado)
  set(_falhou TRUE)
  string(APPEND _relato "== código de saída difere ==\n  esperado: ${_status_esperado}\n  obtido:   ${_status}\n")
endif()

# Byte-exact comparisons go through hexadecimal, which keeps NUL bytes and line ends intact.
if(EXISTS "${_base}.arquivo")
  file(READ "${_base}.arquivo" _lado HEX)
  file(STRINGS "${_base}.arquivo" _nome_arquivo LIMIT_COUNT 1)
  # The bytes start after the name's line and its LF (two hex digits a byte).
  string(LENGTH "${_nome_arquivo}" _inicio)
  math(EXPR _inicio "(${_inicio} + 1) * 2")
  string(SUBSTRING "${_lado}" ${_inicio} -1 _bytes_esperados)
  set(_produzido "${_pasta_execucao}/${_nome_arquivo}")
  if(NOT EXISTS "${_produzido}")
    set(_falhou TRUE)
    string(APPEND _relato "== o arquivo ${_nome_arquivo} não existe ==\n")
  else()
    file(READ "${_produzido}" _bytes HEX)
    if(NOT _bytes STREQUAL _bytes_esperados)
      set(_falhou TRUE)
      string(APPEND _relato "== arquivo ${_nome_arquivo} difere (hexadecimal) ==\n  esperado: ${_bytes_esperados}\n  obtido:   ${_bytes}\n")
    endif()
  endif()
endif()

if(NOT _impressao STREQUAL "")
  file(READ "${_base}.impressao" _impresso_esperado HEX)
  set(_impresso "")
  if(EXISTS "${_impressao}")
    file(READ "${_impressao}" _impresso HEX)
  endif()
  if(NOT _impresso STREQUAL _impresso_esperado)
    set(_falhou TRUE)
    string(APPEND _relato "== impressão difere (hexadecimal) ==\n  esperada: ${_impresso_esperado}\n  obtida:   ${_impresso}\n")
  endif()
endif()

# Board logs, byte for byte.
foreach(_tipo pme hid)
  if(NOT _registro_${_tipo} STREQUAL "")
    file(READ "${_base}.${_tipo}_registro" _log_esperado HEX)
    set(_log "")
    if(EXISTS "${_registro_${_tipo}}")
      file(READ "${_registro_${_tipo}}" _log HEX)
    endif()
    if(NOT _log STREQUAL _log_esperado)
      set(_falhou TRUE)
      file(READ "${_base}.${_tipo}_registro" _log_esperado)
      set(_log_texto "")
      if(EXISTS "${_registro_${_tipo}}")
        file(READ "${_registro_${_tipo}}" _log_texto)
      endif()
      string(APPEND _relato "== registro ${_tipo} difere ==\n")
      _mostra("esperado" "${_log_esperado}")
      _mostra("obtido" "${_log_texto}")
    endif()
  endif()
endforeach()

# Pictures: the count of pixels that differ by more than a shade. The picture is painted with
# a pinned font and without anti-aliased text, so a missing line, circle or word shows as
# hundreds of pixels; a few stray ones are tolerated.
if(NOT _figura STREQUAL "")
  if(NOT EXISTS "${_figura}")
    set(_falhou TRUE)
    string(APPEND _relato "== a figura ${_figura} não foi gravada ==\n")
  else()
    execute_process(
      COMMAND "${COMPARE}" -metric AE -fuzz 10% "${_base}.png" "${_figura}" null:
      RESULT_VARIABLE _comparacao
      ERROR_VARIABLE _diferentes)
    string(STRIP "${_diferentes}" _diferentes)
    if(_comparacao GREATER 1 OR NOT _diferentes MATCHES "^[0-9]+$" OR _diferentes GREATER 60)
      set(_falhou TRUE)
      string(APPEND _relato "== figura difere de ${_base}.png: ${_diferentes} pixels (obtida: ${_figura}) ==\n")
    endif()
  endif()
endif()

if(_falhou)
  message(FATAL_ERROR "${PROGRAMA}\n${_relato}")
endif()
