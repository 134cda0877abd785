"""What each command-line switch opens, seen from outside the process."""

import shutil
import time
import unittest

from harness import APPLICATION_TITLE, AT_ONCE_SECONDS, START_SECONDS, WINDOW_TITLE, WM_NULL, WineTestCase, wait_until
from wine_display import WinePrefix


class SwitchesThatRunTheViewer(WineTestCase):
    # An empty switch counts as "/S"; only the first two characters count, in either case.
    CASES = [(), ("/s",), ("/S:123",), ("/S",)]

    def test_viewer_opens_and_closes(self):
        for args in self.CASES:
            with self.subTest(args=args):
                process = self.start_saver(*args)
                viewer = self.wait_for_viewer()
                self.assertEqual(viewer["title"], WINDOW_TITLE)
                self.assertEqual(self.close_viewer(process, viewer["hwnd"]), 0)


class SimultaneousStarts(WineTestCase):
    PAIRS = 10

    def test_two_starts_in_the_same_instant_leave_exactly_one_viewer(self):
        for pair in range(self.PAIRS):
            with self.subTest(pair=pair):
                processes = [self.start_saver("/S"), self.start_saver("/S")]
                viewer = self.wait_for_viewer()
                # The other start opens nothing and ends; the viewer stays.
                wait_until(lambda: sum(p.poll() is None for p in processes) == 1, AT_ONCE_SECONDS,
                           "one of the two starts to end")
                self.assertEqual(len(self.windows(title=WINDOW_TITLE)), 1)
                running = [p for p in processes if p.poll() is None][0]
                self.assertEqual([p.returncode for p in processes if p is not running], [0])
                self.assertEqual(self.close_viewer(running, viewer["hwnd"]), 0)
                wait_until(lambda: not self.windows(title=WINDOW_TITLE), AT_ONCE_SECONDS, "no viewer window left")


class SwitchesThatOpenNothing(WineTestCase):
    # "/A" calls the system's password change (Wine's returns at once) and ends.
    CASES = [("-S",), ("x",), ("/Q",), ("/A", "1234")]

    def test_process_ends_at_once_without_a_window(self):
        for args in self.CASES:
            with self.subTest(args=args):
                process = self.start_saver(*args)
                deadline = time.monotonic() + AT_ONCE_SECONDS
                while process.poll() is None and time.monotonic() < deadline:
                    self.assertEqual(self.windows(title=WINDOW_TITLE), [], "a viewer window opened")
                self.assertEqual(self.wait_for_exit(process, 0.1, f"saranth.scr {' '.join(args)}"), 0)
                self.assertEqual(self.windows(title=WINDOW_TITLE), [])


class PlantedSystemLibrary(WineTestCase):
    """An mpr.dll planted beside the program is not taken for the system's own by "/A"."""

    def loaded_markers(self, folder):
        return [p.name for p in folder.iterdir() if p.name.lower().endswith(".loaded")]

    def test_password_change_takes_mpr_from_the_system_directory_only(self):
        # NOTE: Wine prefers its own builtin mpr to a file of that name; Windows has no builtin
        # and would take the file. The native-first order stands for Windows here.
        windows_order = WinePrefix(self.prefix.path, self.display.name)
        windows_order.env["WINEDLLOVERRIDES"] += ";mpr=n,b"
        folder = self.prefix.drive_c / "planted"
        shutil.rmtree(folder, ignore_errors=True)
        folder.mkdir()
        try:
            saver = folder / "saranth.scr"
            shutil.copy(self.places.saver, saver)
            shutil.copy(self.places.probe.parent / "mpr.dll", folder / "mpr.dll")
            # The control: a program in the same folder that loads mpr the plain way takes the planted file.
            control = folder / "saranth_probe.exe"
            shutil.copy(self.places.probe, control)
            code, out = windows_order.run(control, "load-library", "file=mpr.dll")
            self.assertEqual(code, 0, out)
            self.assertTrue(self.loaded_markers(folder), f"the plain lookup did not take the planted file: {out}")
            for marker in self.loaded_markers(folder):
                (folder / marker).unlink()

            process = windows_order.start(saver, "/A", "1234", log_path=self.places.logs / "planted.saranth.log")
            self.started.append(process)
            self.assertEqual(self.wait_for_exit(process, AT_ONCE_SECONDS, "saranth.scr /A 1234"), 0)
            self.assertEqual(self.loaded_markers(folder), [], "saranth.scr loaded the planted mpr.dll")
        finally:
            shutil.rmtree(folder, ignore_errors=True)


