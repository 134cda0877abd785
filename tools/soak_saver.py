#!/usr/bin/python3
"""Called by tools/soak once the packages are there. Runs saranth.scr "/S" under Wine on a
private Xvfb for --minutes (10 by default) while its tour moves the view, and samples every
--interval seconds (30) the saver's resident memory, open file descriptors and threads and
the X windows of the display. Prints the table and whether anything grew after the first
minute (resident memory may wander within 1 MB); exits 1 when something did.

Wine 8 answers neither GetGuiResources nor GetProcessHandleCount, so GDI and USER objects
cannot be counted from inside the process; the X windows and the descriptors stand in."""

import argparse
import os
import subprocess
import sys
import time
from pathlib import Path

sys.path.insert(0, str(Path(__file__).resolve().parent))

import wine_display  # noqa: E402
from probe_client import WINDOW_TITLE, ProbeClient  # noqa: E402
from run_saver import PROBE, ROOT, SAVER, START_SECONDS, build, close_and_wait  # noqa: E402

SOAK_DIR = ROOT / "build" / "soak"
SETTLING_SECONDS = 60      # growth is measured from the first sample after this
MEMORY_WANDER_KB = 1024    # what resident memory may move without counting as growth


def process_status(pid):
    fields = {}
    for line in Path(f"/proc/{pid}/status").read_text().splitlines():
        key, _, value = line.partition(":")
        fields[key] = value.split()
    return int(fields["VmRSS"][0]), int(fields["Threads"][0])


def sample(display, pid, surface, previous_picture):
    rss_kb, threads = process_status(pid)
    descriptors = len(os.listdir(f"/proc/{pid}/fd"))
    x_windows = len(wine_display.x_windows(display.name))
    picture, _ = wine_display.capture(display.name, surface)
    moved = previous_picture is not None and picture.rgb != previous_picture.rgb
    return {"rss_kb": rss_kb, "descriptors": descriptors, "threads": threads, "x_windows": x_windows,
            "moved": moved}, picture


def growth(rows):
    """What grew after the settling time: {column: (from, to)} over the samples taken after it."""
    settled = [row for row in rows if row["seconds"] >= SETTLING_SECONDS]
    if len(settled) < 2:
        return {}
    grown = {}
    first = settled[0]
    for column, allowed in (("rss_kb", MEMORY_WANDER_KB), ("descriptors", 0), ("threads", 0), ("x_windows", 0)):
        highest = max(row[column] for row in settled)
        if highest - first[column] > allowed:
            grown[column] = (first[column], highest)
    return grown


def print_row(row):
    print(f"{row['seconds']:>7.0f} {row['rss_kb'] / 1024:>9.1f} {row['descriptors']:>6} {row['threads']:>8} "
          f"{row['x_windows']:>10}  {'yes' if row['moved'] else '-'}", flush=True)


def soak(minutes, interval):
    with wine_display.VirtualDisplay(log_path=SOAK_DIR / "xvfb.log") as display:
        prefix = wine_display.WinePrefix(SOAK_DIR / "wineprefix", display.name)
        prefix.create()
        prefix.start_server()
        try:
            probe = ProbeClient(prefix, PROBE)
            saver = prefix.start(SAVER, "/S", log_path=SOAK_DIR / "saranth.log")
            viewer = probe.wait_for_window(WINDOW_TITLE, START_SECONDS)
            if not viewer:
                sys.exit(f"soak: no viewer window within {START_SECONDS} s")
            started = time.monotonic()
            width, height = viewer["client"][2], viewer["client"][3]
            surface = wine_display.wait_until(lambda: wine_display.gl_surface_window(display.name, width, height),
                                              START_SECONDS, "the OpenGL surface")
            print(f"soak: saranth.scr /S (pid {saver.pid}) on {display.name} for {minutes:g} min, "
                  f"a sample every {interval:g} s")
            print(f"{'seconds':>7} {'rss (MB)':>9} {'fds':>6} {'threads':>8} {'X windows':>10}  view moved")
            rows, picture = [], None
            while True:
                if saver.poll() is not None:
                    sys.exit(f"soak: saranth.scr ended by itself with exit code {saver.returncode}")
                row, picture = sample(display, saver.pid, surface, picture)
                row["seconds"] = time.monotonic() - started
                rows.append(row)
                print_row(row)
                if row["seconds"] >= minutes * 60:
                    break
                time.sleep(max(0.0, started + len(rows) * interval - time.monotonic()))
            code = close_and_wait(probe, saver, viewer)
            print(f"soak: closed the saver; exit code {code}")
        finally:
            prefix.end_server()
    grown = growth(rows)
    if grown:
        print("soak: grew after the first minute: " +
              ", ".join(f"{column} {low} -> {high}" for column, (low, high) in grown.items()))
        return 1
    print(f"soak: nothing grew after the first minute (resident memory within {MEMORY_WANDER_KB // 1024} MB)")
    return 0


def main():
    parser = argparse.ArgumentParser(description=__doc__, formatter_class=argparse.RawDescriptionHelpFormatter)
    parser.add_argument("--minutes", type=float, default=10, help="how long the saver runs")
    parser.add_argument("--interval", type=float, default=30, help="seconds between samples")
    options = parser.parse_args()
    wine_display.end_on_sigterm()
    build()
    SOAK_DIR.mkdir(parents=True, exist_ok=True)
    sys.exit(soak(options.minutes, options.interval))


if __name__ == "__main__":
    main()
