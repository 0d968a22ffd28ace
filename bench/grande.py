#!/usr/bin/env python3
"""Writes a big Zelvo program to standard output: many subroutines with CASO, arrays, labels,
loops and conditions, as a student's program grows when it is never split up.

The text is the same for the same arguments (no randomness), in CR LF like the editor's files.
The structures stay within the interpreter's tables: at most 100 SE and 30 each of PARA,
ENQUANTO and REPITA in the whole program.
"""

import sys

USO = """Uso: grande.py [--linhas N] [--inicio]

Escreve na saida padrao um programa Zelvo grande (Windows-1252, CR LF): muitas subrotinas com
CASO, arranjos, rotulos, lacos e condicoes. O mesmo texto para os mesmos argumentos.

  --linhas N  linhas do programa (10000 se omitido); no minimo 200
  --inicio    a rotina principal escreve "INICIO" e para antes do primeiro PROCESSE: a execucao
              mede o que se faz antes do primeiro comando (leitura, separacao, tabelas de linhas
              e de estruturas); sem ela cada subrotina roda uma vez e o programa termina
              escrevendo "FIM"
"""

MAX_SE = 100
MAX_LACO = 30
NUMERICOS = ["I", "J", "K", "N", "S", "T", "U", "C", "D", "G"]
ARRANJOS_NUM = ["V%d" % k for k in range(8)]
ARRANJOS_TXT = ["W%d" % k for k in range(4)]


class Contagem:
    def __init__(self):
        self.se = 0
        self.para = 0
        self.enquanto = 0
        self.repita = 0


def subrotina(k, cont):
    """The lines of subroutine k (its statements vary with k, so that no two are alike)."""
    v = ARRANJOS_NUM[k % len(ARRANJOS_NUM)]
    w = ARRANJOS_TXT[k % len(ARRANJOS_TXT)]
    a = k % 97 + 1
    b = k % 89 + 1
    linhas = [
        "SUBROTINA S%05d" % k,
        "// subrotina %d: CASO sobre o resto, arranjos e um rotulo" % k,
        "N = %d" % (k * 7 % 1000),
        "CASO N MOD 5",
        "SEJA = 0 FACA S = S + %d" % a,
        "SEJA = 1 FACA T = T + N / %d" % b,
        "SEJA > 2 E < 4 FACA U = U + 1",
        "CASONAO FACA D = D - 1",
        "FIMCASO",
        "%s[%d] = N * 2 + %d.5" % (v, a, b),
        "%s[%d] = %s[%d] - N / 3" % (v, b, v, a),
        '%s[%d] = "sub" & "%d"' % (w, a, k),
        "[R%05d]" % k,
        "C = C + 1",
        "G = (C * 3 + %d) MOD 11" % a,
    ]
    if k % 4 == 1 and cont.se < MAX_SE:
        cont.se += 1
        linhas += [
            "SE G > 5 ENTAO",
            "   S = S + G",
            "SENAO",
            "   T = T - G",
            "FIMSE",
        ]
    if k % 13 == 2 and cont.para < MAX_LACO:
        cont.para += 1
        linhas += [
            "PARA I = 1 ATE 10 FACA",
            "   %s[I] = %s[I] + I" % (v, v),
            "FIMPARA",
        ]
    if k % 13 == 6 and cont.enquanto < MAX_LACO:
        cont.enquanto += 1
        linhas += [
            "J = 0",
            "ENQUANTO J < 5 FACA",
            "   J = J + 1",
            "FIMENQUANTO",
        ]
    if k % 13 == 10 and cont.repita < MAX_LACO:
        cont.repita += 1
        linhas += [
            "K = 0",
            "REPITA",
            "   K = K + 2",
            "ATEQUE K > 6",
        ]
    linhas += [
        "CASO %s[%d]" % (w, a),
        'SEJA = "sub%d" FACA VAPARA F%05d' % (k, k),
        "CASONAO FACA U = U - 1",
        "FIMCASO",
        "U = U + 1000",
        "[F%05d]" % k,
        "FIMSUBROTINA",
    ]
    return linhas


def programa(total, inicio):
    cont = Contagem()
    subs = []
    k = 0
    # The main routine is one line per subroutine plus its fixed lines; stop adding subroutines
    # when they and it would pass the size asked for.
    fixas = 7 + len(ARRANJOS_NUM) + len(ARRANJOS_TXT) + (1 if inicio else 0)
    usadas = 0
    while True:
        corpo = subrotina(k + 1, cont)
        if usadas + len(corpo) + (k + 1) + fixas > total:
            break
        k += 1
        subs.append(corpo)
        usadas += len(corpo)
    principal = [
        "// Programa grande gerado por bench/grande.py: %d subrotinas" % len(subs),
        "ROTINA",
        "DECLARE %s NUMERICO" % ", ".join(NUMERICOS),
        "DECLARE NOME CARACTERE",
    ]
    principal += ["DECLARE ARRANJO %s[100] NUMERICO" % v for v in ARRANJOS_NUM]
    principal += ["DECLARE ARRANJO %s[100] CARACTERE" % w for w in ARRANJOS_TXT]
    principal.append('ESCREVA "INICIO"')
    if inicio:
        principal.append("INTERROMPA")
    principal += ["PROCESSE S%05d" % (j + 1) for j in range(len(subs))]
    principal += ['ESCREVA "FIM"', "FIMROTINA"]
    linhas = principal + [l for corpo in subs for l in corpo]
    # Comment lines fill what is left, so that the program has exactly the size asked for.
    while len(linhas) < total:
        linhas.append("// fim do programa gerado")
    return linhas


def main(argv):
    total = 10000
    inicio = False
    args = list(argv)
    while args:
        a = args.pop(0)
        if a == "--inicio":
            inicio = True
        elif a == "--linhas" and args and args[0].isdigit() and int(args[0]) >= 200:
            total = int(args.pop(0))
        else:
            sys.stderr.write(USO)
            return 2
    texto = "\r\n".join(programa(total, inicio)) + "\r\n"
    sys.stdout.buffer.write(texto.encode("cp1252"))
    return 0


if __name__ == "__main__":
    sys.exit(main(sys.argv[1:]))
