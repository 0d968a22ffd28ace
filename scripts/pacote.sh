#!/usr/bin/env bash
# Builds the Debian package of Zelvo (zelvo_VERSION_ARCH.deb, made by CPack) and puts it into the
# folder given, installing what the build needs first. Install it with: apt install ./zelvo_*.deb
set -euo pipefail
if [ $# -ne 1 ]; then
  echo "Uso: scripts/pacote.sh PASTA" >&2
  exit 2
fi
raiz="$(cd "$(dirname "$0")/.." && pwd)"
mkdir -p "$1"
destino="$(cd "$1" && pwd)"
"$raiz/scripts/dependencias.sh"
pasta="$raiz/build-pacote"
cmake -S "$raiz" -B "$pasta" -DCMAKE_BUILD_TYPE=Release -DZELVO_TESTS=OFF >/dev/null
cmake --build "$pasta" -j"$(nproc)" >/dev/null
rm -rf "$pasta/pacote"
cpack --config "$pasta/CPackConfig.cmake" -B "$pasta/pacote" >/dev/null
for deb in "$pasta"/pacote/zelvo_*.deb; do
  cp "$deb" "$destino/"
  echo "$destino/$(basename "$deb")"
done
