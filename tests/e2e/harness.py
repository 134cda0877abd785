"""End-to-end harness: the real saranth.scr under Wine on a private Xvfb, seen through
saranth_probe (a Win32 helper run in the same prefix) and through X screenshots.

A test class that derives from WineTestCase gets one Xvfb and a running wineserver for
all its tests; the prefix itself is made once for the whole run by prefix_fixture.py.
ctest passes the places through the environment:
  SARANTH_WINDOWS_BUILD_DIR  the windows build folder (saranth.scr and the probe)
  SARANTH_SOURCE_DIR         the source folder (resources/)
  SARANTH_E2E_DIR            the folder for the prefix, logs and screenshots"""

import functools
import itertools
import os
import subprocess
import sys
import time
import unittest
from pathlib import Path

sys.path.insert(0, str(Path(__file__).resolve().parents[2] / "tools"))

import photograph_view  # noqa: E402
import raster_image  # noqa: E402
import wine_display  # noqa: E402
from probe_client import WINDOW_TITLE, ProbeClient  # noqa: E402
from wine_display import wait_until  # noqa: E402

APPLICATION_TITLE = "Saranth"
SCREEN_WIDTH, SCREEN_HEIGHT = 1024, 768

# Bounds for waits under Wine, generous because the other test tiers share the machine.
START_SECONDS = 60     # from starting saranth.scr to its window on the screen
AT_ONCE_SECONDS = 20   # a process that should end without waiting for anything

# The scripted tour moves the view by itself after a rest of 249 ticks of its timer (under
# Wine at least 2.5 s from the window's showing); once it moves it never holds still again.
# A view that holds still in two screenshots in a row is therefore a view at rest.
AT_REST_FIELD_OF_VIEW = 100
WHEEL_STEP_DEGREES = 4        # of the field of view, per wheel message
TURN_NEIGHBOUR_DEGREES = 4    # of RotationY: a turned view must fit better than views this much aside
NO_COMMAND_KEY = "F11"        # a key that only holds the tour off
FIT_MARGIN = 0.05             # by which a view's share of the grid beats its neighbours' (photograph_view)
STILL_SECONDS = 30            # to see the surface hold still, in one run of the saver
CHANGES_OF_A_MOVING_VIEW = 3  # screenshots in a row that each differ from the one before
HOLD_ATTEMPTS = 4             # runs of the saver to catch a view within the tour's rest

WS_POPUP = 0x80000000
WS_CAPTION = 0x00C00000
WS_BORDER = 0x00800000
WS_DLGFRAME = 0x00400000
WS_THICKFRAME = 0x00040000
WS_SYSMENU = 0x00080000
WS_MINIMIZEBOX = 0x00020000
WS_MAXIMIZEBOX = 0x00010000
WM_NULL = 0x0000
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


@functools.lru_cache(maxsize=None)
def _read_resource_picture(path):
    return raster_image.read_jpeg(path)


@functools.lru_cache(maxsize=None)
def _expected_view(photograph_path, points, field_of_view, rotation_y):
    return photograph_view.expected_colours(_read_resource_picture(photograph_path), points, SCREEN_WIDTH,
                                            SCREEN_HEIGHT, field_of_view, rotation_y)


def has_task_bar_button(window):
    """The shell's rule: a visible top-level window gets a button unless it is a tool window
    or owned, and WS_EX_APPWINDOW forces one."""
    if not window["visible"]:
        return False
    if window["exstyle"] & WS_EX_APPWINDOW:
        return True
    return not (window["exstyle"] & WS_EX_TOOLWINDOW) and window["owner"] == 0


