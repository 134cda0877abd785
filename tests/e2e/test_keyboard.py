"""The keyboard of the running saver, typed into it as a user would: the key chart shown with
F1 and Escape, hidden with F9, and the saver ended with Escape on the chart, F10 with or
without modifiers, and Alt+F4."""

import time
import unittest

from harness import (AT_ONCE_SECONDS, SCREEN_HEIGHT, SCREEN_WIDTH, START_SECONDS, WINDOW_TITLE, WineTestCase,
                     wait_until)

CHART_WIDTH, CHART_HEIGHT = 650, 290  # the box; the picture in it is 650 x 286
CHART_TOLERANCE = 5                   # mean absolute difference per sample; one pixel off gives far more
KEY_SECONDS = 3                       # for one key's effect to show, before the key is typed again


class KeyboardTestCase(WineTestCase):
    def start_viewer(self):
        process = self.start_saver("/S")
        return process, self.wait_for_viewer()

    def key_chart(self, viewer):
        """The key chart box: the viewer's own child that is not the full-screen drawing surface."""
        boxes = [w for w in self.probe("children", hwnd=viewer["hwnd"])
                 if w["parent"] == viewer["hwnd"] and w["rect"] != [0, 0, SCREEN_WIDTH, SCREEN_HEIGHT]]
        self.assertEqual(len(boxes), 1, f"boxes beside the drawing surface: {boxes}")
        return boxes[0]

    def wait_for_chart(self, viewer, visible):
        return wait_until(lambda: (box := self.key_chart(viewer))["visible"] == visible and box,
                          KEY_SECONDS, f"the key chart {'shown' if visible else 'hidden'}")

    def show_chart_with_f1(self, viewer):
        """Types F1 until the chart shows: F1 on a shown chart only places it again, so typing it
        again is safe while the viewer is still on its way to the keyboard focus."""
        deadline = time.monotonic() + START_SECONDS
        while True:
            self.press_keys("F1")
            try:
                return self.wait_for_chart(viewer, True)
            except Exception:
                if time.monotonic() >= deadline:
                    raise

    def assert_ends_with_code_0(self, process, what):
        self.assertEqual(self.wait_for_exit(process, AT_ONCE_SECONDS, f"saranth.scr after {what}"), 0)
        self.assertEqual(self.windows(title=WINDOW_TITLE), [])


class KeyChart(KeyboardTestCase):
    def test_f1_shows_the_chart_centred_and_f9_hides_it(self):
        process, viewer = self.start_viewer()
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
        process, viewer = self.start_viewer()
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
                process, viewer = self.start_viewer()
                self.show_chart_with_f1(viewer)
                self.press_keys("F9")
                self.wait_for_chart(viewer, False)
                self.press_keys(keys)
                self.assert_ends_with_code_0(process, keys)


if __name__ == "__main__":
    unittest.main()
