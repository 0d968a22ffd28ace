#!/usr/bin/env bash
# Installs the Debian packages the build and the tests need (only those that are missing).
set -euo pipefail
pacotes=(g++ cmake make pkg-config libgtest-dev libhidapi-dev
  qt6-base-dev qt6-serialport-dev qt6-multimedia-dev qt6-translations-l10n fonts-liberation fonts-dejavu-core
  xvfb xdotool openbox time poppler-utils imagemagick desktop-file-utils shared-mime-info dpkg-dev file)
faltam=()
for p in "${pacotes[@]}"; do
  dpkg -s "$p" >/dev/null 2>&1 || faltam+=("$p")
done
if [ ${#faltam[@]} -gt 0 ]; then
  if [ "$(id -u)" -ne 0 ]; then
    echo "Faltam pacotes: ${faltam[*]} (execute como root ou com sudo)" >&2
    exit 1
  fi
  apt-get update -qq
  DEBIAN_FRONTEND=noninteractive apt-get install -y -qq --no-install-recommends "${faltam[@]}" >/dev/null
fi
