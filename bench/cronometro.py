#!/usr/bin/env python3
"""Times several commands interleaved: each round runs every command once, in the order given,
so that a change in the machine's load during the measurement reaches all of them alike.

Each run is started with posix_spawn and waited for with wait4, so the wall time holds little
besides the command itself, and wait4 gives the command's own peak memory (max RSS).
"""

import os
import statistics
import sys
import time

USO = """Uso: cronometro.py VEZES PASTA ROTULO COMANDO [ARG...] [--- ROTULO COMANDO [ARG...]]...

Roda os comandos alternados, VEZES rodadas (em cada rodada, cada comando uma vez, na ordem
dada), com a entrada padrao vazia. A saida da ultima execucao de cada comando fica em
PASTA/ROTULO.out e PASTA/ROTULO.err. Um comando que sai com status diferente de 0 nao roda mais.
Para cada ROTULO escreve uma linha:

  ROTULO STATUS MELHOR_S MEDIANA_S MAX_RSS_KB

STATUS e o status de saida (128 + sinal se morreu por sinal); os tempos sao de parede, em
segundos; MAX_RSS_KB e a maior memoria residente vista em todas as execucoes.
"""


def le_argumentos(argv):
    if len(argv) < 4 or not argv[0].isdigit() or int(argv[0]) < 1:
        return None
    vezes, pasta = int(argv[0]), argv[1]
    comandos, atual = [], []
    for a in argv[2:] + ["---"]:
        if a == "---":
            if len(atual) < 2:
                return None
            comandos.append((atual[0], atual[1:]))
            atual = []
        else:
            atual.append(a)
    return vezes, pasta, comandos


def roda(comando, saida, erro):
    acoes = [
        (os.POSIX_SPAWN_OPEN, 0, os.devnull, os.O_RDONLY, 0),
        (os.POSIX_SPAWN_OPEN, 1, saida, os.O_WRONLY | os.O_CREAT | os.O_TRUNC, 0o644),
        (os.POSIX_SPAWN_OPEN, 2, erro, os.O_WRONLY | os.O_CREAT | os.O_TRUNC, 0o644),
    ]
    t0 = time.perf_counter()
    pid = os.posix_spawnp(comando[0], comando, os.environ, file_actions=acoes)
    _, estado, uso = os.wait4(pid, 0)
    t1 = time.perf_counter()
    status = os.waitstatus_to_exitcode(estado)
    return (128 - status if status < 0 else status), t1 - t0, uso.ru_maxrss


def main(argv):
    lidos = le_argumentos(argv)
    if lidos is None:
        sys.stderr.write(USO)
        return 2
    vezes, pasta, comandos = lidos
    tempos = {r: [] for r, _ in comandos}
    status = {r: 0 for r, _ in comandos}
    rss = {r: 0 for r, _ in comandos}
    for _ in range(vezes):
        for rotulo, comando in comandos:
            if status[rotulo] != 0:
                continue
            base = os.path.join(pasta, rotulo)
            try:
                s, t, m = roda(comando, base + ".out", base + ".err")
            except OSError as e:
                with open(base + ".err", "a") as f:
                    f.write("%s: %s\n" % (comando[0], e.strerror))
                s, t, m = 127, 0.0, 0
            status[rotulo] = s
            rss[rotulo] = max(rss[rotulo], m)
            if s == 0:
                tempos[rotulo].append(t)
    for rotulo, _ in comandos:
        t = tempos[rotulo]
        melhor = "%.6f" % min(t) if t else "-"
        mediana = "%.6f" % statistics.median(t) if t else "-"
        print(rotulo, status[rotulo], melhor, mediana, rss[rotulo])
    return 0


if __name__ == "__main__":
    sys.exit(main(sys.argv[1:]))
