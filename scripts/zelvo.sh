#!/usr/bin/env bash
# Installs what is missing, builds and starts Zelvo. Until the editor window exists this opens the
# execution window on a program (the welcome example by default).
set -euo pipefail
raiz="$(cd "$(dirname "$0")/.." && pwd)"
"$raiz/scripts/dependencias.sh"
cmake -S "$raiz" -B "$raiz/build-release" -DCMAKE_BUILD_TYPE=Release -DZELVO_TESTS=OFF >/dev/null
cmake --build "$raiz/build-release" -j"$(nproc)" >/dev/null
if [ $# -gt 0 ]; then
  exec "$raiz/build-release/apps/zelvo/zelvo" --executar "$@"
fi
exec "$raiz/build-release/apps/zelvo/zelvo"
