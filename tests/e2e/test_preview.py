"""The preview of "/P" in a host's pane that another process owns, as the system's display
settings make it: the picture goes into the pane, gives itself back on WM_CLOSE, and the
program ends once the pane is gone or the picture was taken back.

NOTE: under Wine the pixels of a window put into another process's pane cannot be read
(see DESIGN.md); the adapter tests read them in one process. Here: windows and messages.

The preview's watch ticks every 400 ms; the bounds below are generous for a loaded machine,
and the times measured are printed for the record, not asserted."""

import time
import unittest

from harness import AT_ONCE_SECONDS, START_SECONDS, WINDOW_TITLE, WM_CLOSE, WS_CAPTION, WS_POPUP, WineTestCase

PANE_WIDTH, PANE_HEIGHT = 152, 112
PICTURE_CLASS = "SaranthPictureBox"
PANE_DESTROYED_CHILDREN = 0x8001  # WM_APP + 1: the probe's pane answers how many of its children were destroyed


class PreviewTestCase(WineTestCase):
    def start_preview(self, start=None):
        """A host pane and "/P" with its handle; returns (saver, pane, picture) once the picture is in the pane.
        start, given the pane's handle, starts the saver in place of the plain "saranth.scr /P <handle>"."""
        _host, pane = self.start_host_pane(PANE_WIDTH, PANE_HEIGHT)
        saver = start(pane["hwnd"]) if start else self.start_saver("/P", str(pane["hwnd"]))
        deadline = time.monotonic() + START_SECONDS
        while not (inside := self.probe("children", hwnd=pane["hwnd"])):
            self.assertIsNone(saver.poll(), "saranth.scr /P ended before its picture reached the pane")
            self.assertLess(time.monotonic(), deadline, f"no window in the pane within {START_SECONDS} s")
            time.sleep(0.05)
        self.assertEqual(len(inside), 1, inside)
        return saver, pane, inside[0]

    def assert_ends_leaving_no_window(self, saver, what, pid, since):
        """Waits for the end of the process and prints how long it took from the monotonic time since."""
        code = self.wait_for_exit(saver, AT_ONCE_SECONDS, what)
        seconds = time.monotonic() - since
        self.assertEqual(code, 0)
        self.assertEqual(self.windows(title=WINDOW_TITLE), [])
        self.assertEqual(self.windows(pid=pid), [])
        print(f"\n  {what}: ended within {seconds:.2f} s", end=" ")


class PreviewInThePane(PreviewTestCase):
    def test_picture_is_a_child_of_the_pane_and_covers_its_client_area(self):
        saver, pane, picture = self.start_preview()
        self.assertEqual(picture["class"], PICTURE_CLASS)
        self.assertEqual(picture["parent"], pane["hwnd"])
        self.assertTrue(picture["visible"])
        self.assertEqual(picture["rect"], pane["rect"], "the picture does not lie exactly over the pane")
        self.assertEqual(picture["client"], [0, 0, PANE_WIDTH, PANE_HEIGHT])
        self.assertNotEqual(picture["pid"], pane["pid"])
        # The preview window itself stays a hidden, borderless top-level window of the title.
        own = self.windows(title=WINDOW_TITLE)
        self.assertEqual(len(own), 1, own)
        self.assertEqual(own[0]["pid"], picture["pid"])
        self.assertFalse(own[0]["visible"])
        self.assertTrue(own[0]["style"] & WS_POPUP, hex(own[0]["style"]))
        self.assertFalse(own[0]["style"] & WS_CAPTION, hex(own[0]["style"]))
        self.assertIsNone(saver.poll())

    def test_quoted_program_name_directly_followed_by_the_switch_embeds_the_preview(self):
        # "<program>"/p <pane>: the name ends at its closing quote, so the switch is "/p".
        saver, pane, picture = self.start_preview(lambda hwnd: self.start_saver_with_command_line(f"/p {hwnd}"))
        self.assertEqual(picture["class"], PICTURE_CLASS)
        self.assertEqual(picture["parent"], pane["hwnd"])
        self.assertEqual(picture["rect"], pane["rect"], "the picture does not lie exactly over the pane")
        closed = time.monotonic()
        self.probe_client.close(pane["hwnd"])
        self.assert_ends_leaving_no_window(saver, "the quoted start after the host destroyed its pane",
                                           picture["pid"], closed)

    def test_run_switch_opens_nothing_while_a_preview_runs(self):
        saver, _pane, picture = self.start_preview()
        second = self.start_saver("/S")
        self.assertEqual(self.wait_for_exit(second, AT_ONCE_SECONDS, "saranth.scr /S beside a preview"), 0)
        self.assertEqual([w for w in self.windows(title=WINDOW_TITLE) if w["visible"]], [])
        self.assertEqual([w["pid"] for w in self.windows(title=WINDOW_TITLE)], [picture["pid"]])
        self.assertIsNone(saver.poll(), "the preview ended")


class PreviewEnds(PreviewTestCase):
    def test_close_message_to_the_picture_is_answered_0_and_ends_the_preview(self):
        saver, pane, picture = self.start_preview()
        own = self.windows(title=WINDOW_TITLE)
        self.assertEqual(len(own), 1, own)
        sent = time.monotonic()
        answer = self.probe("send", hwnd=picture["hwnd"], message=WM_CLOSE)[0]
        self.assertEqual(answer, {"answered": True, "result": 0})
        # Out of the pane at once, back under the hidden preview window: read in one reading
        # of the picture, since the watch may end the program at any moment from here on.
        self.assertEqual(self.probe("children", hwnd=pane["hwnd"]), [])
        now = self.window_facts(picture["hwnd"])
        if now:  # unless the watch has ended the program already
            self.assertEqual(now["parent"], own[0]["hwnd"], "the picture is not back under the preview window")
        self.assert_ends_leaving_no_window(saver, "after WM_CLOSE to the preview picture", picture["pid"], sent)
        # Whenever the program ended: the picture was handed back, not destroyed in the pane.
        self.assertEqual(self.probe("send", hwnd=pane["hwnd"], message=PANE_DESTROYED_CHILDREN)[0],
                         {"answered": True, "result": 0}, "a window was destroyed in the pane")

    def test_destroying_the_pane_ends_the_preview(self):
        saver, pane, picture = self.start_preview()
        closed = time.monotonic()
        self.probe_client.close(pane["hwnd"])  # the pane's default handling destroys it
        self.assert_ends_leaving_no_window(saver, "after the host destroyed its pane", picture["pid"], closed)

    def test_a_handle_that_names_no_window_ends_the_preview(self):
        # 0, and a number far above the handles that Wine gives out.
        for handle in ("0", "123456789"):
            with self.subTest(handle=handle):
                saver = self.start_saver("/P", handle)
                started = time.monotonic()
                code = self.wait_for_exit(saver, AT_ONCE_SECONDS, f"saranth.scr /P {handle}")
                print(f"\n  /P {handle}: ended {time.monotonic() - started:.2f} s after its start", end=" ")
                self.assertEqual(code, 0)
                self.assertEqual(self.windows(title=WINDOW_TITLE), [])


if __name__ == "__main__":
    unittest.main()
