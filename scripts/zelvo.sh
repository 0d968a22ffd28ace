#!/usr/bin/env bash
# Installs what is missing, builds and starts Zelvo: the editor on the program given, or on the
# welcome example.
set -euo pipefail
raiz="$(cd "$(dirname "$0")/.." && pwd)"
"$raiz/scripts/dependencias.sh"
cmake -S "$raiz" -B "$raiz/build-release" -DCMAKE_BUILD_TYPE=Release -DZELVO_TESTS=OFF >/dev/null
cmake --build "$raiz/build-release" -j"$(nproc)" >/dev/null
if [ $# -gt 0 ]; then
  exec "$raiz/build-release/bin/zelvo" "$@"
fi
exec "$raiz/build-release/bin/zelvo" "$raiz/build-release/bin/exemplos/boas_vindas.alg"
