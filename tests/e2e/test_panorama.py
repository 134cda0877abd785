"""What "/S" shows: the panorama photograph on the inside of the sphere, seen from its centre at
rest, and the medium-quality notice centred on the screen for its first seconds."""

import time
import unittest

import photograph_view
from harness import SCREEN_HEIGHT, SCREEN_WIDTH, START_SECONDS, RunningViewerTestCase, WineTestCase, wait_until

NOTICE_WIDTH, NOTICE_HEIGHT = 610, 80
NOTICE_SECONDS = 5          # the notice's time on screen
TIMER_EARLY_SECONDS = 0.1    # by which a timer's event may come before its time
NOTICE_TOLERANCE = 5         # mean absolute difference per sample; one pixel off gives 15 or more


def assert_view_at_rest_shows_photograph(case, name, points, fresh=False):
    """The drawing surface, caught within the tour's rest (WineTestCase.hold_tour_at_rest, with a
    saver of its own when fresh), shows the photograph at each (dx, dy_up) from its centre."""
    image, offset = case.hold_tour_at_rest(name, fresh)
    expected = case.expected_view(points)
    seen = photograph_view.seen_colours(image, offset, points, SCREEN_WIDTH, SCREEN_HEIGHT)
    off = photograph_view.colours_off(seen, expected)
    case.assertEqual(off, {}, f"surface colours (seen, photograph) at (dx, dy up) differ; "
                              f"see {case.places.logs / (name + '.png')}")


class PanoramaAtRest(RunningViewerTestCase):
    def assert_view_at_rest_shows_photograph(self, name, points):
        assert_view_at_rest_shows_photograph(self, name, points)

    def test_centre_shows_the_photograph_three_quarters_across_on_the_horizon(self):
        self.assert_view_at_rest_shows_photograph("panorama_centre", [(0, 0)])

    def test_photograph_upright_and_unmirrored(self):
        # Right of the centre lies more of s, above it more of t, as in the photograph itself.
        self.assert_view_at_rest_shows_photograph("panorama_around_centre",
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
            shown = self.window_facts(box["hwnd"])
            self.assertTrue(shown and shown["visible"], f"the notice was hidden before the screen showed it "
                            f"(last mean difference {difference:.1f}); see {self.places.logs / 'notice_root.png'}")

        # The notice hides itself after 5 s: look until the screen shows it or it is gone.
        self.assert_box_shows_picture("notice_root", box, notice, NOTICE_TOLERANCE, still_shown)
        self.close_viewer(process, viewer["hwnd"])

    def test_notices_hide_about_five_seconds_after_the_start(self):
        # The notice's time begins at the window's load, after the start and before the window
        # shows, however long the start takes.
        started = time.monotonic()
        process = self.start_saver("/S")
        viewer = self.wait_for_viewer()

        def visible_notices():
            return [w for w in self.probe("children", hwnd=viewer["hwnd"]) if w["visible"] and
                    (w["rect"][2] - w["rect"][0], w["rect"][3] - w["rect"][1]) == (NOTICE_WIDTH, NOTICE_HEIGHT)]

        self.assertEqual(len(visible_notices()), 1)
        hidden_after = wait_until(lambda: not visible_notices() and time.monotonic() - started,
                                  START_SECONDS + NOTICE_SECONDS, "both notices hidden")
        self.assertGreater(hidden_after, NOTICE_SECONDS - TIMER_EARLY_SECONDS, "the notice hid too early")
        self.assertIsNone(process.poll(), "the viewer ended with its notice")
        self.close_viewer(process, viewer["hwnd"])


if __name__ == "__main__":
    unittest.main()
