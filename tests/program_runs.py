"""What the Python runs of the program share: the check lines they print and
a run of the program with no terminal."""
import os
import subprocess
import sys

failures = 0


def check(name, condition, detail=""):
    """Prints "ok: NAME", or "FAIL: NAME" with the detail, and counts the failure."""
    global failures
    if condition:
        print("ok: " + name)
    else:
        failures += 1
        print("FAIL: " + name + (": " + str(detail) if detail else ""))


def finish():
    """Ends the script: exit 1 when any check failed."""
    print(f"{failures} failed")
    sys.exit(1 if failures else 0)


def runner(program, folder):
    """A function that runs `program` in `folder` with the words it is given
    and no terminal, and returns its exit code, standard output and standard
    error. The time zone is UTC and no Bible is chosen; `env` adds to the
    environment and `clock` sets the local time."""
    def run(*words, env=None, clock=None):
        environment = dict(os.environ, TZ="UTC")
        environment.pop("TAVIR_BIBLE", None)
        environment.update(env or {})
        command = [program, *words]
        if clock:
            command = ["faketime", clock, *command]
            # faketime preloads a library, which a sanitized program must be told to allow.
            environment["ASAN_OPTIONS"] = "verify_asan_link_order=0"
        done = subprocess.run(command, stdin=subprocess.DEVNULL, capture_output=True, cwd=folder,
                              env=environment, start_new_session=True)
        return done.returncode, done.stdout.decode(), done.stderr.decode()
    return run


def read_to_end(fd):
    """Everything a pseudo-terminal's primary side gives until the other
    side is closed (which reads as an error on Linux), then closes it."""
    output = b""
    while True:
        try:
            chunk = os.read(fd, 65536)
        except OSError:
            break
        if not chunk:
            break
        output += chunk
    os.close(fd)
    return output


def message_lines(output):
    """The lines of what /M /Y /I /S printed, its title and the blank line
    after it taken off."""
    lines = output.strip("\n").split("\n")
    if lines and lines[0].endswith("."):
        lines = lines[2:]
    return lines
