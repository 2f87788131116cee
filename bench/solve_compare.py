#!/usr/bin/env python3
"""Compares the solves of two numora-eval builds on random cases, line by line.

    bench/solve_compare.py OLD_NUMORA_EVAL NEW_NUMORA_EVAL [CASES [SEED]]

Each case is a set of variable fields, an unknown, a target and the settings (precision, output
format, German, radians, sometimes an integer width), with 12 random main formulas on standard
input; a third of the cases also give the Z field and use Z in the formulas, the target and the
fields. The fields hold numbers, formulas, the unknown itself, other fields, and long chains of
cheap operators that hold the unknown (up to the fields' 3,000 characters); the formulas and the
targets use the unknown directly and through the fields. Both programs get the same arguments and
input; their output lines and exit statuses must be equal. Prints the first differences and a
summary; exits 1 when there is any.
"""
import random
import subprocess
import sys

NUMBERS = ["0", "1", "2", "3", "0.5", "1.5", "10", "100", "1e3", "2e-3", "1e4000", "#hff", "50%", "1'30",
           "Pi", "Eul", "1,5", "7"]
OPERATORS = ["+", "-", "*", "/", "^"] * 4 + ["'", "~", "&", "**"]
FUNCTIONS = ["sin", "cos", "tan", "asin", "acos", "atan", "log", "ln", "abs", "int", "frac", "sqr", "sqrt",
             "fac", "not", "abc"]
LETTERS = "VWXY"
FORMAT_COUNT = 16


def expression(rng, letters, depth=0):
    """A random formula over the numbers, operators, functions and the given letters."""
    out = []
    for t in range(1 + rng.randrange(2 if depth > 2 else 5)):
        if t:
            out.append(rng.choice(OPERATORS))
        if rng.randrange(6) == 0:
            out.append("-")
        kind = rng.randrange(10)
        if kind < 2 and depth < 5:
            if rng.randrange(2) == 0:
                out.append(rng.choice(FUNCTIONS))
            out.append("(" + expression(rng, letters, depth + 1) + ")")
        elif kind < 6 and letters:
            out.append(rng.choice(letters))
        else:
            out.append(rng.choice(NUMBERS))
        if rng.randrange(40) == 0:
            out.append(" [note] ")
    return "".join(out)


def chain(rng, head, size):
    """`head` followed by cheap operators that keep its value, to about `size` characters."""
    pieces = rng.choice([["+0*1"], ["*1+0"], ["+0", "-0"], ["*1", "/1"], ["+1-1"], ["+0%", "*100%"]])
    text = head
    while len(text) + 4 <= size:
        text += rng.choice(pieces)
    return text


def field_text(rng, unknown):
    kind = rng.randrange(12)
    if kind == 0:
        return ""
    if kind == 1:
        return rng.choice(NUMBERS)
    if kind == 2:
        return unknown
    if kind == 3:
        return rng.choice(["-", "2*", "sin(", "sqrt("]) + unknown + rng.choice(["", "", ")"])
    if kind in (4, 5):
        head = rng.choice([unknown, "int(" + unknown + ")", "-" + unknown, "(" + unknown + ")", "2*" + unknown])
        return chain(rng, head, rng.choice([40, 300, 3000]))
    if kind == 6 and rng.randrange(3) == 0:
        return rng.choice(LETTERS)
    return expression(rng, LETTERS if rng.randrange(6) == 0 else unknown)


def random_case(rng):
    unknown = "X" if rng.randrange(3) else rng.choice("VWY")
    fields = {letter: field_text(rng, unknown) for letter in LETTERS}
    # a third of the cases use the clipboard variable Z in the formulas, the target or a field
    z = "Z" if rng.randrange(3) == 0 else ""
    if z:
        fields["Z"] = rng.choice(NUMBERS + ["", "", unknown, "2*" + unknown, "Y+1"])
        for letter in rng.sample(LETTERS, rng.randrange(2)):
            if letter != unknown:
                fields[letter] = expression(rng, unknown + "Z")
    # the unknown's own field is the start value
    fields[unknown] = rng.choice(["", "0", "1", "2.5", "-3", "100", "Pi/2", "2*3", "1e5"])
    target = rng.choice([rng.choice(NUMBERS), expression(rng, LETTERS + z), unknown + "+1", "2", "Z+" + unknown,
                         chain(rng, "2.5", rng.choice([50, 2999]))])
    settings = ["--precision", str(rng.choice([0, 2, 4, 4, 4, 8, 16])), "--format",
                str(rng.randrange(FORMAT_COUNT) if rng.randrange(4) == 0 else 0)]
    if rng.randrange(5) == 0:
        settings.append("--german")
    if rng.randrange(5) == 0:
        settings.append("--radians")
    if rng.randrange(12) == 0:
        settings += ["--int", rng.choice(["1", "2", "4"])]
    args = settings + ["--solve", unknown, "--target", target]
    for letter, text in fields.items():
        if text:
            args += ["--var", letter + "=" + text]
    formulas = []
    for _ in range(12):
        kind = rng.randrange(6)
        if kind < 3:
            formulas.append(expression(rng, LETTERS + z))
        elif kind < 5:
            formulas.append(expression(rng, unknown + z))
        else:
            head = rng.choice(["int(Y)+2", unknown + "^2", "Y*2", "sin(" + unknown + ")", "X+Y"] +
                              ([unknown + "*Z", "int(Y)+2+Z*0"] if z else []))
            formulas.append(chain(rng, head, rng.choice([100, 2000, 7498])))
    return args, formulas


def run(binary, args, formulas):
    result = subprocess.run([binary] + args, input="\n".join(formulas) + "\n", capture_output=True, text=True,
                            encoding="utf-8", errors="surrogateescape")
    return result.returncode, result.stdout.split("\n")


def main():
    old, new = sys.argv[1], sys.argv[2]
    cases = int(sys.argv[3]) if len(sys.argv) > 3 else 1000
    rng = random.Random(int(sys.argv[4]) if len(sys.argv) > 4 else 1)
    differences = lines = solved = 0
    for _ in range(cases):
        args, formulas = random_case(rng)
        old_status, old_lines = run(old, args, formulas)
        new_status, new_lines = run(new, args, formulas)
        lines += len(formulas)
        solved += sum(1 for line in old_lines if line and not line.startswith("error: "))
        if old_status != new_status or old_lines != new_lines:
            differences += 1
            if differences <= 5:
                print("DIFFERENCE for", [a[:80] for a in args])
                for f, a, b in zip(formulas, old_lines, new_lines):
                    if a != b:
                        print("  formula", f[:120], "\n    old:", a, "\n    new:", b)
                print("  status", old_status, new_status)
    print(f"{cases} cases, {lines} solves ({solved} found a value): {differences} cases differ")
    return 1 if differences else 0


if __name__ == "__main__":
    sys.exit(main())
