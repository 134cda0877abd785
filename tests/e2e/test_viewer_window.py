"""The viewer window of "/S" as other processes see it: place, styles, topmost band, cursor,
task bar, single instance, and its end on a close request."""

import unittest

from harness import (AT_ONCE_SECONDS, START_SECONDS, WINDOW_TITLE, WS_BORDER, WS_CAPTION, WS_DLGFRAME,
                     WS_EX_CLIENTEDGE, WS_EX_DLGMODALFRAME, WS_EX_STATICEDGE, WS_EX_TOPMOST, WS_EX_WINDOWEDGE,
                     WS_POPUP, WS_THICKFRAME, RunningViewerTestCase, WineTestCase, has_task_bar_button, wait_until)


class RunningViewer(RunningViewerTestCase):
    def test_one_window_bears_the_title(self):
        self.assertEqual([w["hwnd"] for w in self.windows(title=WINDOW_TITLE)], [self.viewer["hwnd"]])

    def test_borderless_at_the_origin_with_the_screens_size(self):
        screen = self.probe("screen")[0]
        viewer = self.window_facts(self.viewer["hwnd"])
        self.assertEqual(viewer["rect"], [0, 0, screen["width"], screen["height"]])
        self.assertEqual(viewer["client"], [0, 0, screen["width"], screen["height"]], "the window has a frame")
        self.assertTrue(viewer["style"] & WS_POPUP, hex(viewer["style"]))
        for name, bit in [("WS_CAPTION", WS_CAPTION), ("WS_BORDER", WS_BORDER), ("WS_DLGFRAME", WS_DLGFRAME),
                          ("WS_THICKFRAME", WS_THICKFRAME)]:
            self.assertFalse(viewer["style"] & bit, f"{name} in style {viewer['style']:#x}")
        for name, bit in [("WS_EX_DLGMODALFRAME", WS_EX_DLGMODALFRAME), ("WS_EX_WINDOWEDGE", WS_EX_WINDOWEDGE),
                          ("WS_EX_CLIENTEDGE", WS_EX_CLIENTEDGE), ("WS_EX_STATICEDGE", WS_EX_STATICEDGE)]:
            self.assertFalse(viewer["exstyle"] & bit, f"{name} in extended style {viewer['exstyle']:#x}")
        self.assertEqual(viewer["parent"], 0)

    def test_topmost_above_the_other_visible_windows(self):
        # The window goes topmost on its activation, which may come just after it shows.
        viewer = wait_until(lambda: (w := self.window_facts(self.viewer["hwnd"])) and
                            w["exstyle"] & WS_EX_TOPMOST and w, START_SECONDS, "WS_EX_TOPMOST on the viewer")
        in_z_order = [w for w in self.windows() if w["visible"]]
        above = in_z_order[:[w["hwnd"] for w in in_z_order].index(viewer["hwnd"])]
        self.assertEqual([w for w in above if not w["exstyle"] & WS_EX_TOPMOST], [],
                         "non-topmost windows lie above the viewer")

    def test_cursor_hidden(self):
        self.assertFalse(self.probe("cursor")[0]["showing"])

    def test_no_window_of_the_process_in_the_task_bar(self):
        own = self.windows(pid=self.viewer["pid"])
        self.assertIn(self.viewer["hwnd"], [w["hwnd"] for w in own])
        self.assertEqual([w for w in own if has_task_bar_button(w)], [])

    def test_second_start_opens_nothing_and_ends(self):
        second = self.start_saver("/S")
        self.assertEqual(self.wait_for_exit(second, AT_ONCE_SECONDS, "a second saranth.scr /S"), 0)
        self.assertEqual([w["hwnd"] for w in self.windows(title=WINDOW_TITLE)], [self.viewer["hwnd"]])
        self.assertIsNone(self.process.poll(), "the first viewer ended")


class ViewerClose(WineTestCase):
    def test_close_request_ends_the_process(self):
        process = self.start_saver("/S")
        viewer = self.wait_for_viewer()
        self.assertEqual(self.close_viewer(process, viewer["hwnd"]), 0)
        self.assertEqual(self.windows(title=WINDOW_TITLE), [])


if __name__ == "__main__":
    unittest.main()
