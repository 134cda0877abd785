#!/usr/bin/python3
"""Called by tools/run once the packages are there. Builds saranth.scr and runs it with "/S" under Wine.

On the X display in DISPLAY the saver runs until it ends (Ctrl-C here closes it). Without a
display it runs on a private Xvfb: the script saves what the saver draws as PNG files under
build/run/, then closes it after --seconds (20 by default) unless it ended before."""

import argparse
import os
import subprocess
import sys
import time
from pathlib import Path

ROOT = Path(__file__).resolve().parent.parent
sys.path.insert(0, str(ROOT / "tools"))

import wine_display  # noqa: E402
from probe_client import WINDOW_TITLE, ProbeClient  # noqa: E402

WINDOWS_BUILD = ROOT / "build" / "windows"
SAVER = WINDOWS_BUILD / "saranth.scr"
PROBE = WINDOWS_BUILD / "tests" / "e2e" / "probe" / "saranth_probe.exe"
RUN_DIR = ROOT / "build" / "run"
START_SECONDS = 60


def step(command):
    result = subprocess.run(command, cwd=ROOT, stdout=subprocess.PIPE, stderr=subprocess.STDOUT, text=True)
    if result.returncode != 0:
        sys.stdout.write(result.stdout)
        sys.exit(f"run: {' '.join(command)} failed ({result.returncode})")


def build():
    step(["cmake", "--preset", "windows"])
    step(["cmake", "--build", "--preset", "windows", "-j", str(os.cpu_count() or 2)])
    print(f"run: built {SAVER.relative_to(ROOT)}")


def close_and_wait(probe, saver, viewer):
    if saver.poll() is None and viewer:
        probe.close(viewer["hwnd"])
    try:
        return saver.wait(timeout=20)
    except subprocess.TimeoutExpired:
        saver.kill()
        saver.wait()
        return None


def drawn_surface(display, viewer):
    """Waits (bounded) for the first frame with more than one colour in the OpenGL surface."""
    width, height = viewer["client"][2], viewer["client"][3]

    def picture():
        surface = wine_display.gl_surface_window(display.name, width, height)
        if not surface:
            return None
        image, _ = wine_display.capture(display.name, surface)
        return image if len(set(image.rgb[i:i + 3] for i in range(0, len(image.rgb), 3 * 997))) > 1 else None

    return wine_display.wait_until(picture, START_SECONDS, "a drawn frame in the OpenGL surface", interval=0.2)


def run_on_user_display(prefix, probe):
    saver = prefix.start(SAVER, "/S", log_path=RUN_DIR / "saranth.log")
    print(f"run: started saranth.scr /S on {os.environ['DISPLAY']}; it runs until it ends (Ctrl-C here closes it)")
    try:
        code = saver.wait()
    except (KeyboardInterrupt, SystemExit):
        code = close_and_wait(probe, saver, probe.wait_for_window(WINDOW_TITLE, 1))
        print("run: closed the saver")
    print(f"run: saranth.scr ended with exit code {code}")


def run_on_virtual_display(seconds):
    with wine_display.VirtualDisplay(log_path=RUN_DIR / "xvfb.log") as display:
        prefix = wine_display.WinePrefix(RUN_DIR / "wineprefix", display.name)
        prefix.create()
        prefix.start_server()
        try:
            probe = ProbeClient(prefix, PROBE)
            started = time.monotonic()
            saver = prefix.start(SAVER, "/S", log_path=RUN_DIR / "saranth.log")
            print(f"run: no DISPLAY, so saranth.scr /S runs on a private Xvfb ({display.name}, "
                  f"{display.width}x{display.height})")
            viewer = probe.wait_for_window(WINDOW_TITLE, START_SECONDS)
            if not viewer:
                code = saver.poll()
                sys.exit(f"run: no viewer window within {START_SECONDS} s"
                         + (f"; saranth.scr ended with exit code {code}" if code is not None else ""))
            surface = drawn_surface(display, viewer)
            screen, _ = wine_display.capture(display.name)
            surface_png, screen_png = RUN_DIR / "saver-surface.png", RUN_DIR / "saver-screen.png"
            surface.write_png(surface_png)
            screen.write_png(screen_png)
            print(f"run: saved what OpenGL drew: {surface_png.relative_to(ROOT)}")
            print(f"run: saved the whole screen (windows and notices; Wine leaves OpenGL out of it): "
                  f"{screen_png.relative_to(ROOT)}")
            try:
                code = saver.wait(timeout=max(0.0, seconds - (time.monotonic() - started)))
                print(f"run: saranth.scr ended by itself with exit code {code}")
            except subprocess.TimeoutExpired:
                code = close_and_wait(probe, saver, viewer)
                print(f"run: closed the saver after {seconds} s; exit code {code}")
        finally:
            prefix.end_server()


def main():
    parser = argparse.ArgumentParser(description=__doc__, formatter_class=argparse.RawDescriptionHelpFormatter)
    parser.add_argument("--seconds", type=float, default=20, help="how long the saver runs on a private Xvfb")
    options = parser.parse_args()
    wine_display.end_on_sigterm()
    build()
    RUN_DIR.mkdir(parents=True, exist_ok=True)
    if os.environ.get("DISPLAY"):
        prefix = wine_display.WinePrefix(RUN_DIR / "wineprefix", os.environ["DISPLAY"])
        prefix.create()
        run_on_user_display(prefix, ProbeClient(prefix, PROBE))
    else:
        run_on_virtual_display(options.seconds)


if __name__ == "__main__":
    main()
