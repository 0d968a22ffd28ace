"""Remainders: count the k in 1..200000 that are multiples of 3 or 7 and sum k mod 1000 (as modulo.alg)."""


def main():
    cont = 0
    soma = 0
    for k in range(1, 200001):
        if k % 3 == 0 or k % 7 == 0:
            cont = cont + 1
            soma = soma + k % 1000
    print(f"CONT={cont}")
    print(f"SOMA={soma}")


main()
