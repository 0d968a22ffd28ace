#!/usr/bin/env bash
# Installs what is missing, builds and runs every test: once in a normal build, once with
# AddressSanitizer and UndefinedBehaviorSanitizer, and once without Qt (the core, zelvo-exec and
# the tests that need no window, with Qt hidden from CMake so that any use of it fails).
set -euo pipefail
raiz="$(cd "$(dirname "$0")/.." && pwd)"
"$raiz/scripts/dependencias.sh"
nucleos="$(nproc)"
for variante in sem-janelas normal sanitizadores; do
  pasta="$raiz/build-testes-$variante"
  case $variante in
  normal) opcoes=(-DCMAKE_BUILD_TYPE=RelWithDebInfo -DZELVO_WERROR=ON) ;;
  sanitizadores) opcoes=(-DCMAKE_BUILD_TYPE=Debug -DZELVO_SANITIZERS=ON -DZELVO_WERROR=ON) ;;
  sem-janelas) opcoes=(-DCMAKE_BUILD_TYPE=RelWithDebInfo -DZELVO_WERROR=ON -DZELVO_JANELAS=OFF
    -DCMAKE_DISABLE_FIND_PACKAGE_Qt6=ON --no-warn-unused-cli) ;;
  esac
  echo "== $variante"
  cmake -S "$raiz" -B "$pasta" "${opcoes[@]}" >/dev/null
  cmake --build "$pasta" -j"$nucleos" >/dev/null
  ASAN_OPTIONS=detect_leaks=1 UBSAN_OPTIONS=print_stacktrace=1 \
    LSAN_OPTIONS="suppressions=$raiz/tests/lsan.supp:print_suppressions=0" \
    ctest --test-dir "$pasta" -j"$nucleos" --output-on-failure
done