class StartWithoutAPixelFormat(WineTestCase):
    """A display without OpenGL (Xvfb without GLX): no pixel format can be chosen for the surface."""
    xvfb_arguments = ("-extension", "GLX")
    TITLE = "Fatal Error In " + APPLICATION_TITLE
    # Turns of the box's loop, each 20 ms after the one before, that must pass with the
    # probe in the foreground; a 1 ms timer comes due in every one of them.
    LOOP_TURNS_AFTER_THE_SWITCH = 50

    def test_fatal_error_box_then_the_end_without_a_viewer(self):
        process = self.start_saver("/S")
        box = self.probe("message-box", title=self.TITLE, visible=1, timeout_ms=START_SECONDS * 1000,
                         expect_found=False)
        self.assertTrue(box, f"no message box titled {self.TITLE!r} within {START_SECONDS} s")
        self.assertEqual(box[0]["texts"], ["Fatal Error: Could not retrieve pixel format!"])
        self.assertEqual(box[0]["buttons"], ["OK"])
        self.assertTrue(box[0]["icon"], "the stop icon")
        self.assertFalse([w for w in self.windows(title=WINDOW_TITLE) if w["visible"]], "a viewer window showed")
        self.assertTrue(self.probe("cursor")[0]["showing"], "the cursor was hidden")
        self.probe("message-box", title=self.TITLE, press="ok", timeout_ms=1000)
        self.assertEqual(self.wait_for_exit(process, AT_ONCE_SECONDS, "saranth.scr after the fatal-error box"), 1)

    def test_fatal_error_box_outlasts_another_program_taking_the_foreground(self):
        """The viewer's 1 ms timer runs from the window's creation, so the box's modal loop
        dispatches its ticks: the window watch must not take the box, or the switch away from
        it, for a reason to end the process."""
        process = self.start_saver("/S")
        box = self.probe("message-box", title=self.TITLE, visible=1, timeout_ms=START_SECONDS * 1000,
                         expect_found=False)
        self.assertTrue(box, f"no message box titled {self.TITLE!r} within {START_SECONDS} s")
        box = box[0]["hwnd"]
        wait_until(lambda: self.probe("focus", hwnd=box)[0]["active"] == box, AT_ONCE_SECONDS,
                   "the box to be the active window of its thread")
        # Each answer is another turn of the box's loop, which dispatches the timer's ticks
        # between them: a tick has found the box active before the switch.
        for _ in range(2):
            self.assertTrue(self.probe("send", hwnd=box, message=WM_NULL)[0]["answered"])

        taken = self.probe("take-foreground", hwnd=box, answers=self.LOOP_TURNS_AFTER_THE_SWITCH,
                           timeout_ms=AT_ONCE_SECONDS * 1000)[0]

        self.assertTrue(taken["foreground"], "the probe's window did not take the foreground")
        self.assertFalse(taken["gone"], f"the box closed unanswered; the saver ended with {process.poll()}")
        self.assertEqual(taken["answers"], self.LOOP_TURNS_AFTER_THE_SWITCH, "the box's loop stopped turning")
        self.assertEqual(taken["active"], 0, "the switch left the box active: nothing for the watch to see")
        self.assertIsNone(process.poll())
        self.probe("message-box", title=self.TITLE, press="ok", timeout_ms=1000)
        self.assertEqual(self.wait_for_exit(process, AT_ONCE_SECONDS, "saranth.scr after the fatal-error box"), 1)


class HostHandleOutOfRange(WineTestCase):
    def test_overflow_is_reported_and_the_process_fails(self):
        process = self.start_saver("/P", "99999999999")
        box = self.probe("message-box", title=APPLICATION_TITLE, timeout_ms=START_SECONDS * 1000,
                         expect_found=False)
        self.assertTrue(box, f"no message box titled {APPLICATION_TITLE!r} within {START_SECONDS} s")
        self.assertTrue(any("Overflow" in text for text in box[0]["texts"]), box[0])
        self.assertEqual(self.windows(title=WINDOW_TITLE), [], "a viewer or preview window opened")
        self.probe("message-box", title=APPLICATION_TITLE, press="ok", timeout_ms=1000)
        self.assertNotEqual(self.wait_for_exit(process, AT_ONCE_SECONDS, "saranth.scr after the overflow box"), 0)


if __name__ == "__main__":
    unittest.main()
