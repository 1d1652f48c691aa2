#!/usr/bin/env python3
"""The expected values of the integrals over points without a value, computed apart from the
program: the same rules (sums, Simpson's rule, Simpson's rule nested), the same nodes, with 30
significant digits (mpmath). At a removable point each integrand is given its limit by hand, from
its series (sin(x)/x and (e^x - 1)/x are 1 at 0, (1 - cos x)/x^2 is 1/2); a sample at a pole, at
a jump or outside the domain counts as 0. The tests IntegrationTest, RevolutionTest,
SurfaceIntegralDialog and RiemannDialog hold the numbers it prints.

    python3 tests/tools/integral_reference.py
"""
from mpmath import mp, mpf, sin, cos, sqrt, pi, expm1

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
    """The strip ends of [a, b] in n strips, the limits weighted (n - i)/n and i/n."""
    h = (mpf(b) - a) / n
    return h, [(mpf(a) * (n - i) + mpf(b) * i) / n for i in range(n + 1)]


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


# Integrands with a removable point, each with its limit there.

def sinc(x):
    return sin(x) / x if x != 0 else mpf(1)


def sinc_slope(x):
    """(sin(x)/x)' = (x cos x - sin x)/x^2, 0 at 0."""
    return (x * cos(x) - sin(x)) / (x * x) if x != 0 else mpf(0)


def expm1_quotient(x):
    """(e^x - 1)/x."""
    return expm1(x) / x if x != 0 else mpf(1)


def cos_quotient(x):
    """(1 - cos x)/x^2, written as 2 sin^2(x/2)/x^2 so that no digits cancel."""
    return 2 * sin(x / 2) ** 2 / (x * x) if x != 0 else mpf(1) / 2


def example(x, y):
    r = x * x + y * y
    return sin(r) / r if r != 0 else mpf(1)


def cone_area(t, u):
    """|r_t x r_u| of (t, u, sqrt(tt + uu)): r_t = (1, 0, t/r), r_u = (0, 1, u/r); sqrt(2)
    everywhere, the tip included (its limit along t)."""
    return sqrt(2)


# Integrands without a value at a point and without a limit there.

def half_ball(x, y):
    return real_sqrt(1 - x * x - y * y)


def root_arc(x):
    """sqrt(1 + y'^2) of y = sqrt(x): a pole at 0."""
    return sqrt(1 + (1 / (2 * real_sqrt(x))) ** 2)


def show(name, v):
    print(f"{name:60s} {mp.nstr(v, 25)}")


def main():
    for n in (100, 200, 400):
        show(f"example surface over [0,1]^2, {n}x{n}", simpson2d(example, (0, 1), n, (0, 1), n))
    for n in (100, 200, 400):
        show(f"half ball over [-1,1]^2, {n}x{n}", simpson2d(half_ball, (-1, 1), n, (-1, 1), n))
    show("exact 2pi/3", 2 * pi / 3)
    show("example surface over [0,1]^2, 20x20", simpson2d(example, (0, 1), 20, (0, 1), 20))
    show("pole 1/(xx+yy) over [0,1]^2, 10x10",
         simpson2d(lambda x, y: 1 / (x * x + y * y), (0, 1), 10, (0, 1), 10))
    s = sums(sinc, 0, 1, 10)
    for rule in ("left", "midpoint", "right", "trapezoid", "simpson"):
        show(f"sin(x)/x over [0,1], 10 strips: {rule}", s[rule])
    show("sin(x)/x over [0,1], 1000 strips: left", sums(sinc, 0, 1, 1000)["left"])
    show("(e^x-1)/x over [-1,1], 10 strips: Simpson", simpson(expm1_quotient, -1, 1, 10))
    show("(e^x-1)/x over [-1,1], 10 strips: midpoint",
         sums(expm1_quotient, -1, 1, 10)["midpoint"])
    show("(1-cos x)/x^2 over [-1,0], 10 strips: right", sums(cos_quotient, -1, 0, 10)["right"])
    show("(1-cos x)/x^2 over [-1,1], 10 strips: Simpson", simpson(cos_quotient, -1, 1, 10))
    show("1/x over [0,1], 10 strips: left", sums(lambda x: 1 / x, 0, 1, 10)["left"])
    show("1/x over [-1,1], 10 strips: Simpson", simpson(lambda x: 1 / x, -1, 1, 10))
    show("abs(x)/x over [-1,1], 10 strips: left", sums(lambda x: abs(x) / x, -1, 1, 10)["left"])
    show("sqrt(x) over [-1,1], 10 strips: Simpson", simpson(real_sqrt, -1, 1, 10))
    show("sin(x)/x over x in [0,1], y in [0,1], 10x10", simpson2d(lambda x, y: sinc(x),
                                                              (0, 1), 10, (0, 1), 10))
    show("cone (t, u, sqrt(tt+uu)) area over [0,1]^2, 10x10",
         simpson2d(cone_area, (0, 1), 10, (0, 1), 10))
    show("arc length of y = sqrt(x) over [0,1], 10 strips", simpson(root_arc, 0, 1, 10))
    show("arc length of y = sin(x)/x over [0,1], 10 strips",
         simpson(lambda x: sqrt(1 + sinc_slope(x) ** 2), 0, 1, 10))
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
    show("volume of y = 1/x about the x-axis, [0,1], 10 (a pole)",
         pi * simpson(lambda x: 1 / (x * x), 0, 1, 10))


if __name__ == "__main__":
    main()
