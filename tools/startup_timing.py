#!/usr/bin/python3
"""Called by tools/startup-timing. Times the saver's own start-up under Wine on a private Xvfb:
from the launch of "/S" to the first frame that shows the panorama, less the launch of the same
program with a switch that makes it end at once ("/Q"), which is what Wine itself costs.

Several saver files may be given (an old and a new build, say): their runs alternate, so both
see the same machine. Prints min and median per saver, in milliseconds. Not a test: a slow
machine gives slow figures, nothing fails."""

import argparse
import ctypes
import ctypes.util
import statistics
import subprocess
import sys
import time
from pathlib import Path

ROOT = Path(__file__).resolve().parent.parent
sys.path.insert(0, str(ROOT / "tools"))

import raster_image  # noqa: E402
import wine_display  # noqa: E402
from probe_client import WINDOW_TITLE  # noqa: E402

SCREEN_WIDTH, SCREEN_HEIGHT = 1280, 1024
START_SECONDS = 60
POLL_SECONDS = 0.002
SAMPLE = 5               # the side of the square read at the centre of the surface
COLOUR_TOLERANCE = 24    # per channel: two JPEG decoders, linear filtering
WORK = ROOT / "build" / "startup-timing"


class XDisplay:
    """Just enough of Xlib, through ctypes, to find a window and read a few pixels in a millisecond
    (xwd and xwininfo take tens of milliseconds each)."""

    def __init__(self, name):
        self.x = ctypes.CDLL(ctypes.util.find_library("X11"))
        x = self.x
        x.XOpenDisplay.restype = ctypes.c_void_p
        x.XOpenDisplay.argtypes = [ctypes.c_char_p]
        x.XDefaultRootWindow.restype = ctypes.c_ulong
        x.XDefaultRootWindow.argtypes = [ctypes.c_void_p]
        x.XQueryTree.argtypes = [ctypes.c_void_p, ctypes.c_ulong, ctypes.POINTER(ctypes.c_ulong),
                                 ctypes.POINTER(ctypes.c_ulong), ctypes.POINTER(ctypes.POINTER(ctypes.c_ulong)),
                                 ctypes.POINTER(ctypes.c_uint)]
        x.XFetchName.argtypes = [ctypes.c_void_p, ctypes.c_ulong, ctypes.POINTER(ctypes.c_char_p)]
        x.XGetGeometry.argtypes = [ctypes.c_void_p, ctypes.c_ulong, ctypes.POINTER(ctypes.c_ulong)] + \
            [ctypes.POINTER(ctypes.c_int)] * 2 + [ctypes.POINTER(ctypes.c_uint)] * 4
        x.XGetImage.restype = ctypes.c_void_p
        x.XGetImage.argtypes = [ctypes.c_void_p, ctypes.c_ulong, ctypes.c_int, ctypes.c_int, ctypes.c_uint,
                                ctypes.c_uint, ctypes.c_ulong, ctypes.c_int]
        x.XGetPixel.restype = ctypes.c_ulong
        x.XGetPixel.argtypes = [ctypes.c_void_p, ctypes.c_int, ctypes.c_int]
        x.XDestroyImage.argtypes = [ctypes.c_void_p]
        x.XFree.argtypes = [ctypes.c_void_p]
        x.XSetErrorHandler.argtypes = [ctypes.c_void_p]
        # A window can vanish between the query and the read: ignore X errors instead of exiting.
        self._ignore = ctypes.CFUNCTYPE(ctypes.c_int, ctypes.c_void_p, ctypes.c_void_p)(lambda _d, _e: 0)
        x.XSetErrorHandler(ctypes.cast(self._ignore, ctypes.c_void_p))
        self.display = x.XOpenDisplay(name.encode())
        if not self.display:
            raise RuntimeError(f"cannot open X display {name}")

    def _children(self, window):
        root, parent = ctypes.c_ulong(), ctypes.c_ulong()
        children, count = ctypes.POINTER(ctypes.c_ulong)(), ctypes.c_uint()
        if not self.x.XQueryTree(self.display, window, ctypes.byref(root), ctypes.byref(parent),
                                 ctypes.byref(children), ctypes.byref(count)):
            return []
        found = [children[i] for i in range(count.value)]
        if children:
            self.x.XFree(children)
        return found

    def _name(self, window):
        name = ctypes.c_char_p()
        if not self.x.XFetchName(self.display, window, ctypes.byref(name)) or not name.value:
            return None
        text = name.value.decode(errors="replace")
        self.x.XFree(name)
        return text

    def _size(self, window):
        root, xy, wh = ctypes.c_ulong(), [ctypes.c_int() for _ in range(2)], [ctypes.c_uint() for _ in range(4)]
        if not self.x.XGetGeometry(self.display, window, ctypes.byref(root), *map(ctypes.byref, xy),
                                   *map(ctypes.byref, wh)):
            return None
        return wh[0].value, wh[1].value

    def windows(self):
        pending, found = [self.x.XDefaultRootWindow(self.display)], []
        while pending:
            window = pending.pop()
            found.append(window)
            pending.extend(self._children(window))
        return found

    def named(self, title):
        return [w for w in self.windows() if self._name(w) == title]

    def unnamed_of_size(self, width, height):
        return [w for w in self.windows() if self._name(w) is None and self._size(w) == (width, height)]

    def mean(self, window, left, top, side):
        """The average (r, g, b) of a square of the window, or None when it cannot be read."""
        image = self.x.XGetImage(self.display, window, left, top, side, side, 0xFFFFFFFF, 2)  # ZPixmap
        if not image:
            return None
        total = [0, 0, 0]
        for y in range(side):
            for x in range(side):
                pixel = self.x.XGetPixel(image, x, y)
                total[0] += (pixel >> 16) & 0xFF
                total[1] += (pixel >> 8) & 0xFF
                total[2] += pixel & 0xFF
        self.x.XDestroyImage(image)
        return tuple(c / (side * side) for c in total)


