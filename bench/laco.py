"""Nested loops: exact sum of i*j for i, j in 1..1000, and a sum with a fraction (as laco.alg)."""


def main():
    s = 0
    r = 0.25
    for i in range(1, 1001):
        for j in range(1, 1001):
            s = s + i * j
            r = r + i * j / 8
    print(f"S={s}")
    print(f"R={r!r}")


main()
