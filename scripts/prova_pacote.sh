#!/usr/bin/env bash
# Proves the package commands from scratch (as root; about half an hour): builds the .deb with
# scripts/pacote.sh inside a fresh minimal Debian 12 root, installs it with apt in a second fresh
# root that has no build tools, and starts every program there as a normal user. Keeps the roots
# in the folder given; nothing on this machine is used but debootstrap and this tree's commits.
set -euo pipefail
if [ $# -ne 1 ] || [ "$(id -u)" -ne 0 ]; then
  echo "Uso (como root): scripts/prova_pacote.sh PASTA" >&2
  exit 2
fi
raiz="$(cd "$(dirname "$0")/.." && pwd)"
mkdir -p "$1"
pasta="$(cd "$1" && pwd)"
command -v debootstrap >/dev/null || apt-get install -y -qq debootstrap >/dev/null
montadas=()
desmonta() { for ((i = ${#montadas[@]} - 1; i >= 0; i--)); do umount -l "${montadas[i]}" || true; done; }
trap desmonta EXIT
prepara() {
  debootstrap --variant=minbase bookworm "$1" http://deb.debian.org/debian >/dev/null
  cp /etc/resolv.conf "$1/etc/"
  mount -t proc proc "$1/proc" && montadas+=("$1/proc")
  mount --bind /dev "$1/dev" && montadas+=("$1/dev")
  mount --bind /dev/pts "$1/dev/pts" && montadas+=("$1/dev/pts")
}
dentro() { chroot "$1" /usr/bin/env -i PATH=/usr/sbin:/usr/bin:/sbin:/bin HOME=/root DEBIAN_FRONTEND=noninteractive /bin/bash -c "$2"; }

echo "== raiz de construção"
prepara "$pasta/construcao"
git -C "$raiz" archive --format=tar HEAD | (mkdir -p "$pasta/construcao/root/zelvo" && tar -x -C "$pasta/construcao/root/zelvo")
dentro "$pasta/construcao" 'cd /root/zelvo && ./scripts/pacote.sh pacotes/'

echo "== raiz de instalação, sem ferramentas de construção"
prepara "$pasta/instalacao"
cp "$pasta"/construcao/root/zelvo/pacotes/zelvo_*.deb "$pasta/instalacao/root/"
dentro "$pasta/instalacao" 'apt-get update -qq && apt-get install -y -qq /root/zelvo_*.deb >/dev/null'
dentro "$pasta/instalacao" '! command -v g++ && ! command -v cmake' >/dev/null
dentro "$pasta/instalacao" '
set -e
useradd -m aluno
como_aluno() { su aluno -c "export QT_QPA_PLATFORM=offscreen XDG_RUNTIME_DIR=/tmp/rt-aluno; mkdir -p -m 700 /tmp/rt-aluno; cd; $1"; }
como_aluno "printf \"2\n4\n\" | zelvo-exec /usr/share/zelvo/exemplos/1grau.alg | grep -q \"x = -2\""
como_aluno "zelvo-exec --png fig.png /usr/share/zelvo/exemplos/boas_vindas.alg </dev/null >/dev/null || [ \$? -eq 3 ]; test -s fig.png"
como_aluno "ZELVO_MEDE_INICIO=1 timeout 60 zelvo --sem-abertura | grep -q inicio_ms="
for p in hidmonitor pmemonitor hidbridge; do
  como_aluno "ZELVO_HID=simulada timeout 4 $p; [ \$? -eq 124 ]" || { echo "$p não ficou aberto" >&2; exit 1; }
done
como_aluno "echo sair | timeout 5 pmevirtual | grep -q /dev/pts/"
apt-get remove -y -qq zelvo >/dev/null
! command -v zelvo
'
echo "pacote construído, instalado, experimentado e removido: $(ls "$pasta"/construcao/root/zelvo/pacotes/)"
