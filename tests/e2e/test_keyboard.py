"""The keyboard of the running saver, typed into it as a user would: the key chart shown with
F1 and Escape, hidden with F9, the saver ended with Escape on the chart, F10 with or without
modifiers, and Alt+F4; the view turned by the arrows and tinted by a lighting preset, and the
tour held off by any key."""

import time
import unittest

import photograph_view
from harness import (AT_ONCE_SECONDS, AT_REST_FIELD_OF_VIEW, NO_COMMAND_KEY, SCREEN_HEIGHT, SCREEN_WIDTH,
                     START_SECONDS, WINDOW_TITLE, WineTestCase, wait_until)

CHART_WIDTH, CHART_HEIGHT = 650, 290  # the box; the picture in it is 650 x 286
CHART_TOLERANCE = 5                   # mean absolute difference per sample; one pixel off gives far more
KEY_SECONDS = 3                       # for F1's effect to show, before it is typed again
# Longer than the tour's rest of 249 ticks (about 2.5 s under Wine) with room to spare.
HOLD_SECONDS = 8
# The red light saturates the red of the lit colour and leaves green and blue only the
# scene's faint white ambient light (0.2 x 0.2 of the texel): at most about 10 of 255.
RED_LIGHT_GREEN_BLUE_MOST = 10 + photograph_view.COLOUR_TOLERANCE
OTHER_COLOURS_LEAST = 40              # by which an at-rest sample's green or blue beats its red


class KeyboardTestCase(WineTestCase):
    def start_own_viewer(self):
        process = self.start_saver("/S")
        return process, self.wait_for_viewer()

    def key_chart(self, viewer):
        """The key chart box: the viewer's own child that is not the full-screen drawing surface."""
        boxes = [w for w in self.probe("children", hwnd=viewer["hwnd"])
                 if w["parent"] == viewer["hwnd"] and w["rect"] != [0, 0, SCREEN_WIDTH, SCREEN_HEIGHT]]
        self.assertEqual(len(boxes), 1, f"boxes beside the drawing surface: {boxes}")
        return boxes[0]

    def wait_for_chart(self, viewer, visible, seconds=AT_ONCE_SECONDS):
        return wait_until(lambda: (box := self.key_chart(viewer))["visible"] == visible and box,
                          seconds, f"the key chart {'shown' if visible else 'hidden'}")

    def show_chart_with_f1(self, viewer):
        """Types F1 until the chart shows: F1 on a shown chart only places it again, so typing it
        again is safe while the viewer is still on its way to the keyboard focus."""
        deadline = time.monotonic() + START_SECONDS
        while True:
            self.press_keys("F1")
            try:
                return self.wait_for_chart(viewer, True, KEY_SECONDS)
            except Exception:
                if time.monotonic() >= deadline:
                    raise

    def assert_ends_with_code_0(self, process, what):
        self.assertEqual(self.wait_for_exit(process, AT_ONCE_SECONDS, f"saranth.scr after {what}"), 0)
        self.assertEqual(self.windows(title=WINDOW_TITLE), [])


class KeyChart(KeyboardTestCase):
    def test_f1_shows_the_chart_centred_and_f9_hides_it(self):
        process, viewer = self.start_own_viewer()
        box = self.show_chart_with_f1(viewer)
        left, top = (SCREEN_WIDTH - CHART_WIDTH) // 2, (SCREEN_HEIGHT - CHART_HEIGHT) // 2
        self.assertEqual(box["rect"], [left, top, left + CHART_WIDTH, top + CHART_HEIGHT])

        self.assert_box_shows_picture("key_chart_root", box, self.resource_picture("key_chart.jpg"),
                                      CHART_TOLERANCE)

        self.press_keys("F9")
        self.wait_for_chart(viewer, False)
        self.assertIsNone(process.poll(), "F9 ended the saver")
        self.close_viewer(process, viewer["hwnd"])


class EndingKeys(KeyboardTestCase):
    def test_escape_shows_the_chart_and_a_second_escape_ends_the_saver(self):
        process, viewer = self.start_own_viewer()
        self.show_chart_with_f1(viewer)  # the keys reach the viewer
        self.press_keys("F9")
        self.wait_for_chart(viewer, False)
        self.press_keys("Escape")
        self.wait_for_chart(viewer, True)
        self.assertIsNone(process.poll(), "the first Escape ended the saver")
        self.press_keys("Escape")
        self.assert_ends_with_code_0(process, "Escape on the key chart")

    def test_f10_with_any_modifier_and_alt_f4_end_the_saver(self):
        # Alt+F4 runs the F4 preset and then the system's close, which unloads the window.
        for keys in ("F10", "shift+F10", "ctrl+F10", "alt+F10", "alt+F4"):
            with self.subTest(keys=keys):
                process, viewer = self.start_own_viewer()
                self.show_chart_with_f1(viewer)
                self.press_keys("F9")
                self.wait_for_chart(viewer, False)
                self.press_keys(keys)
                self.assert_ends_with_code_0(process, keys)


