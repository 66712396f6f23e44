#!/usr/bin/env python3
"""Runs the program on a pseudo-terminal, reads its output through a
terminal emulator (pyte) and checks the colours of the rows: on a dark
background every row from the title to the greeting, blank rows between
paragraphs too, is black from edge to edge, at 80 columns and on a wider
and a narrower terminal; on a light background no cell is painted at all.
Usage: painted_rows.py BUILD_DIR"""
import fcntl
import os
import pty
import struct
import sys
import termios

import pyte

from program_runs import read_to_end

TAVIR = os.path.join(sys.argv[1], "tavir")
RUN = [TAVIR, "/M", "/Y", "/I", "/T2027-03-28", "!Ljohn"]
ROWS = 60


def screen_of(columns, environment):
    pid, master = pty.fork()
    if pid == 0:
        fcntl.ioctl(0, termios.TIOCSWINSZ, struct.pack("HHHH", ROWS, columns, 0, 0))
        os.execve(TAVIR, RUN, environment)
    output = read_to_end(master)
    os.waitpid(pid, 0)
    screen = pyte.Screen(columns, ROWS)
    pyte.Stream(screen).feed(output.decode("utf-8"))
    return screen


def text_of(screen, y):
    return "".join(screen.buffer[y][x].data for x in range(screen.columns)).rstrip()


failures = []
base = {k: v for k, v in os.environ.items() if k not in ("COLORFGBG", "TAVIR_BACKGROUND", "NO_COLOR")}
base["TERM"] = "xterm-256color"

for columns in (80, 100, 40):
    screen = screen_of(columns, base)
    rows = [y for y in range(ROWS) if text_of(screen, y)]
    title = next(y for y in rows if "Easter Sunday." in text_of(screen, y))
    greeting = next(y for y in rows if "Peace be with you, John." in text_of(screen, y))
    unpainted = [(y, x) for y in range(title, greeting + 1) for x in range(columns)
                 if screen.buffer[y][x].bg != "black"]
    if unpainted:
        y, x = unpainted[0]
        failures.append(f"{columns} columns: {len(unpainted)} cells from the title to the greeting not black, "
                        f"first at row {y - title} column {x}: {text_of(screen, y)!r}")
    below = [y for y in range(greeting + 1, ROWS) for x in range(columns) if screen.buffer[y][x].bg != "default"]
    if below:
        failures.append(f"{columns} columns: painted cells below the greeting, rows {sorted(set(below))}")

light = dict(base, COLORFGBG="0;15")
screen = screen_of(80, light)
painted = [(y, x) for y in range(ROWS) for x in range(80) if screen.buffer[y][x].bg != "default"]
if painted:
    failures.append(f"light background: {len(painted)} cells painted, first at {painted[0]}")
if not any("Peace be with you, John." in text_of(screen, y) for y in range(ROWS)):
    failures.append("light background: the greeting is not on the screen")

for failure in failures:
    print("FAIL:", failure)
if not failures:
    print("ok: painted to the edge at 80, 100 and 40 columns; nothing painted on a light background")
sys.exit(1 if failures else 0)
