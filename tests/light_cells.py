#!/usr/bin/env python3
"""Reads a screen captured with its colours (tmux capture-pane -e) on
standard input and checks it as a light terminal needs it: no cell has a
background colour of its own, and every character stands at 4.5:1 or more
against white, the colours taken from the xterm palette. A character in
the terminal's own foreground counts as colour FOREGROUND (default 0).
Usage: light_cells.py [FOREGROUND] < capture"""
import re
import sys

BASE = ["000000", "cd0000", "00cd00", "cdcd00", "0000ee", "cd00cd", "00cdcd", "e5e5e5",
        "7f7f7f", "ff0000", "00ff00", "ffff00", "5c5cff", "ff00ff", "00ffff", "ffffff"]


def xterm_rgb(index):
    if index < 16:
        return tuple(int(BASE[index][i:i + 2], 16) for i in (0, 2, 4))
    if index < 232:
        levels = [0, 95, 135, 175, 215, 255]
        n = index - 16
        return levels[n // 36], levels[n // 6 % 6], levels[n % 6]
    grey = 8 + 10 * (index - 232)
    return grey, grey, grey


def luminance(rgb):
    def linear(c):
        c /= 255
        return c / 12.92 if c <= 0.03928 else ((c + 0.055) / 1.055) ** 2.4
    r, g, b = (linear(c) for c in rgb)
    return 0.2126 * r + 0.7152 * g + 0.0722 * b


def contrast_with_white(rgb):
    return 1.05 / (luminance(rgb) + 0.05)


def apply_sgr(params, state):
    codes = [int(p) if p else 0 for p in params.split(";")] if params else [0]
    i = 0
    while i < len(codes):
        c = codes[i]
        if c == 0:
            state.update(fg=None, bg=None)
        elif 30 <= c <= 37:
            state["fg"] = ("index", c - 30)
        elif 90 <= c <= 97:
            state["fg"] = ("index", c - 90 + 8)
        elif c == 39:
            state["fg"] = None
        elif 40 <= c <= 47 or 100 <= c <= 107:
            state["bg"] = c
        elif c == 49:
            state["bg"] = None
        elif c in (38, 48):
            if codes[i + 1] == 5:
                value = ("index", codes[i + 2])
                i += 2
            else:
                value = ("rgb", tuple(codes[i + 2:i + 5]))
                i += 4
            state["fg" if c == 38 else "bg"] = value
        i += 1


def main():
    default_fg = int(sys.argv[1]) if len(sys.argv) > 1 else 0
    faults = []
    state = {"fg": None, "bg": None}
    for row, line in enumerate(sys.stdin.read().split("\n")):
        column = 0
        for token in re.findall(r"\x1b\[([0-9;]*)m|(\x1b[^m]*m)|(.)", line):
            sgr, _, char = token
            if not char:
                apply_sgr(sgr, state)
                continue
            if state["bg"] is not None:
                faults.append(f"row {row} column {column} {char!r}: background {state['bg']}")
            if char != " ":
                fg = state["fg"] or ("index", default_fg)
                rgb = xterm_rgb(fg[1]) if fg[0] == "index" else fg[1]
                ratio = contrast_with_white(rgb)
                if ratio < 4.5:
                    faults.append(f"row {row} column {column} {char!r}: {fg} at {ratio:.2f}:1")
            column += 1
    for fault in faults[:20]:
        print(fault)
    sys.exit(1 if faults else 0)


if __name__ == "__main__":
    main()
