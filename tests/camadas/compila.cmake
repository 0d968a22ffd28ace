# Builds camada_controle, which must compile, then each case TARGET=HEADER, which must fail to
# compile on that header being unknown (not on anything else).
# Usage: cmake -DCONSTRUCAO=<build dir> -DCASOS=camada_x=a/b.h,camada_y=c/d.h -P compila.cmake
cmake_minimum_required(VERSION 3.25)

function(constroi alvo)
  execute_process(COMMAND "${CMAKE_COMMAND}" -E env LC_ALL=C LANGUAGE=C
      "${CMAKE_COMMAND}" --build "${CONSTRUCAO}" --target ${alvo}
    RESULT_VARIABLE status OUTPUT_VARIABLE saida ERROR_VARIABLE saida)
  set(status "${status}" PARENT_SCOPE)
  set(saida "${saida}" PARENT_SCOPE)
endfunction()

constroi(camada_controle)
if(NOT status EQUAL 0)
  message(FATAL_ERROR "o caso de controle não compila:\n${saida}")
endif()

string(REPLACE "," ";" CASOS "${CASOS}")
set(falhas "")
foreach(caso IN LISTS CASOS)
  string(REPLACE "=" ";" partes "${caso}")
  list(GET partes 0 alvo)
  list(GET partes 1 cabecalho)
  constroi(${alvo})
  if(status EQUAL 0)
    list(APPEND falhas "${alvo} compilou: ${cabecalho} está à vista de uma camada abaixo dele")
  elseif(NOT saida MATCHES "${cabecalho}'?:? [^\n]*(No such file|not found)")
    list(APPEND falhas "${alvo}: falhou por outro motivo que ${cabecalho}:\n${saida}")
  endif()
endforeach()
if(falhas)
  string(REPLACE ";" "\n" falhas "${falhas}")
  message(FATAL_ERROR "${falhas}")
endif()
