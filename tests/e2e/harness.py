"""End-to-end harness: the real saranth.scr under Wine on a private Xvfb, seen through
saranth_probe (a Win32 helper run in the same prefix) and through X screenshots.

A test class that derives from WineTestCase gets one Xvfb and a running wineserver for
all its tests; the prefix itself is made once for the whole run by prefix_fixture.py.
ctest passes the places through the environment:
  SARANTH_WINDOWS_BUILD_DIR  the windows build folder (saranth.scr and the probe)
  SARANTH_SOURCE_DIR         the source folder (resources/)
  SARANTH_E2E_DIR            the folder for the prefix, logs and screenshots"""

import itertools
import os
import subprocess
import sys
import time
import unittest
from pathlib import Path

sys.path.insert(0, str(Path(__file__).resolve().parents[2] / "tools"))

import raster_image  # noqa: E402
import wine_display  # noqa: E402
from probe_client import WINDOW_TITLE, ProbeClient  # noqa: E402
from wine_display import wait_until  # noqa: E402

APPLICATION_TITLE = "Saranth"
SCREEN_WIDTH, SCREEN_HEIGHT = 1024, 768

# Bounds for waits under Wine, generous because the other test tiers share the machine.
START_SECONDS = 60     # from starting saranth.scr to its window on the screen
AT_ONCE_SECONDS = 20   # a process that should end without waiting for anything

WS_POPUP = 0x80000000
WS_CAPTION = 0x00C00000
WS_BORDER = 0x00800000
WS_DLGFRAME = 0x00400000
WS_THICKFRAME = 0x00040000
WS_SYSMENU = 0x00080000
WS_MINIMIZEBOX = 0x00020000
WS_MAXIMIZEBOX = 0x00010000
WM_CLOSE = 0x0010
WS_EX_TOPMOST = 0x00000008
WS_EX_DLGMODALFRAME = 0x00000001
WS_EX_TOOLWINDOW = 0x00000080
WS_EX_WINDOWEDGE = 0x00000100
WS_EX_CLIENTEDGE = 0x00000200
WS_EX_STATICEDGE = 0x00020000
WS_EX_APPWINDOW = 0x00040000


def environment_path(name):
    value = os.environ.get(name)
    if not value:
        raise AssertionError(f"{name} is not set; run the end-to-end tests through ctest")
    return Path(value)


class Places:
    def __init__(self):
        windows_build = environment_path("SARANTH_WINDOWS_BUILD_DIR")
        self.saver = windows_build / "saranth.scr"
        self.probe = windows_build / "tests" / "e2e" / "probe" / "saranth_probe.exe"
        self.resources = environment_path("SARANTH_SOURCE_DIR") / "resources"
        self.work = environment_path("SARANTH_E2E_DIR")
        self.prefix = self.work / "wineprefix"
        self.logs = self.work / "logs"


_host_numbers = itertools.count(1)


def has_task_bar_button(window):
    """The shell's rule: a visible top-level window gets a button unless it is a tool window
    or owned, and WS_EX_APPWINDOW forces one."""
    if not window["visible"]:
        return False
    if window["exstyle"] & WS_EX_APPWINDOW:
        return True
    return not (window["exstyle"] & WS_EX_TOOLWINDOW) and window["owner"] == 0


