#!/usr/bin/env bash
# Installs what is missing, builds and runs every test: once in a normal build and once with
# AddressSanitizer and UndefinedBehaviorSanitizer.
set -euo pipefail
raiz="$(cd "$(dirname "$0")/.." && pwd)"
"$raiz/scripts/dependencias.sh"
nucleos="$(nproc)"
for variante in normal sanitizadores; do
  pasta="$raiz/build-testes-$variante"
  opcoes=(-DCMAKE_BUILD_TYPE=RelWithDebInfo -DZELVO_WERROR=ON)
  [ "$variante" = sanitizadores ] && opcoes=(-DCMAKE_BUILD_TYPE=Debug -DZELVO_SANITIZERS=ON -DZELVO_WERROR=ON)
  echo "== $variante"
  cmake -S "$raiz" -B "$pasta" "${opcoes[@]}" >/dev/null
  cmake --build "$pasta" -j"$nucleos" >/dev/null
  ASAN_OPTIONS=detect_leaks=1 UBSAN_OPTIONS=print_stacktrace=1 \
    LSAN_OPTIONS="suppressions=$raiz/tests/lsan.supp:print_suppressions=0" \
    ctest --test-dir "$pasta" -j"$nucleos" --output-on-failure
done
