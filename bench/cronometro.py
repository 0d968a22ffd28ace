#!/usr/bin/env python3
"""Times several commands interleaved: each round runs every command once, in the order given,
so that a change in the machine's load during the measurement reaches all of them alike.

Each timed run is started with posix_spawn and waited for with wait4, so the wall time holds
little besides the command itself. The peak memory (max RSS) comes from one more run under
/usr/bin/time: a child of this process would report Python's own memory as well, since the
kernel keeps the larger resident size of the image a process had before its exec.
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
segundos; MAX_RSS_KB e a memoria residente maxima, medida numa execucao a mais com
/usr/bin/time ("-" sem ele).
"""

TIME = "/usr/bin/time"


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
    _, estado, _ = os.wait4(pid, 0)
    t1 = time.perf_counter()
    status = os.waitstatus_to_exitcode(estado)
    return (128 - status if status < 0 else status), t1 - t0


def memoria(comando, pasta):
    """The command's peak resident memory in KiB, or "-" when it cannot be measured."""
    if not os.access(TIME, os.X_OK):
        return "-"
    arquivo = os.path.join(pasta, "memoria")
    acoes = [
        (os.POSIX_SPAWN_OPEN, 0, os.devnull, os.O_RDONLY, 0),
        (os.POSIX_SPAWN_OPEN, 1, os.devnull, os.O_WRONLY, 0),
        (os.POSIX_SPAWN_OPEN, 2, os.devnull, os.O_WRONLY, 0),
    ]
    try:
        pid = os.posix_spawn(TIME, [TIME, "-f", "%M", "-o", arquivo] + comando, os.environ, file_actions=acoes)
        os.waitpid(pid, 0)
        with open(arquivo) as f:
            linhas = f.read().split()
        return linhas[-1] if linhas and linhas[-1].isdigit() else "-"
    except OSError:
        return "-"


def main(argv):
    lidos = le_argumentos(argv)
    if lidos is None:
        sys.stderr.write(USO)
        return 2
    vezes, pasta, comandos = lidos
    tempos = {r: [] for r, _ in comandos}
    status = {r: 0 for r, _ in comandos}
    for _ in range(vezes):
        for rotulo, comando in comandos:
            if status[rotulo] != 0:
                continue
            base = os.path.join(pasta, rotulo)
            try:
                s, t = roda(comando, base + ".out", base + ".err")
            except OSError as e:
                with open(base + ".err", "a") as f:
                    f.write("%s: %s\n" % (comando[0], e.strerror))
                s, t = 127, 0.0
            status[rotulo] = s
            if s == 0:
                tempos[rotulo].append(t)
    for rotulo, comando in comandos:
        t = tempos[rotulo]
        melhor = "%.6f" % min(t) if t else "-"
        mediana = "%.6f" % statistics.median(t) if t else "-"
        rss = memoria(comando, pasta) if status[rotulo] == 0 else "-"
        print(rotulo, status[rotulo], melhor, mediana, rss)
    return 0


if __name__ == "__main__":
    sys.exit(main(sys.argv[1:]))
