"""What "/S" shows: the panorama photograph on the inside of the sphere, seen from its centre at
rest, and the medium-quality notice centred on the screen for its first seconds."""

import math
import time
import unittest

from harness import SCREEN_HEIGHT, SCREEN_WIDTH, START_SECONDS, RunningViewerTestCase, WineTestCase, wait_until

FIELD_OF_VIEW_DEGREES = 100  # vertical, at rest
SAMPLE_RADIUS = 3            # screen pixels around each point, averaged
COLOUR_TOLERANCE = 10        # per channel, 0 to 255: two JPEG decoders, linear filtering, rounding
NOTICE_WIDTH, NOTICE_HEIGHT = 610, 80
NOTICE_SECONDS = 5          # the notice's time on screen
NOTICE_TOLERANCE = 5         # mean absolute difference per sample; one pixel off gives 15 or more


def texture_point(dx, dy_up, surface_height):
    """Texture coordinates (s, t) seen at (dx, dy_up) pixels from the centre of the surface at rest.

    At rest the eye looks along -z with +y up; the sphere puts longitude 0 on +x and 270
    degrees on -z, s = longitude / 360 and t = 0 at the nadir, 1 at the zenith."""
    focal = (surface_height / 2) / math.tan(math.radians(FIELD_OF_VIEW_DEGREES / 2))
    x, y, z = dx, dy_up, -focal
    longitude = math.atan2(z, x) % (2 * math.pi)
    latitude = math.asin(y / math.sqrt(x * x + y * y + z * z))
    return longitude / (2 * math.pi), latitude / math.pi + 0.5


def photograph_mean(photo, surface_width, surface_height, x, y, radius):
    """The photograph's average colour over the texels that the screen square around pixel (x, y) shows."""
    columns, rows = [], []
    for px in (x - radius, x + radius + 1):
        for py in (y - radius, y + radius + 1):
            s, t = texture_point(px - surface_width / 2, surface_height / 2 - py, surface_height)
            columns.append(s * photo.width)
            rows.append((1 - t) * photo.height)  # the photograph's top row is t = 1
    return photo.mean(math.floor(min(columns)), math.floor(min(rows)),
                      math.ceil(max(columns)) - 1, math.ceil(max(rows)) - 1)


def assert_surface_shows_photograph(case, name, points):
    """Waits (bounded) until the drawing surface of the viewer at rest shows the photograph at each
    (dx, dy_up) from its centre; case is the running WineTestCase."""
    width, height = SCREEN_WIDTH, SCREEN_HEIGHT  # the surface covers the screen at rest
    surface = case.gl_surface(width, height)
    photo = case.resource_picture("panorama_2048.jpg")
    expected = {p: photograph_mean(photo, width, height, width // 2 + p[0], height // 2 - p[1],
                                   SAMPLE_RADIUS) for p in points}
    deadline = time.monotonic() + START_SECONDS
    while True:
        image, (ox, oy) = case.screenshot(name, surface)
        seen = {}
        for (dx, dy_up) in points:
            x, y = width // 2 + dx - ox, height // 2 - dy_up - oy
            seen[(dx, dy_up)] = image.mean(x - SAMPLE_RADIUS, y - SAMPLE_RADIUS, x + SAMPLE_RADIUS,
                                           y + SAMPLE_RADIUS)
        off = {p: (tuple(round(c) for c in seen[p]), tuple(round(c) for c in expected[p])) for p in points
               if max(abs(a - b) for a, b in zip(seen[p], expected[p])) > COLOUR_TOLERANCE}
        if not off:
            return
        if time.monotonic() >= deadline:
            case.fail(f"surface colours (seen, photograph) at (dx, dy up) differ: {off}; "
                      f"see {case.places.logs / (name + '.png')}")
        time.sleep(0.2)


class PanoramaAtRest(RunningViewerTestCase):
    def assert_surface_shows_photograph(self, name, points):
        assert_surface_shows_photograph(self, name, points)

    def test_centre_shows_the_photograph_three_quarters_across_on_the_horizon(self):
        self.assert_surface_shows_photograph("panorama_centre", [(0, 0)])

    def test_photograph_upright_and_unmirrored(self):
        # Right of the centre lies more of s, above it more of t, as in the photograph itself.
        self.assert_surface_shows_photograph("panorama_around_centre",
                                             [(250, 0), (-250, 0), (0, 200), (0, -200), (-300, -250)])


class MediumNotice(WineTestCase):
    def test_medium_notice_centred_while_it_shows(self):
        notice = self.resource_picture("notice_medium.jpg")
        process = self.start_saver("/S")
        viewer = self.wait_for_viewer()
        boxes = [w for w in self.probe("children", hwnd=viewer["hwnd"]) if w["visible"]
                 and (w["rect"][2] - w["rect"][0], w["rect"][3] - w["rect"][1]) == (NOTICE_WIDTH, NOTICE_HEIGHT)]
        self.assertEqual(len(boxes), 1, f"visible {NOTICE_WIDTH}x{NOTICE_HEIGHT} boxes: {boxes}")
        box = boxes[0]
        left, top = (SCREEN_WIDTH - NOTICE_WIDTH) // 2, (SCREEN_HEIGHT - NOTICE_HEIGHT) // 2
        self.assertEqual(box["rect"], [left, top, left + NOTICE_WIDTH, top + NOTICE_HEIGHT])

        def still_shown(difference):
            shown = [w for w in self.probe("children", hwnd=viewer["hwnd"]) if w["hwnd"] == box["hwnd"]]
            self.assertTrue(shown and shown[0]["visible"], f"the notice was hidden before the screen showed it "
                            f"(last mean difference {difference:.1f}); see {self.places.logs / 'notice_root.png'}")

        # The notice hides itself after 5 s: look until the screen shows it or it is gone.
        self.assert_box_shows_picture("notice_root", box, notice, NOTICE_TOLERANCE, still_shown)
        self.close_viewer(process, viewer["hwnd"])

    def test_notices_hide_about_five_seconds_after_the_start(self):
        process = self.start_saver("/S")
        viewer = self.wait_for_viewer()
        started = time.monotonic()

        def visible_notices():
            return [w for w in self.probe("children", hwnd=viewer["hwnd"]) if w["visible"] and
                    (w["rect"][2] - w["rect"][0], w["rect"][3] - w["rect"][1]) == (NOTICE_WIDTH, NOTICE_HEIGHT)]

        self.assertEqual(len(visible_notices()), 1)
        # The window shows a moment after the notice's time begins (at the window's load).
        hidden_after = wait_until(lambda: not visible_notices() and time.monotonic() - started,
                                  NOTICE_SECONDS + 10, "both notices hidden")
        self.assertGreater(hidden_after, NOTICE_SECONDS - 2, "the notice hid too early")
        self.assertIsNone(process.poll(), "the viewer ended with its notice")
        self.close_viewer(process, viewer["hwnd"])


if __name__ == "__main__":
    unittest.main()