def panorama_centre_colour():
    """What the surface shows at its centre at rest: the photograph three quarters across, on the horizon."""
    photo = raster_image.read_jpeg(ROOT / "resources" / "panorama_2048.jpg")
    x, y = photo.width * 3 // 4, photo.height // 2
    return photo.mean(x - 2, y - 2, x + 2, y + 2)


def close_all(prefix, xdisplay, process):
    if process.poll() is None:
        process.kill()
    process.wait(timeout=30)
    # The next "/S" must not find this run's window by its title.
    wine_display.wait_until(lambda: not xdisplay.named(WINDOW_TITLE), 30, "the timed saver's window to go")


def time_exit_at_once(prefix, saver):
    started = time.monotonic()
    prefix.run(saver, "/Q", timeout=START_SECONDS)
    return time.monotonic() - started


def time_panorama(prefix, xdisplay, saver, expected):
    started = time.monotonic()
    process = prefix.start(saver, "/S")
    centre = (SCREEN_WIDTH - SAMPLE) // 2, (SCREEN_HEIGHT - SAMPLE) // 2
    try:
        deadline = started + START_SECONDS
        while time.monotonic() < deadline:
            for surface in xdisplay.unnamed_of_size(SCREEN_WIDTH, SCREEN_HEIGHT):
                seen = xdisplay.mean(surface, *centre, SAMPLE)
                if seen and max(abs(a - b) for a, b in zip(seen, expected)) <= COLOUR_TOLERANCE:
                    return time.monotonic() - started
            time.sleep(POLL_SECONDS)
        raise RuntimeError(f"{saver}: no panorama within {START_SECONDS} s")
    finally:
        close_all(prefix, xdisplay, process)


def main():
    parser = argparse.ArgumentParser(description=__doc__.split("\n\n")[0])
    parser.add_argument("savers", nargs="*", type=Path, default=[ROOT / "build" / "windows" / "saranth.scr"])
    parser.add_argument("--runs", type=int, default=5)
    args = parser.parse_args()
    for saver in args.savers:
        if not saver.exists():
            sys.exit(f"startup-timing: {saver} is missing")

    WORK.mkdir(parents=True, exist_ok=True)
    expected = panorama_centre_colour()
    with wine_display.VirtualDisplay(SCREEN_WIDTH, SCREEN_HEIGHT, WORK / "xvfb.log") as display:
        prefix = wine_display.WinePrefix(WORK / "wineprefix", display.name)
        prefix.create()
        prefix.start_server()
        try:
            xdisplay = XDisplay(display.name)
            for saver in args.savers:  # a first start warms the page cache and Wine's own files
                time_panorama(prefix, xdisplay, saver, expected)
            panorama = {saver: [] for saver in args.savers}
            at_once = {saver: [] for saver in args.savers}
            for _ in range(args.runs):
                for saver in args.savers:
                    at_once[saver].append(time_exit_at_once(prefix, saver))
                    panorama[saver].append(time_panorama(prefix, xdisplay, saver, expected))
        finally:
            prefix.end_server()

    # What Wine itself costs does not depend on the build: one baseline from all the launches
    # that end at once, so that its noise does not tell the builds apart.
    baseline = statistics.median(t for times in at_once.values() for t in times)
    print(f"start-up under Wine, {SCREEN_WIDTH}x{SCREEN_HEIGHT}, {args.runs} runs each "
          f"(launch to panorama, less a launch that ends at once: median {baseline * 1000:.0f}), ms:")
    for saver in args.savers:
        own = [t - baseline for t in panorama[saver]]
        print(f"  {saver}: min {min(own) * 1000:.0f}, median {statistics.median(own) * 1000:.0f} "
              f"(launch to panorama: median {statistics.median(panorama[saver]) * 1000:.0f})")


if __name__ == "__main__":
    main()
