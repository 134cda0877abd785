"""The settings window of "/C": a fixed window in the middle of the screen that shows the key
chart in a box with a one-pixel border, cut off at the box's inner edge; closing it ends the
program."""

import unittest

from harness import (AT_ONCE_SECONDS, SCREEN_HEIGHT, SCREEN_WIDTH, WINDOW_TITLE, WS_CAPTION, WS_MAXIMIZEBOX,
                     WS_MINIMIZEBOX, WS_SYSMENU, WS_THICKFRAME, WineTestCase)

CHART_TOLERANCE = 5  # mean absolute difference per sample; one pixel off gives far more
CHART_WIDTH, CHART_HEIGHT = 650, 286
WHITE = (255, 255, 255)  # the window's background, and the system's window colour in Wine's default scheme


class SettingsWindowTestCase(WineTestCase):
    # The client area and the key chart's box at this screen's twips per pixel.
    CLIENT = None
    BOX = None

    def open_settings(self):
        process = self.start_saver("/C")
        window = self.wait_for_viewer()
        boxes = self.probe("children", hwnd=window["hwnd"])
        self.assertEqual(len(boxes), 1, boxes)
        return process, window, boxes[0]

    def assert_fixed_and_centred(self, window, box):
        self.assertEqual(window["title"], WINDOW_TITLE)
        self.assertEqual(window["client"], [0, 0, *self.CLIENT])
        style = window["style"]
        self.assertEqual(style & (WS_CAPTION | WS_SYSMENU), WS_CAPTION | WS_SYSMENU, hex(style))
        for name, bit in [("WS_THICKFRAME", WS_THICKFRAME), ("WS_MINIMIZEBOX", WS_MINIMIZEBOX),
                          ("WS_MAXIMIZEBOX", WS_MAXIMIZEBOX)]:
            self.assertFalse(style & bit, f"{name} in style {style:#x}")
        self.assertEqual(window["owner"], 0)
        left, top, right, bottom = window["rect"]
        self.assertEqual((left, top), ((SCREEN_WIDTH - (right - left)) // 2, (SCREEN_HEIGHT - (bottom - top)) // 2),
                         "not in the centre of the screen")
        # The box at the client area's top-left corner, with the client area's right edge 1 pixel beyond it.
        box_left, box_top, box_right, box_bottom = box["rect"]
        self.assertEqual((box_right - box_left, box_bottom - box_top), self.BOX)
        self.assertEqual(box["client"], [0, 0, self.BOX[0] - 2, self.BOX[1] - 2], "the border is not one pixel")

    def assert_chart_shown(self, name, box):
        """The chart's top-left corner inside the box's border, cut off there, once the window is
        painted, and the white strip right of the box."""
        chart = self.resource_picture("key_chart.jpg")
        screen = self.assert_box_shows_picture(name, box, chart, CHART_TOLERANCE)
        columns, rows = min(box["client"][2], chart.width), min(box["client"][3], chart.height)
        box_left, box_top, box_right, box_bottom = box["rect"]
        shifted = screen.crop(box_left + 2, box_top + 2, columns - 1, rows - 1)
        self.assertGreater(shifted.mean_difference(chart.crop(0, 0, columns - 1, rows - 1)), CHART_TOLERANCE,
                           "the comparison cannot tell a chart one pixel off")
        self.assertEqual(screen.mean(box_right, box_top, box_right, box_bottom - 1), WHITE,
                         "no white strip right of the box")
        return screen, chart

    def close_settings(self, process, window):
        self.probe_client.close(window["hwnd"])
        self.assertEqual(self.wait_for_exit(process, AT_ONCE_SECONDS, "saranth.scr /C after WM_CLOSE"), 0)
        self.assertEqual(self.windows(title=WINDOW_TITLE), [])


class SettingsWindow(SettingsWindowTestCase):
    CLIENT = (650, 241)  # 9750 x 3615 twips at 15 twips per pixel
    BOX = (649, 241)

    def test_fixed_centred_window_shows_the_top_left_of_the_chart_and_ends_on_close(self):
        process, window, box = self.open_settings()
        self.assert_fixed_and_centred(window, box)
        # 647 x 239 inner pixels: the chart's last 3 columns and its rows from 239 on are cut off.
        self.assert_chart_shown("settings_root", box)
        self.close_settings(process, window)

    def test_run_switch_opens_nothing_while_the_settings_window_is_open(self):
        process, window, _ = self.open_settings()
        second = self.start_saver("/S")
        self.assertEqual(self.wait_for_exit(second, AT_ONCE_SECONDS, "saranth.scr /S beside the settings"), 0)
        self.assertEqual([w["hwnd"] for w in self.windows(title=WINDOW_TITLE)], [window["hwnd"]])
        self.close_settings(process, window)


class SettingsWindowAt120DotsPerInch(SettingsWindowTestCase):
    dots_per_inch = 120  # 12 twips per pixel
    CLIENT = (812, 301)  # 812.5 and 301.25 pixels, rounded half to even
    BOX = (811, 301)

    def test_whole_chart_shown_with_the_window_colour_around_it(self):
        process, window, box = self.open_settings()
        self.assert_fixed_and_centred(window, box)
        screen, _ = self.assert_chart_shown("settings_root_120dpi", box)
        box_left, box_top, box_right, box_bottom = box["rect"]
        inner_right, inner_bottom = box_right - 2, box_bottom - 2
        self.assertEqual(screen.mean(box_left + 1 + CHART_WIDTH, box_top + 1, inner_right, inner_bottom), WHITE,
                         "right of the chart is not the window colour")
        self.assertEqual(screen.mean(box_left + 1, box_top + 1 + CHART_HEIGHT, inner_right, inner_bottom), WHITE,
                         "below the chart is not the window colour")
        self.close_settings(process, window)


if __name__ == "__main__":
    unittest.main()
