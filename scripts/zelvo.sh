#!/usr/bin/env bash
# Installs what is missing, builds and starts Zelvo. Until the editor window exists this runs a
# program (the welcome example by default) in the terminal with zelvo-exec.
set -euo pipefail
raiz="$(cd "$(dirname "$0")/.." && pwd)"
"$raiz/scripts/dependencias.sh"
cmake -S "$raiz" -B "$raiz/build-release" -DCMAKE_BUILD_TYPE=Release -DZELVO_TESTS=OFF >/dev/null
cmake --build "$raiz/build-release" -j"$(nproc)" >/dev/null
programa="${1:-$raiz/exemplos/boas_vindas.alg}"
exec "$raiz/build-release/apps/zelvo-exec/zelvo-exec" "$programa"