class KeysOnTheView(KeyboardTestCase):
    def view_at_rest_taking_keys(self, name):
        """A fresh viewer whose keys are seen to arrive (the chart shown with F1, hidden with F9),
        showing the view at rest: its screenshot (image, offset), the tour held off by keys."""
        self.hold_tour_at_rest(name, fresh=True)
        self.show_chart_with_f1(self.viewer)
        self.press_keys("F9")
        self.wait_for_chart(self.viewer, False)
        shot = self.still_view(name, AT_REST_FIELD_OF_VIEW, hold_key=NO_COMMAND_KEY)
        self.assertTrue(shot, f"the view at rest after the chart hid; shares {self.last_view_fit}; "
                              f"see {self.places.logs / (name + '.png')}")
        return shot

    def test_right_pressed_90_times_brings_the_seam_to_the_centre(self):
        self.view_at_rest_taking_keys("right_90_rest")
        self.press_keys(*["Right"] * 90)
        name = "right_90"
        shot = self.still_view(name, AT_REST_FIELD_OF_VIEW, rotation_y=90, hold_key=NO_COMMAND_KEY)
        self.assertTrue(shot, f"the view turned by 90 degrees did not hold still on the surface; shares of the grid "
                              f"fitting each (field of view, RotationY): {self.last_view_fit}; "
                              f"see {self.places.logs / (name + '.png')}")
        # Either side of the centre lies one edge of the photograph: its right edge on the left.
        beside_the_seam = [(-16, 0), (16, 0), (-16, 150), (16, 150), (-16, -150), (16, -150)]
        expected = self.expected_view(beside_the_seam, AT_REST_FIELD_OF_VIEW, 90)
        seen = photograph_view.seen_colours(*shot, beside_the_seam, SCREEN_WIDTH, SCREEN_HEIGHT)
        self.assertEqual(photograph_view.colours_off(seen, expected), {},
                         f"(seen, photograph) beside the seam; see {self.places.logs / (name + '.png')}")

    def test_f5_tints_the_surface_red(self):
        rest, offset = self.view_at_rest_taking_keys("f5_rest")
        self.press_keys("F5")
        shot = self.settled_shot("f5_red", unlike=rest)
        self.assertTrue(shot, f"the surface did not change after F5; see {self.places.logs / 'f5_red.png'}")
        red, _ = shot
        grid = photograph_view.FIT_GRID
        before = photograph_view.seen_colours(rest, offset, grid, SCREEN_WIDTH, SCREEN_HEIGHT)
        after = photograph_view.seen_colours(red, offset, grid, SCREEN_WIDTH, SCREEN_HEIGHT)
        other_colours = [p for p in grid if max(before[p][1:]) - before[p][0] >= OTHER_COLOURS_LEAST]
        self.assertGreater(len(other_colours), len(grid) // 10, "too few samples where green or blue leads")
        not_red = {p: (tuple(round(c) for c in before[p]), tuple(round(c) for c in after[p])) for p in grid
                   if abs(after[p][0] - before[p][0]) > photograph_view.COLOUR_TOLERANCE
                   or max(after[p][1:]) > RED_LIGHT_GREEN_BLUE_MOST}
        self.assertEqual(not_red, {}, f"(at rest, after F5) where the red light does not keep the red alone; "
                                      f"see {self.places.logs / 'f5_red.png'}")

    def test_a_key_without_a_command_typed_again_and_again_holds_the_tour_off(self):
        rest, _ = self.view_at_rest_taking_keys("key_hold_rest")
        began = time.monotonic()
        while time.monotonic() - began < HOLD_SECONDS:
            self.press_keys(NO_COMMAND_KEY)
            shot, _ = self.surface_shot("key_hold")
            self.assertTrue(shot.rgb == rest.rgb, f"the view moved {time.monotonic() - began:.1f} s into the keys; "
                                                 f"see {self.places.logs / 'key_hold.png'}")
        # The tour itself runs: without the keys it takes the view over after its rest.
        wait_until(lambda: self.surface_shot("key_hold_released")[0].rgb != rest.rgb, START_SECONDS,
                   "the tour to move the view once the keys stopped")


if __name__ == "__main__":
    unittest.main()