class WineTestCase(unittest.TestCase):
    # The class's viewer ("/S"), which start_viewer and hold_tour_at_rest start; a class whose
    # tests share it keeps it between tests, any other ends it after each test.
    process = None
    viewer = None
    shares_viewer = False
    xvfb_arguments = ()  # further Xvfb options for the class's display
    saver_file_size_limit = None  # bytes: no file that the class's savers write grows past it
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
    def end_display_and_server(cls):
        try:
            cls.prefix.end_server()
        finally:
            cls.display.__exit__()

    def setUp(self):
        self.started = []

    def tearDown(self):
        # A saver that a failed test left running would confuse the next test's window lookups.
        running = self.started + ([] if self.shares_viewer else [self.process])
        for process in running:
            if process and process.poll() is None:
                process.kill()
                process.wait(timeout=AT_ONCE_SECONDS)

    @classmethod
    def tearDownClass(cls):
        try:
            if cls.process and cls.process.poll() is None:
                cls.process.kill()
                cls.process.wait(timeout=AT_ONCE_SECONDS)
        finally:
            cls.end_display_and_server()

    # --- the program under test ---

    @classmethod
    def start_saver_for_class(cls, *args):
        log = cls.places.logs / f"{cls.__name__}.saranth.log"
        return cls.prefix.start(cls.places.saver, *args, log_path=log, file_size_limit=cls.saver_file_size_limit)

    def start_saver(self, *args):
        process = self.start_saver_for_class(*args)
        self.started.append(process)
        return process

    def start_saver_with_command_line(self, after_name):
        """Starts saranth.scr with exactly the command line "<its Windows path>" followed by
        after_name, through the probe's "start": wine itself would put a blank behind the name.
        The process ends with the saver's exit code."""
        code, windows_path = self.prefix.run("winepath", "-w", str(self.places.saver))
        self.assertEqual(code, 0, f"winepath -w {self.places.saver}")
        log = self.places.logs / f"{type(self).__name__}.saranth.log"
        process = self.prefix.start(self.places.probe, "start", f'line="{windows_path.strip()}"{after_name}',
                                    log_path=log)
        self.started.append(process)
        return process

    @staticmethod
    def wait_for_exit(process, seconds, what):
        try:
            return process.wait(timeout=seconds)
        except subprocess.TimeoutExpired:
            raise AssertionError(f"{what}: still running after {seconds} s") from None

    @classmethod
    def start_viewer(cls):
        """Ends the class's saver if it still runs, then starts "/S" again and waits for its window."""
        if cls.process and cls.process.poll() is None:
            try:
                cls.close_viewer(cls.process, cls.viewer["hwnd"])
            except AssertionError:
                cls.process.kill()
                cls.process.wait(timeout=AT_ONCE_SECONDS)
        cls.process = cls.start_saver_for_class("/S")
        cls.viewer = cls.wait_for_viewer()

    def hold_tour_at_rest(self, name="view_at_rest", fresh=False):
        """Gets the class's running viewer into the view at rest (rotations 0, field of view 100),
        verified on the drawn surface, and returns that screenshot as (image, offset). The
        viewer is self.process and self.viewer; with fresh, or when none runs, it is started
        first (a test that prepares something for the start asks for a fresh one).

        Verified: the surface fits that view better than those a wheel step narrower or wider
        (view_fit), in two screenshots in a row that are the same pixel for pixel (once the
        tour moves the view it never holds still again). Before each screenshot NO_COMMAND_KEY
        is typed, which sets the tour's count back to 0 from the window's first moments on:
        the view stays at rest while it is verified. When the view is past its rest all the
        same (a saver that has run a while, or a loaded machine that let the tour begin before
        the keys reached the viewer) the saver is started again, at most HOLD_ATTEMPTS times;
        then the test fails.

        The view holds at rest for 249 ticks after the last key of the returned screenshot:
        a check that acts later, or waits on something of its own, keeps the tour off with
        keys (still_view's hold_key) or verifies its own picture with still_view and, when
        that answers None, calls this again."""
        for attempt in range(HOLD_ATTEMPTS):
            if fresh or attempt > 0 or self.process is None or self.process.poll() is not None:
                type(self).start_viewer()
            shot = self.still_view(name, AT_REST_FIELD_OF_VIEW, hold_key=NO_COMMAND_KEY)
            if shot:
                return shot
        self.fail(f"the view at rest did not hold still on the surface in {HOLD_ATTEMPTS} runs of the saver; "
                  f"last shares of the grid fitting each (field of view, RotationY): {self.last_view_fit}; "
                  f"see {self.places.logs / (name + '.png')}")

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
        """The window's facts from one reading, or None once it is gone."""
        found = cls.probe("window", expect_found=False, hwnd=hwnd)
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
        its top-left corner, cut off at the border, and returns that screenshot; each_miss(difference)
        runs after each look that did not match. Boxes are the probe's window facts; tolerance is a
        mean absolute difference."""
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
                return screen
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
        return _read_resource_picture(cls.places.resources / name)

    @classmethod
    def surface_shot(cls, name):
        """A screenshot of the full-screen drawing surface: (image, offset) as screenshot() gives."""
        return cls.screenshot(name, cls.gl_surface(SCREEN_WIDTH, SCREEN_HEIGHT))

    @classmethod
    def expected_view(cls, points, field_of_view=AT_REST_FIELD_OF_VIEW, rotation_y=0):
        """The colours the full-screen surface shows around the points with RotationX at 0."""
        return _expected_view(cls.places.resources / "panorama_2048.jpg", tuple(points), field_of_view,
                              rotation_y)

    @classmethod
    def view_fit(cls, image, offset, field_of_view, rotation_y=0, points=photograph_view.FIT_GRID):
        """How a screenshot of the surface fits the view with this field of view and RotationY
        (RotationX 0): (fits, shares). shares gives, for it, for the views a wheel step
        narrower and wider and for those TURN_NEIGHBOUR_DEGREES turned either way, the share of
        the points (photograph_view.FIT_GRID unless given) at which the screenshot shows that
        view's colours, keyed by (field of view, RotationY); it fits when its own share reaches
        FIT_SHARE and beats all others by FIT_MARGIN."""
        seen = photograph_view.seen_colours(image, offset, points, SCREEN_WIDTH, SCREEN_HEIGHT)
        own_view = (field_of_view, rotation_y)
        views = [own_view, (field_of_view - WHEEL_STEP_DEGREES, rotation_y),
                 (field_of_view + WHEEL_STEP_DEGREES, rotation_y), (field_of_view, rotation_y - TURN_NEIGHBOUR_DEGREES),
                 (field_of_view, rotation_y + TURN_NEIGHBOUR_DEGREES)]
        shares = {v: round(photograph_view.fitting_share(seen, cls.expected_view(points, *v)), 2) for v in views}
        own = shares[own_view]
        fits = own >= photograph_view.FIT_SHARE and all(own - shares[v] >= FIT_MARGIN for v in views
                                                         if v != own_view)
        return fits, shares

    def still_view(self, name, field_of_view, rotation_y=0, hold_key=None, points=photograph_view.FIT_GRID):
        """The drawn surface once it holds still showing the view with the given field of view and
        RotationY (view_fit, on the points): a screenshot (image, offset) the same pixel for
        pixel as the one before it. With hold_key, that key is typed before each screenshot,
        which holds the tour off.

        None as soon as the surface is seen moving otherwise: changed away from a view that
        held still or fitted, or changed in CHANGES_OF_A_MOVING_VIEW screenshots in a row;
        that is the tour at work, and the caller starts again. A view that changes to the
        expected one (the first frame, a wheel turn) is not counted as moving. The last
        shares seen are left in last_view_fit for a failure's message."""
        previous, previous_fitted, seen_still, changes = None, False, False, 0
        deadline = time.monotonic() + STILL_SECONDS
        while time.monotonic() < deadline:
            if hold_key:
                self.press_keys(hold_key)
            image, offset = self.surface_shot(name)
            fits, self.last_view_fit = self.view_fit(image, offset, field_of_view, rotation_y, points)
            if previous is not None and image.rgb == previous.rgb:
                if fits:
                    return image, offset
                seen_still, changes = True, 0
            elif previous is not None:
                changes += 1
                if not fits and (previous_fitted or seen_still or changes >= CHANGES_OF_A_MOVING_VIEW):
                    return None
            previous, previous_fitted = image, fits
        return None

    def settled_shot(self, name, unlike=None, seconds=AT_ONCE_SECONDS):
        """The first screenshot of the surface, (image, offset), that equals the one before it and
        differs from the image unlike; NO_COMMAND_KEY is typed before each, which holds the tour
        off. None when there is none within the seconds."""
        previous = None
        deadline = time.monotonic() + seconds
        while time.monotonic() < deadline:
            self.press_keys(NO_COMMAND_KEY)
            image, offset = self.surface_shot(name)
            if previous is not None and image.rgb == previous.rgb and (unlike is None or image.rgb != unlike.rgb):
                return image, offset
            previous = image
        return None

    @classmethod
    def wheel(cls, notches_toward_user):
        """Turns the mouse wheel where the pointer is: toward the user (X button 5) for a positive
        count, away (button 4) for a negative one."""
        button = "5" if notches_toward_user > 0 else "4"
        for _ in range(abs(notches_toward_user)):
            cls.xdotool("click", button)


class RunningViewerTestCase(WineTestCase):
    """One "/S" run shared by all the tests of the class, for checks that only look at it."""
    shares_viewer = True

    @classmethod
    def setUpClass(cls):
        super().setUpClass()
        try:
            cls.start_viewer()
        except BaseException:
            cls.tearDownClass()
            raise
