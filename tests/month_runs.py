#!/usr/bin/env python3
"""Runs of --month, --calendar and --json against independent sources.

- --month beside cal (ncal): the same weeks and weekdays, cell for cell, for
  every month of several years, 1583 and 9999 among them, Sunday or Monday
  first; the calendar's own layout line for line where cal keeps the
  Gregorian rule (from 1753).
- --calendar: twelve months, three abreast, each as --month draws it.
- --json of --year, --week and --month read by python's json and by jq: a
  day an object, dates in order, Easter white, and each message number the
  message that /M /Y /I /S /T shows that day.
- In tmux (capture-pane -e): the colours of the table on a dark and on a
  light background, today in reverse video, the narrow terminals.
- The errors: malformed values and years outside the calendar.

Usage: month_runs.py BUILD_DIR
"""
import calendar
import datetime
import json
import os
import re
import subprocess
import sys
import time

from light_cells import contrast_with_white, xterm_rgb
from program_runs import check, finish, runner

build = os.path.abspath(sys.argv[1])
program = os.path.join(build, "tavir")
run = runner(program, build)


def cal_cells(month, year, monday):
    """{day: (week, weekday column)} as ncal lays the month out, Gregorian
    from 1582 (Italy's reform), in its form of a row a weekday."""
    out = subprocess.run(["ncal", "-h", "-s", "IT", "-M" if monday else "-S", str(month), str(year)],
                         capture_output=True, text=True, env=dict(os.environ, LANG="C", LC_ALL="C")).stdout
    cells = {}
    for row, line in enumerate(out.splitlines()[1:8]):
        body = line[2:]
        for week in range(len(body) // 3 + 1):
            text = body[week * 3:week * 3 + 3].strip()
            if text:
                cells[int(text)] = (week, row)
    return cells


def grid_cells(lines):
    """The same of --month's grid: its week rows, two columns a cell."""
    cells = {}
    for week, line in enumerate(lines[2:]):
        for column in range(7):
            text = line[column * 3:column * 3 + 2].strip()
            if text:
                cells[int(text)] = (week, column)
    return cells


def grid_of(out):
    lines = out.split("\n")
    return lines[:lines.index("")]


# ---- --month beside cal ------------------------------------------------------------

years = (1583, 1752, 1900, 2000, 2026, 2027, 9999)
differ = []
for year in years:
    for monday in (False, True):
        for month in range(1, 13):
            words = ["--month", f"{year:04d}-{month:02d}"] + (["--monday"] if monday else [])
            rc, out, _ = run(*words)
            if rc != 0 or grid_cells(grid_of(out)) != cal_cells(month, year, monday):
                differ.append(" ".join(words))
check(f"--month: the weeks and weekdays of cal, cell for cell, {', '.join(map(str, years))}", not differ, differ[:6])

differ = []
for year in (1753, 2026, 2027, 9999):
    for month in range(1, 13):
        want = subprocess.run(["ncal", "-h", "-b", str(month), str(year)], capture_output=True, text=True,
                              env=dict(os.environ, LANG="C", LC_ALL="C")).stdout
        want = [l.rstrip() for l in want.rstrip().split("\n")]
        _, out, _ = run("--month", f"{year:04d}-{month:02d}")
        if grid_of(out) != want:
            differ.append((year, month, grid_of(out), want))
check("--month: cal's own lines, from 1753", not differ, differ[:2])

rc, out, err = run("--month", "2026-04")
check("--month 2026-04 to a pipe: no escapes, the named days with their colours, the legend",
      rc == 0 and "\x1b" not in out and "\n 2 Maundy Thursday (white)\n 3 Good Friday (black)\n" in out and
      "\n 5 Easter Sunday (white)\n" in out and out.endswith("\nColours: violet white red black\n"), (rc, out, err))
check("--month: no line wider than 22 columns in the grid",
      all(len(l) <= 22 for l in grid_of(out)), grid_of(out))

# ---- --calendar --------------------------------------------------------------------

rc, out, _ = run("--calendar", "2027")
lines = out.split("\n")
check("--calendar 2027: within 66 columns, the year on top", rc == 0 and max(map(len, lines)) <= 66 and
      lines[0].strip() == "2027", max(map(len, lines)))
blocks = []
for first in range(1, 13, 3):
    top = 1 + (first - 1) // 3 * 9
    block = lines[top:top + 8]
    for m in range(3):
        cells = grid_cells([l[m * 22:m * 22 + 20] for l in block])
        blocks.append(cells == cal_cells(first + m, 2027, False) and
                      block[0][m * 22:m * 22 + 20].strip() == calendar.month_name[first + m])
check("--calendar 2027: each month as cal has it, three abreast", all(blocks), blocks)
check("--calendar 2027 to a pipe: no escapes, the titled and named days with their colours in words",
      "\x1b" not in out and "\nMar 28 Easter Sunday (white)\n" in out and "\nMar 27 Holy Saturday (violet)\n" in out and
      "\nDec 28 The Innocents' Day (red)\n" in out, out[-400:])
rc, out, _ = run("--calendar", "2027", "--monday")
check("--calendar --monday: weeks from Monday", rc == 0 and "Mo Tu We Th Fr Sa Su  Mo Tu" in out, out[:200])

# ---- --json -------------------------------------------------------------------------

rc, out, _ = run("--year", "2027", "--json")
days = json.loads(out)
dates = [d["date"] for d in days]
check("--year 2027 --json: 365 objects, the dates in order", rc == 0 and len(days) == 365 and
      dates == [(datetime.date(2027, 1, 1) + datetime.timedelta(days=i)).isoformat() for i in range(365)])
check("--json: each object's fields", all(list(d) == ["date", "weekday", "title", "season", "colour", "day_kind",
                                                      "message"] for d in days), days[0])
check("--json: the weekdays", all(d["weekday"] == datetime.date.fromisoformat(d["date"]).strftime("%A")
                                  for d in days))
by_date = {d["date"]: d for d in days}
check("--json: Easter white, Good Friday black, Maundy Thursday's season Holy Week",
      by_date["2027-03-28"]["colour"] == "white" and by_date["2027-03-28"]["title"] == "Easter Sunday" and
      by_date["2027-03-26"]["colour"] == "black" and by_date["2027-03-25"]["season"] == "Holy Week" and
      by_date["2027-07-22"]["title"] is None and by_date["2027-07-22"]["season"] == "Trinity season",
      [by_date[d] for d in ("2027-03-28", "2027-03-26", "2027-03-25")])
jq = subprocess.run(["jq", "-r", "length, (map(.date) == (map(.date) | sort)), "
                     "(.[] | select(.date == \"2027-03-28\") | .colour)"],
                    input=out, capture_output=True, text=True)
check("--json read by jq: 365 days, in order, Easter white", jq.stdout.split() == ["365", "true", "white"], jq)

# Each number is the message /M /Y /I /S /T shows that day: every day's run
# shows the same text for the same number, and that text is what tavir-data
# show gives for a number in every ten.
shown = {}
wrong = []
for d in days:
    _, out, _ = run("/M", "/Y", "/I", "/S", "/T" + d["date"])
    body = out.strip("\n").split("\n")
    if d["title"] is not None:
        body = body[2:]  # the title and its blank line
    text = "\n".join(body).strip("\n")
    if shown.setdefault(d["message"], text) != text:
        wrong.append(d["date"])
for n in sorted(shown)[::10]:
    text = subprocess.run([os.path.join(build, "tavir-data"), "show", str(n)], capture_output=True, text=True,
                          cwd=build).stdout.strip("\n")
    if text != shown[n]:
        wrong.append(n)
check(f"--json: every day's message is the one /M /Y /I /S /T shows ({len(shown)} messages)", not wrong, wrong[:5])

rc, out, _ = run("--week", "2027-03-25", "--json")
check("--week --json: seven days from the day given", rc == 0 and [d["date"] for d in json.loads(out)] ==
      [(datetime.date(2027, 3, 25) + datetime.timedelta(days=i)).isoformat() for i in range(7)])
rc, out, _ = run("--month", "--json", "2028-02")
check("--month --json: the month's days", rc == 0 and len(json.loads(out)) == 29 and
      json.loads(out)[-1]["date"] == "2028-02-29")
rc, out, _ = run("--year", "9999", "--json")
check("--year 9999 --json: to the calendar's last day", rc == 0 and json.loads(out)[-1]["date"] == "9999-12-31")

# ---- errors --------------------------------------------------------------------------

year_message = "The TAVIR calendar only works from 1583 to 9999."
for words, message, line in [
        (("--month", "2027-13"), None, "tavir: --month: no month 13"),
        (("--month", "2027-3"), None, "tavir: --month: a month is yyyy-mm, such as 2027-03"),
        (("--month", "1582-12"), year_message, "tavir: --month: 1582-12 is before 1583, the calendar's first year"),
        (("--month", "2027-03", "2027-04"), None, "tavir: --month: one value at most, and '2027-04' is one more"),
        (("--month", "march"), None, "a month is yyyy-mm"),
        (("--calendar", "20271"), None, "tavir: --calendar: a year is written in digits, such as 2027"),
        (("--calendar", "1582"), year_message, "tavir: --calendar: 1582 is before 1583, the calendar's first year"), (("--calendar", "2027-01"), None, "a year is written in digits"),
        (("--month", "2027-03", "--sunday"), None, "'--sunday' is one more"),
        (("--calender", "2027"), None, "did you mean --calendar?")]:
    rc, out, err = run(*words)
    text = message or "Invalid Parameter"
    check(f"{' '.join(words)}: exit 1 with \"{text}\"" + (f" and \"{line}\"" if line else ""),
          rc == 1 and text in out + err and (line is None or line in err), (rc, out, err))
with open("/dev/full", "w") as full:
    done = subprocess.run([program, "--month", "2027-03"], stdout=full, stderr=subprocess.PIPE, cwd=build)
check("--month to a full disk: exit 1, and the line that says so",
      done.returncode == 1 and b"cannot write the output: No space left on device" in done.stderr, done)

# ---- on a terminal ----------------------------------------------------------------------

socket = f"tavir-month-{os.getpid()}"


def tmux(*words):
    return subprocess.run(["tmux", "-L", socket, *words], capture_output=True, text=True).stdout


def on_terminal(width, command, env=""):
    """The screen, with its colours, after the command ran in a window
    `width` columns wide, the clock on 3 April 2026."""
    tmux("kill-session", "-t", "run")
    shell = (f"env -i PATH={os.environ['PATH']} TERM=xterm-256color LANG=C.UTF-8 {env} "
             # faketime preloads a library, which a sanitized program must be told to allow.
             f"ASAN_OPTIONS=verify_asan_link_order=0 "
             f"faketime '2026-04-03 10:00:00' bash --norc --noprofile")
    tmux("new-session", "-d", "-s", "run", "-x", str(width), "-y", "50", shell)
    tmux("set-option", "-t", "run", "status", "off")
    for _ in range(400):
        if tmux("capture-pane", "-t", "run", "-p").strip():
            break
        time.sleep(0.05)
    tmux("send-keys", "-t", "run", f"PS1='$ '; clear; {command}; echo DONE\"\"MARK $?", "Enter")
    # Up to a minute: a sanitized build on a loaded machine starts slowly.
    for _ in range(600):
        screen = tmux("capture-pane", "-t", "run", "-p", "-e", "-S", "-")
        if "DONEMARK" in screen:
            return screen
        time.sleep(0.1)
    return screen


def cells(screen):
    """Each row of the screen as (character, SGR state) pairs."""
    rows = []
    for line in screen.split("\n"):
        row, state, i = [], {"fg": None, "bg": None, "bold": False, "reverse": False}, 0
        while i < len(line):
            m = re.match(r"\x1b\[([0-9;]*)m", line[i:])
            if m:
                codes = [int(c) if c else 0 for c in m.group(1).split(";")]
                j = 0
                while j < len(codes):
                    c = codes[j]
                    if c == 0:
                        state = {"fg": None, "bg": None, "bold": False, "reverse": False}
                    elif c == 1:
                        state["bold"] = True
                    elif c == 7:
                        state["reverse"] = True
                    elif c in (38, 48) and j + 2 < len(codes) and codes[j + 1] == 5:
                        state["fg" if c == 38 else "bg"] = codes[j + 2]
                        j += 2
                    elif c == 39:
                        state["fg"] = None
                    elif c == 49:
                        state["bg"] = None
                    j += 1
                i += m.end()
                continue
            row.append((line[i], dict(state)))
            i += 1
        rows.append(row)
    return rows


def day_state(rows, day):
    """The SGR state of a day's number in the grid (its second digit)."""
    for row in rows[2:9]:
        text = "".join(c for c, _ in row)
        for column in range(7):
            if text[column * 3:column * 3 + 2].strip() == str(day):
                return row[column * 3 + 1][1]
    return None


def contrast_on_white(index):
    return contrast_with_white(xterm_rgb(index))


try:
    rows = cells(on_terminal(80, f"{program} --month 2026-04"))
    # Good Friday (3), Easter Day (5), Lent (1), and Trinity season in another month.
    good_friday, easter, lent = day_state(rows, 3), day_state(rows, 5), day_state(rows, 1)
    check("tmux, dark: Good Friday black on grey, and today in reverse video",
          good_friday and good_friday["fg"] == 16 and good_friday["bg"] == 250 and good_friday["reverse"], good_friday)
    check("tmux, dark: Easter Day white, bold", easter and easter["bold"] and easter["fg"] == 231, easter)
    check("tmux, dark: a day of Holy Week violet, no other in reverse", lent and lent["fg"] == 171 and
          not lent["reverse"], lent)
    trinity = day_state(cells(on_terminal(80, f"{program} --month 2026-07")), 15)
    check("tmux, dark: a Trinity-season day green", trinity and trinity["fg"] == 40, trinity)
    lent_day = day_state(cells(on_terminal(80, f"{program} --month 2026-03")), 10)
    check("tmux, dark: a Lent day violet", lent_day and lent_day["fg"] == 171, lent_day)

    rows = cells(on_terminal(80, f"{program} --month 2026-04", env="COLORFGBG='0;15'"))
    states = {d: day_state(rows, d) for d in (1, 3, 5, 25)}
    light = [s["fg"] for s in states.values() if s and s["fg"] is not None]
    check("tmux, COLORFGBG=0;15: no cell painted, every colour at 4.5:1 or more against white",
          all(s and s["bg"] is None for s in states.values()) and len(light) == 3 and
          all(contrast_on_white(c) >= 4.5 for c in light), states)
    check("tmux, COLORFGBG=0;15: Easter Day in the terminal's foreground, bold",
          states[5]["fg"] is None and states[5]["bold"], states[5])
    trinity = day_state(cells(on_terminal(80, f"{program} --month 2026-07", env="COLORFGBG='0;15'")), 15)
    check("tmux, light: a Trinity-season day a green at 4.5:1", trinity and contrast_on_white(trinity["fg"]) >= 4.5,
          trinity)

    screen = on_terminal(80, f"{program} --month 2026-04", env="NO_COLOR=1")
    check("tmux, NO_COLOR: no colour, today still marked, the colours in words",
          "38;5" not in screen and "(black)" in screen and "\x1b[7m" in screen, screen[:300])
    screen = on_terminal(21, f"{program} --month 2026-04")
    check("tmux, 21 columns: --month says the terminal is too narrow, exit 1",
          "too narrow" in screen and "DONEMARK 1" in screen and
          "Su Mo" not in screen, screen)
    plain = re.sub(r"\x1b\[[0-9;]*m", "", on_terminal(60, f"{program} --calendar 2026"))
    check("tmux, 60 columns: --calendar one month a row, nothing wider",
          "January" in plain and "Su Mo Tu We Th Fr Sa  Su" not in plain and
          max(len(l.rstrip()) for l in plain.split("\n")) <= 60, plain[:400])
    plain = re.sub(r"\x1b\[[0-9;]*m", "", on_terminal(22, f"{program} --month 2026-01"))
    check("tmux, 22 columns: every line of --month folded within them",
          "DONEMARK 0" in plain and max(len(l.rstrip()) for l in plain.split("\n")) <= 22, plain)
finally:
    tmux("kill-server")

finish()
