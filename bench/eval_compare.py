#!/usr/bin/env python3
"""Compares two numora-eval binaries line by line on random formulas in many modes.

    bench/eval_compare.py OLD NEW [--count 20000] [--seed 1]

Makes COUNT random formulas (numbers of every notation, short decimals at the edges of their
digits and exponents, the operators, the fifteen functions and unknown names, the constants,
comments, the variables V, W, X, Y and Z with fields of their own, formulas cut short, typical
sums and products of a few terms, long ones of up to 300 terms in nested brackets), then runs
each binary once per mode over all of them with --warnings and compares every output line and
the exit status. The modes cover the sixteen output formats at several precisions, German,
radians, the integer widths signed and unsigned, and --value; every other mode runs without the
variable fields. Prints the first differences and the counts; exits 1 when any line differs."""
import argparse
import os
import random
import subprocess
import sys
import tempfile

NUMBERS = ["0", "1", "2", "3", "7", "12", "255", "1.5", "0.25", "1,5", "2e3", "1e-3", "1.5e+2",
           "1e4000", "9e307", "#hff", "$1A", "#o17", "#b101", "#aA", "#a+", "50%", "1'30", "1h30'",
           "12\"", "1h30'36\"", "65536", "2147483648", "1.000.000,5", "4294967295", "0.1", "3.14",
           "#hFFFFFFFF", "#b11111111", "1e-4950", "123456789012", "-0", "0.000", "1e27", "1e28",
           "1e-27", "1e-28", "9999999999999999999", "18446744073709551616", "0.5", "2.5",
           "0.125", "999999999999.99995", "1e12", "4.e2", ".5"]
OPERATORS = ["+", "-", "*", "/", "^", "'", "~", "&", "|", "\\", "<", ">", "**", "\u00b7"]
FUNCTIONS = ["sin", "cos", "tan", "asin", "acos", "atan", "log", "ln", "abs", "int", "frac", "sqr",
             "sqrt", "fac", "not", "abc"]
SOUP = "0123456789.,e+-*/^'~&|\\<>()[]%#$habxoAB: sinPiEul\"\u00b7VWXYZm"


def decimal(rng):
    """A decimal literal around the limits of the short reading: digit counts and exponents."""
    before = "".join(rng.choice("0123456789") for _ in range(rng.randint(0, 21)))
    after = "".join(rng.choice("0123456789") for _ in range(rng.randint(0, 21)))
    text = before + ("." + after if after or rng.random() < 0.3 else "")
    if not before and not after:
        text = "5"
    if rng.random() < 0.4:
        text += "e" + rng.choice(["", "-", "+"]) + str(rng.randint(0, 40))
    return text


def operand(rng, depth):
    kind = rng.random()
    if kind < 0.15 and depth < 5:
        inner = expression(rng, depth + 1)
        name = rng.choice(FUNCTIONS) if rng.random() < 0.5 else ""
        return name + "(" + inner + ")" + ("%" if rng.random() < 0.05 else "")
    if kind < 0.22:
        return rng.choice(["Pi", "Eul"])
    if kind < 0.32:
        return rng.choice("VWXYZvx")
    if kind < 0.55:
        return decimal(rng)
    if kind < 0.75:
        return str(rng.randint(1, 999999)) if rng.random() < 0.5 else "%d.%d" % (rng.randint(0, 9999), rng.randint(0, 9999))
    return rng.choice(NUMBERS)


def expression(rng, depth=0):
    out = ""
    for t in range(1 + rng.randint(0, 1 if depth > 2 else 6)):
        if t > 0:
            out += rng.choice(OPERATORS) if rng.random() < 0.05 else rng.choice("+-*/+-*/^")
        if rng.random() < 0.12:
            out += "-"
        out += operand(rng, depth)
        if rng.random() < 0.04:
            out += " [note] "
        if rng.random() < 0.03:
            out += " "
    return out


