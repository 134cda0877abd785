"""The living viewer of "/S": the scripted tour moves the view by itself after its rest, the
wheel zooms, the focus stays on the drawing surface, another program taking the foreground
ends the saver at once, and a close request ends it while the tour runs."""

import time
import unittest

from harness import (AT_ONCE_SECONDS, AT_REST_FIELD_OF_VIEW, HOLD_ATTEMPTS, SCREEN_HEIGHT, SCREEN_WIDTH,
                     START_SECONDS, WHEEL_STEP_DEGREES, WINDOW_TITLE, RunningViewerTestCase, wait_until)

MOVING_SECONDS = 4  # well past the zoom phase (about 50 ticks) into the turns
NOTICE_SECONDS = 5


class TourAndWheel(RunningViewerTestCase):
    def changed_shot(self, name, before):
        """The first screenshot of the surface that differs from before, within AT_ONCE_SECONDS."""
        return wait_until(lambda: (shot := self.surface_shot(name)) and shot[0].rgb != before.rgb and shot,
                          AT_ONCE_SECONDS, "the drawn surface to change")

    def test_the_tour_moves_the_view_by_itself_after_its_rest_and_keeps_moving(self):
        rest, _ = self.hold_tour_at_rest("tour_rest")
        previous, _ = self.changed_shot("tour_moving", rest)
        began = time.monotonic()
        shots = 1
        while time.monotonic() - began < MOVING_SECONDS:
            previous, _ = self.changed_shot("tour_moving", previous)
            shots += 1
        self.assertGreater(shots, 2)
        self.assertIsNone(self.process.poll(), "the saver ended while the tour ran")

    def test_wheel_toward_the_user_widens_the_view_and_away_narrows_it(self):
        # Over the surface, and there before the saver starts: a pointer that moves over the
        # viewer would be mouse input.
        self.move_pointer(SCREEN_WIDTH // 2, SCREEN_HEIGHT // 2)
        # The wheel does not hold the tour: each try must see its views within one rest.
        for _ in range(HOLD_ATTEMPTS):
            self.hold_tour_at_rest("wheel_rest")
            self.wheel(1)
            if not self.still_view("wheel_toward_user", AT_REST_FIELD_OF_VIEW + WHEEL_STEP_DEGREES):
                continue
            self.wheel(-2)
            if self.still_view("wheel_away_from_user", AT_REST_FIELD_OF_VIEW - WHEEL_STEP_DEGREES):
                return
        self.fail(f"the surface did not hold still at the wheel's field of view in {HOLD_ATTEMPTS} runs; "
                  f"last shares of the grid fitting each (field of view, RotationY): {self.last_view_fit}; "
                  f"see {self.places.logs}")

    def test_picture1_keeps_the_focus_after_activation_and_after_the_notice_hides(self):
        self.start_viewer()
        viewer = self.viewer["hwnd"]
        surfaces = [w["hwnd"] for w in self.probe("children", hwnd=viewer) if w["visible"] and
                    w["class"] == "SaranthPictureBox" and w["rect"] == [0, 0, SCREEN_WIDTH, SCREEN_HEIGHT]]
        self.assertEqual(len(surfaces), 1, "Picture1, the full-screen picture box")
        # The activation, and the focus that it gives, may come a moment after the window shows.
        wait_until(lambda: (f := self.probe("focus", hwnd=viewer)[0])["active"] == viewer
                   and f["focus"] == surfaces[0], START_SECONDS, "the viewer's activation with Picture1 focused")

        def notices_shown():
            return [w for w in self.probe("children", hwnd=viewer) if w["visible"] and
                    (w["rect"][2] - w["rect"][0], w["rect"][3] - w["rect"][1]) == (610, 80)]
        wait_until(lambda: not notices_shown(), NOTICE_SECONDS + START_SECONDS, "the notice to hide")
        focus = self.probe("focus", hwnd=viewer)[0]
        self.assertEqual((focus["active"], focus["focus"]), (viewer, surfaces[0]), "after the notice hid")


class LeavingTheSaver(RunningViewerTestCase):
    def setUp(self):
        super().setUp()
        if self.process.poll() is not None:
            self.start_viewer()

    def wait_for_the_tour(self):
        """Returns once the view has moved by itself: the tour's ticks run."""
        first, _ = self.surface_shot("leaving_tour")
        wait_until(lambda: self.surface_shot("leaving_tour")[0].rgb != first.rgb, START_SECONDS,
                   "the tour to move the view")

    def test_another_program_taking_the_foreground_ends_the_saver_at_once(self):
        viewer = self.viewer["hwnd"]
        wait_until(lambda: self.probe("focus", hwnd=viewer)[0]["active"] == viewer, START_SECONDS,
                   "the viewer's activation")
        self.wait_for_the_tour()  # the window watch was armed by a tick that found the viewer active
        self.assertEqual(self.probe("focus", hwnd=viewer)[0]["active"], viewer, "the viewer lost its activation")

        taken = self.probe("take-foreground", hwnd=viewer, timeout_ms=AT_ONCE_SECONDS * 1000)[0]

        self.assertTrue(taken["foreground"], "the probe's window did not take the foreground")
        self.wait_for_exit(self.process, AT_ONCE_SECONDS, "saranth.scr after another program took the foreground")
        self.assertTrue(taken["gone"])
        self.assertEqual(self.windows(title=WINDOW_TITLE), [])

    def test_close_request_while_the_tour_runs_ends_the_saver_with_code_0(self):
        self.wait_for_the_tour()
        self.assertEqual(self.close_viewer(self.process, self.viewer["hwnd"]), 0)
        self.assertEqual(self.windows(title=WINDOW_TITLE), [])


if __name__ == "__main__":
    unittest.main()
