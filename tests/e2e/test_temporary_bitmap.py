"""The temporary bitmap C:\\kelvaro\\tarvelin.com that the viewer writes and reads back at start."""

import shutil
import unittest

from harness import WineTestCase

FOLDER, FILE = "kelvaro", "tarvelin.com"


class TemporaryBitmap(WineTestCase):
    def entries(self, folder):
        """Names in a folder of the prefix's C: drive, lower case (Windows names ignore case)."""
        return sorted(p.name.lower() for p in folder.iterdir())

    def folder(self):
        return self.prefix.drive_c / FOLDER

    def run_viewer_to_its_window(self):
        process = self.start_saver("/S")
        viewer = self.wait_for_viewer()
        return process, viewer

    def test_neither_file_nor_folder_left_after_start(self):
        shutil.rmtree(self.folder(), ignore_errors=True)
        process, viewer = self.run_viewer_to_its_window()
        self.assertNotIn(FOLDER, self.entries(self.prefix.drive_c))
        self.close_viewer(process, viewer["hwnd"])

    def test_leftover_folder_with_another_file_stays_without_the_bitmap(self):
        self.folder().mkdir(exist_ok=True)
        other = self.folder() / "notes.txt"
        other.write_bytes(b"left by someone else\r\n")
        try:
            process, viewer = self.run_viewer_to_its_window()
            self.assertEqual(self.entries(self.folder()), ["notes.txt"])
            self.assertEqual(other.read_bytes(), b"left by someone else\r\n")
            self.close_viewer(process, viewer["hwnd"])
        finally:
            shutil.rmtree(self.folder(), ignore_errors=True)


if __name__ == "__main__":
    unittest.main()
