"""Text building: append, length and a 2-character part per pass, restarting past 60 characters (as texto.alg)."""


def main():
    t = ""
    p = ""
    c = 0
    l = 0
    n = 0
    for k in range(1, 100001):
        t = t + "abc" + p
        n = len(t)
        m = n - 1
        q = k % m + 1
        p = t[q - 1:q + 1]
        # Zelvo compares texts without regard to case.
        if p.upper() == "CA":
            c = c + 1
        if n > 60:
            t = p
            l = l + 1
    print(f"C={c}")
    print(f"L={l}")
    print(f"N={n}")
    print(f"T={t}")


main()