class WineTestCase(unittest.TestCase):
    xvfb_arguments = ()  # further Xvfb options for the class's display
    places = None
    display = None
    prefix = None
    probe_client = None
    # A class that needs a screen of other dots per inch names them here. It gets a prefix of
    # its own (made on its first run), so the shared prefix keeps 96, whatever becomes of the run.
    dots_per_inch = None

    @classmethod
    def setUpClass(cls):
        wine_display.end_on_sigterm()
        places = Places()
        for needed in (places.saver, places.probe):
            if not needed.exists():
                raise AssertionError(f"{needed} is missing: build the windows preset first")
        places.logs.mkdir(parents=True, exist_ok=True)
        cls.places = places
        cls.display = wine_display.VirtualDisplay(SCREEN_WIDTH, SCREEN_HEIGHT, places.logs / "xvfb.log",
                                                  cls.xvfb_arguments)
        cls.display.__enter__()
        try:
            prefix_path = places.prefix
            if cls.dots_per_inch:
                prefix_path = places.work / f"wineprefix-{cls.dots_per_inch}dpi"
            cls.prefix = wine_display.WinePrefix(prefix_path, cls.display.name)
            cls.prefix.create()
            cls.prefix.start_server()
            if cls.dots_per_inch:
                cls.prefix.run("reg", "add", r"HKCU\Control Panel\Desktop", "/v", "LogPixels", "/t", "REG_DWORD",
                               "/d", str(cls.dots_per_inch), "/f")
            cls.probe_client = ProbeClient(cls.prefix, places.probe)
        except BaseException:
            cls.display.__exit__()
            raise

    @classmethod
    def tearDownClass(cls):
        try:
            cls.prefix.end_server()
        finally:
            cls.display.__exit__()

    def setUp(self):
        self.started = []

    def tearDown(self):
        # A saver that a failed test left running would confuse the next test's window lookups.
        for process in self.started:
            if process.poll() is None:
                process.kill()
                process.wait(timeout=AT_ONCE_SECONDS)

    # --- the program under test ---

    @classmethod
    def start_saver_for_class(cls, *args):
        log = cls.places.logs / f"{cls.__name__}.saranth.log"
        return cls.prefix.start(cls.places.saver, *args, log_path=log)

    def start_saver(self, *args):
        process = self.start_saver_for_class(*args)
        self.started.append(process)
        return process

    @staticmethod
    def wait_for_exit(process, seconds, what):
        try:
            return process.wait(timeout=seconds)
        except subprocess.TimeoutExpired:
            raise AssertionError(f"{what}: still running after {seconds} s") from None

    # --- the probe ---

    @classmethod
    def probe(cls, command, expect_found=True, **args):
        return cls.probe_client.run(command, expect_found, **args)

    @classmethod
    def windows(cls, **filters):
        return cls.probe("windows", **filters)

    @classmethod
    def wait_for_viewer(cls, seconds=START_SECONDS):
        """The viewer's top-level window, once it is visible."""
        viewer = cls.probe_client.wait_for_window(WINDOW_TITLE, seconds)
        if not viewer:
            raise AssertionError(f"no visible window titled {WINDOW_TITLE!r} within {seconds} s")
        return viewer

    @classmethod
    def window_facts(cls, hwnd):
        found = [w for w in cls.windows() if w["hwnd"] == hwnd]
        return found[0] if found else None

    def start_host_pane(self, width=152, height=112):
        """A host's preview pane in a probe process of its own, as the system's display settings
        make one; returns (the host process, the pane's window facts)."""
        title = f"saranth probe host {next(_host_numbers)}"
        log = self.places.logs / f"{type(self).__name__}.host.log"
        process = self.prefix.start(self.places.probe, "host-pane", f"title={title}", f"width={width}",
                                    f"height={height}", log_path=log)
        self.started.append(process)
        host = self.probe_client.wait_for_window(title, START_SECONDS)
        if not host:
            raise AssertionError(f"no host window {title!r} within {START_SECONDS} s")
        panes = self.probe("children", hwnd=host["hwnd"])
        self.assertEqual(len(panes), 1, panes)
        return process, panes[0]

    @classmethod
    def close_viewer(cls, process, hwnd):
        cls.probe_client.close(hwnd)
        return cls.wait_for_exit(process, AT_ONCE_SECONDS, "saranth.scr after WM_CLOSE to its window")

    # --- input: keys, and the X pointer, which the system cursor follows under Wine ---

    @classmethod
    def xdotool(cls, *args):
        return subprocess.run(["xdotool", *map(str, args)], env=dict(os.environ, DISPLAY=cls.display.name),
                              stdin=subprocess.DEVNULL, capture_output=True, text=True, timeout=AT_ONCE_SECONDS,
                              check=True).stdout

    @classmethod
    def press_keys(cls, *keys):
        """Types the keys one after the other into the focused window; names as xdotool takes them
        ("F1", "shift+F10", "Right")."""
        cls.xdotool("key", *keys)

    @classmethod
    def move_pointer(cls, x, y):
        cls.xdotool("mousemove", x, y)

    @classmethod
    def pointer(cls):
        """The pointer's (x, y) on the screen."""
        place = dict(line.split("=", 1) for line in cls.xdotool("getmouselocation", "--shell").split())
        return int(place["X"]), int(place["Y"])

    # --- pictures ---

    @classmethod
    def screenshot(cls, name, window=None):
        """A screenshot (root, or the given X window), also saved as logs/NAME.png for a person to look at."""
        image, offset = wine_display.capture(cls.display.name, window)
        image.write_png(cls.places.logs / f"{name}.png")
        return image, offset

    def assert_box_shows_picture(self, name, box, picture, tolerance, each_miss=None):
        """Waits (bounded) until a root screenshot shows the picture inside the box's border, from
        its top-left corner, cut off at the border; each_miss(difference) runs after each look that
        did not match. Boxes are the probe's window facts; tolerance is a mean absolute difference."""
        inner_width, inner_height = box["client"][2], box["client"][3]
        border = (box["rect"][2] - box["rect"][0] - inner_width) // 2
        width, height = min(inner_width, picture.width), min(inner_height, picture.height)
        expected = picture.crop(0, 0, width, height)
        deadline = time.monotonic() + START_SECONDS
        while True:
            screen, _ = self.screenshot(name)
            difference = screen.crop(box["rect"][0] + border, box["rect"][1] + border, width,
                                     height).mean_difference(expected)
            if difference <= tolerance:
                return
            if each_miss:
                each_miss(difference)
            if time.monotonic() >= deadline:
                self.fail(f"the screen did not show the picture within {START_SECONDS} s (mean difference "
                          f"{difference:.1f}); see {self.places.logs / (name + '.png')}")
            time.sleep(0.2)

    @classmethod
    def gl_surface(cls, width, height):
        return wait_until(lambda: wine_display.gl_surface_window(cls.display.name, width, height),
                          START_SECONDS, f"the {width}x{height} X window that Wine renders OpenGL into")

    @classmethod
    def resource_picture(cls, name):
        return raster_image.read_jpeg(cls.places.resources / name)


class RunningViewerTestCase(WineTestCase):
    """One "/S" run shared by all the tests of the class, for checks that only look at it."""
    process = None
    viewer = None

    @classmethod
    def setUpClass(cls):
        super().setUpClass()
        try:
            cls.process = cls.start_saver_for_class("/S")
            cls.viewer = cls.wait_for_viewer()
        except BaseException:
            cls.tearDownClass()
            raise

    @classmethod
    def tearDownClass(cls):
        try:
            if cls.process and cls.process.poll() is None:
                cls.process.kill()
                cls.process.wait(timeout=AT_ONCE_SECONDS)
        finally:
            super().tearDownClass()
