#!/usr/bin/env python3
"""The expected values of the integrals over points without a value, computed apart from the
program: the same rules (sums, Simpson's rule, Simpson's rule nested), the same nodes, and a
sample without a finite value counted as 0, with 30 significant digits (mpmath). The tests
IntegrationTest, RevolutionTest and SurfaceIntegralDialog hold the numbers it prints.

    python3 tests/tools/integral_reference.py
"""
from mpmath import mp, mpf, sin, cos, sqrt, pi

mp.dps = 30


def value(f, *args):
    """f at the point, or 0 where it has no (finite, real) value."""
    try:
        v = f(*args)
    except (ZeroDivisionError, ValueError):
        return mpf(0)
    if isinstance(v, mpf) and mp.isfinite(v):
        return v
    return mpf(0)


def nodes(a, b, n):
    """The strip ends of [a, b] in n strips: the last one is b itself."""
    h = (mpf(b) - a) / n
    return h, [b if i == n else a + i * h for i in range(n + 1)]


def sums(f, a, b, n):
    """Left, midpoint, right, trapezoid and Simpson sums."""
    h, x = nodes(a, b, n)
    left = mid = right = simpson = mpf(0)
    for i in range(n):
        f0, fm, f1 = value(f, x[i]), value(f, (x[i] + x[i + 1]) / 2), value(f, x[i + 1])
        left += f0
        mid += fm
        right += f1
        simpson += f0 + 4 * fm + f1
    return {"left": left * h, "midpoint": mid * h, "right": right * h,
            "trapezoid": (left + right) * h / 2, "simpson": simpson * h / 6}


def simpson(f, a, b, n):
    return sums(f, a, b, n)["simpson"]


def simpson2d(f, outer, n, inner, m):
    """Outer variable x over outer in n strips, inner y over inner in m strips."""
    return simpson(lambda x: simpson(lambda y: value(f, x, y), *inner, m), *outer, n)


def real_sqrt(v):
    if v < 0:
        raise ValueError
    return sqrt(v)


def example(x, y):
    return sin(x * x + y * y) / (x * x + y * y)


def half_ball(x, y):
    return real_sqrt(1 - x * x - y * y)


def sinc(x):
    return sin(x) / x


def sinc_slope(x):
    return (x * cos(x) - sin(x)) / (x * x)


def cone_area(t, u):
    """|r_t x r_u| of (t, u, sqrt(tt + uu)): r_t = (1, 0, t/r), r_u = (0, 1, u/r)."""
    r = real_sqrt(t * t + u * u)
    return sqrt(1 + (t / r) ** 2 + (u / r) ** 2)


def root_arc(x):
    """sqrt(1 + y'^2) of y = sqrt(x)."""
    return sqrt(1 + (1 / (2 * real_sqrt(x))) ** 2)


def show(name, v):
    print(f"{name:55s} {mp.nstr(v, 25)}")


def main():
    for n in (100, 200, 400):
        show(f"example surface over [0,1]^2, {n}x{n}", simpson2d(example, (0, 1), n, (0, 1), n))
    for n in (100, 200, 400):
        show(f"half ball over [-1,1]^2, {n}x{n}", simpson2d(half_ball, (-1, 1), n, (-1, 1), n))
    show("exact 2pi/3", 2 * pi / 3)
    show("example surface over [0,1]^2, 20x20", simpson2d(example, (0, 1), 20, (0, 1), 20))
    s = sums(sinc, 0, 1, 10)
    for rule in ("left", "midpoint", "right", "trapezoid", "simpson"):
        show(f"sin(x)/x over [0,1], 10 strips: {rule}", s[rule])
    show("cone (t, u, sqrt(tt+uu)) area over [0,1]^2, 10x10",
         simpson2d(cone_area, (0, 1), 10, (0, 1), 10))
    show("arc length of y = sqrt(x) over [0,1], 10 strips", simpson(root_arc, 0, 1, 10))
    show("volume of y = sin(x)/x about the x-axis, [0,1], 10",
         pi * simpson(lambda x: sinc(x) ** 2, 0, 1, 10))
    show("its surface of revolution",
         2 * pi * simpson(lambda x: sqrt(1 + sinc_slope(x) ** 2) * abs(sinc(x)), 0, 1, 10))
    show("sector area of y = sin(x)/x over [0,1], 10",
         abs(simpson(lambda x: x * sinc_slope(x) - sinc(x), 0, 1, 10)) / 2)
    show("shells of sin(x)/x and 0 about x = 0, [0,1], 10",
         2 * pi * simpson(lambda x: x * sinc(x), 0, 1, 10))
    show("square sections of sin(x)/x and 0, [0,1], 10",
         simpson(lambda x: sinc(x) ** 2, 0, 1, 10))


if __name__ == "__main__":
    main()
