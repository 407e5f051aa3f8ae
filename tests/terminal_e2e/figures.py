#!/usr/bin/env python3
"""Figures of handory-tty on a pseudo-terminal (not a test): bytes written for the first main
menu and for one menu move, and the time from a key to the end of the screen's update.

Usage: figures.py <handory-tty> <folder of the default data set> <hdy-config-file> [moves]
"""
import fcntl
import os
import select
import shutil
import statistics
import struct
import subprocess
import sys
import tempfile
import termios
import time

QUIET_S = 0.15  # no output for this long: the screen is finished


def read_until_quiet(fd, first_wait=5.0):
    """Everything written until the output pauses, and the times of its first and last byte."""
    data, first, last = b"", None, None
    timeout = first_wait
    while True:
        ready, _, _ = select.select([fd], [], [], timeout)
        if not ready:
            return data, first, last
        chunk = os.read(fd, 65536)
        if not chunk:
            return data, first, last
        now = time.perf_counter()
        first = first or now
        last = now
        data += chunk
        timeout = QUIET_S


def run(binary, data_dir, config, moves, environment):
    work = tempfile.mkdtemp()
    for name in os.listdir(data_dir):
        path = os.path.join(data_dir, name)
        if os.path.isfile(path):
            shutil.copy(path, work)
    with open(os.path.join(work, "HDY.CFG"), "wb") as f:
        f.write(config)
    fd, tty = os.openpty()
    fcntl.ioctl(tty, termios.TIOCSWINSZ, struct.pack("HHHH", 25, 80, 0, 0))
    pid = os.fork()
    if pid == 0:
        os.setsid()
        fcntl.ioctl(tty, termios.TIOCSCTTY, 0)
        for n in range(3):
            os.dup2(tty, n)
        os.chdir(work)
        os.execve(binary, [binary], environment)
    os.close(tty)
    menu, _, _ = read_until_quiet(fd)
    sizes, latencies = [], []
    for i in range(moves):
        key = b"\x1b[B" if i % 2 == 0 else b"\x1b[A"
        sent = time.perf_counter()
        os.write(fd, key)
        update, _, last = read_until_quiet(fd)
        sizes.append(len(update))
        latencies.append((last - sent) * 1000 if last else float("nan"))
    signs = [timed_key(fd, key) for key in (b"l", b"b", b"c")]
    os.write(fd, b"\x03")
    os.waitpid(pid, 0)
    shutil.rmtree(work)
    return len(menu), sizes, latencies, signs


def timed_key(fd, key):
    """Bytes and milliseconds of the screen's update after one key."""
    sent = time.perf_counter()
    os.write(fd, key)
    update, _, last = read_until_quiet(fd)
    return len(update), (last - sent) * 1000 if last else float("nan")


def main():
    binary, data_dir = os.path.abspath(sys.argv[1]), sys.argv[2]
    # The default configuration record, so that no notice waits for a key.
    config = subprocess.run([sys.argv[3], "cga"], check=True, capture_output=True).stdout
    moves = int(sys.argv[4]) if len(sys.argv) > 4 else 40
    for label, extra in (("16 colours", {}), ("24-bit colour", {"COLORTERM": "truecolor"})):
        environment = {"PATH": os.environ.get("PATH", ""), "TERM": "xterm-256color", **extra}
        menu, sizes, latencies, signs = run(binary, data_dir, config, moves, environment)
        print(f"{label}: first main menu {menu} bytes; one menu move {statistics.median(sizes)} "
              f"bytes (median of {moves}); key to updated screen: median "
              f"{statistics.median(latencies):.2f} ms, max {max(latencies):.2f} ms")
        for what, (size, ms) in zip(("Letters' first screen", "sign of B", "sign of C"), signs):
            print(f"  {what}: {size} bytes in {ms:.1f} ms")


if __name__ == "__main__":
    main()