def formula(rng):
    kind = rng.random()
    f = expression(rng)
    if kind < 0.15:
        # a few characters inserted, dropped or changed
        for _ in range(rng.randint(1, 3)):
            if not f:
                break
            at = rng.randrange(len(f))
            c = rng.choice(SOUP)
            f = rng.choice([f[:at] + c + f[at:], f[:at] + f[at + 1:], f[:at] + c + f[at + 1:]])
    elif kind < 0.22:
        f = "".join(rng.choice(SOUP) for _ in range(rng.randint(0, 24)))
    elif kind < 0.32:
        f = f[:rng.randint(0, len(f))]  # cut short, as while typing
    elif kind < 0.36:
        # long: many terms in brackets up to three deep, some in sines
        terms = []
        for _ in range(rng.randint(20, 300)):
            opened = rng.randint(0, 3)
            terms.append("".join(rng.choice(["(", "(", "sin("]) for _ in range(opened)) + operand(rng, 5) + ")" * opened)
        f = "".join(t + rng.choice("+-*/+-") for t in terms[:-1]) + terms[-1]
    return f


MODES = []
for fmt in range(16):
    fraction = fmt in (11, 12)
    for precision in ([0, 2, 4] if fraction else [0, 4, 9, 16]):
        MODES.append(["--format", str(fmt), "--precision", str(precision)])
MODES += [["--german"], ["--radians"], ["--value"], ["--german", "--format", "7"],
          ["--int", "1"], ["--int", "2"], ["--int", "4"], ["--int", "1", "--unsigned"],
          ["--int", "2", "--unsigned"], ["--int", "4", "--unsigned", "--format", "9"],
          ["--int", "4", "--format", "9"], ["--int", "1", "--value"], ["--precision", "16", "--value"]]
VARIABLES = ["--var", "V=2+3", "--var", "W=V*2", "--var", "X=1.5", "--var", "Y=-(X)", "--var", "Z=7"]


def main():
    ap = argparse.ArgumentParser()
    ap.add_argument("old")
    ap.add_argument("new")
    ap.add_argument("--count", type=int, default=20000)
    ap.add_argument("--seed", type=int, default=1)
    args = ap.parse_args()
    rng = random.Random(args.seed)
    formulas = [formula(rng).replace("\n", " ") for _ in range(args.count)]
    work = tempfile.mkdtemp(prefix="eval-compare-")
    path = os.path.join(work, "formulas.txt")
    with open(path, "w", encoding="utf-8") as f:
        for line in formulas:
            f.write(line + "\n")
    lines = differences = 0
    for number, mode in enumerate(MODES):
        # every other mode without fields: its variables are reported empty
        options = mode + ["--warnings"] + (VARIABLES if number % 2 == 0 else [])
        outputs = []
        for binary in (args.old, args.new):
            with open(path, "rb") as f:
                run = subprocess.run([binary] + options, stdin=f, capture_output=True)
            outputs.append((run.returncode, run.stdout.split(b"\n")))
        (old_status, old_lines), (new_status, new_lines) = outputs
        if old_status != new_status or len(old_lines) != len(new_lines):
            print("DIFFERENT STATUS OR LINE COUNT in mode %s: %d/%d lines, status %d/%d"
                  % (" ".join(mode), len(old_lines), len(new_lines), old_status, new_status))
            differences += 1
        for i, (a, b) in enumerate(zip(old_lines, new_lines)):
            if i < len(formulas):
                lines += 1
            if a != b:
                differences += 1
                if differences <= 20:
                    print("DIFFERENCE in mode %s, formula %r:\n  old %r\n  new %r"
                          % (" ".join(mode), formulas[i] if i < len(formulas) else None, a, b))
    print("%d formulas in %d modes: %d lines compared, %d differences" % (len(formulas), len(MODES), lines, differences))
    os.remove(path)
    os.rmdir(work)
    return 1 if differences else 0


if __name__ == "__main__":
    sys.exit(main())
