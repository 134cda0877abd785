"""The temporary bitmap C:\\kelvaro\\tarvelin.com that the viewer writes and reads back at start."""

import contextlib
import os
import shutil
import subprocess
import sys
import unittest

from harness import WineTestCase
from test_panorama import assert_view_at_rest_shows_photograph

FOLDER, FILE = "kelvaro", "tarvelin.com"
SMALL_VOLUME_BYTES = 1 << 20  # far less than the bitmap of the large photograph, 12 MB
MOUNT_SECONDS = 30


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

    def assert_start_leaves_only_the_other_file(self, left_before):
        """Starts the viewer with the folder already holding the given {name: bytes} and
        another file of the user's; after the start only that other file is there, unchanged."""
        self.folder().mkdir(exist_ok=True)
        for name, data in left_before.items():
            (self.folder() / name).write_bytes(data)
        other = self.folder() / "notes.txt"
        other.write_bytes(b"left by someone else\r\n")
        try:
            process, viewer = self.run_viewer_to_its_window()
            self.assertEqual(self.entries(self.folder()), ["notes.txt"])
            self.assertEqual(other.read_bytes(), b"left by someone else\r\n")
            self.close_viewer(process, viewer["hwnd"])
        finally:
            shutil.rmtree(self.folder(), ignore_errors=True)

    def test_leftover_folder_with_another_file_stays_without_the_bitmap(self):
        self.assert_start_leaves_only_the_other_file({})

    def test_stale_bitmap_is_replaced_and_removed_while_another_file_stays(self):
        # A bitmap left over from an earlier run, with other bytes than the viewer writes: gone
        # after the start. (The start removes it before it writes its own, so this does not show
        # that the texture comes through the file; the texture loader's unit tests show that.)
        self.assert_start_leaves_only_the_other_file({FILE: b"BM stale bitmap from an earlier run"})


def mount_small_volume(folder):
    """Mounts a tmpfs of SMALL_VOLUME_BYTES on the folder; None, or why that was refused."""
    try:
        mounted = subprocess.run(["mount", "-t", "tmpfs", "-o", f"size={SMALL_VOLUME_BYTES}", "tmpfs", str(folder)],
                                 capture_output=True, text=True, timeout=MOUNT_SECONDS)
    except OSError as error:
        return str(error)
    return None if mounted.returncode == 0 else mounted.stderr.strip() or f"mount exited with {mounted.returncode}"


def unmount(folder):
    """Unmounts what is mounted on the folder; a mount still busy is detached all the same."""
    if os.path.ismount(folder):
        if subprocess.run(["umount", str(folder)], capture_output=True, timeout=MOUNT_SECONDS).returncode != 0:
            subprocess.run(["umount", "-l", str(folder)], capture_output=True, timeout=MOUNT_SECONDS, check=True)


class TemporaryPathsTaken(WineTestCase):
    """When the bitmap cannot be written whole or read back, the panorama shows all the same and
    nothing of the user's is changed."""

    def folder(self):
        return self.prefix.drive_c / FOLDER

    def assert_panorama_shows_and_paths_stay(self, name, snapshot):
        before = snapshot()
        # Each start that the check makes meets the same paths.
        assert_view_at_rest_shows_photograph(self, name, [(0, 0), (250, 0), (0, 200)], fresh=True)
        self.assertEqual(snapshot(), before)
        self.close_viewer(self.process, self.viewer["hwnd"])
        self.assertEqual(snapshot(), before)

    def test_folder_name_taken_by_a_file(self):
        shutil.rmtree(self.folder(), ignore_errors=True)
        self.folder().write_bytes(b"a file of the user's named kelvaro\r\n")
        try:
            self.assert_panorama_shows_and_paths_stay(
                "panorama_kelvaro_a_file", lambda: (self.folder().is_file(), self.folder().read_bytes()))
        finally:
            self.folder().unlink(missing_ok=True)

    def test_file_name_taken_by_a_folder(self):
        shutil.rmtree(self.folder(), ignore_errors=True)
        inner = self.folder() / FILE
        inner.mkdir(parents=True)
        (inner / "kept.txt").write_bytes(b"the user's\r\n")

        def snapshot():
            return (inner.is_dir(), sorted(p.name for p in self.folder().iterdir()),
                    sorted(p.name for p in inner.iterdir()), (inner / "kept.txt").read_bytes())
        try:
            self.assert_panorama_shows_and_paths_stay("panorama_tarvelin_a_folder", snapshot)
        finally:
            shutil.rmtree(self.folder(), ignore_errors=True)

    @contextlib.contextmanager
    def folder_with_little_room(self):
        """C:\\kelvaro with room for SMALL_VOLUME_BYTES only: a tmpfs of that size mounted on it. Where
        mounting is refused (not root), the savers run with a limit of that size on the files that
        they write instead, which cuts the bitmap's write short at the same place."""
        unmount(self.folder())  # left mounted by a run that was killed
        shutil.rmtree(self.folder(), ignore_errors=True)
        try:
            self.folder().mkdir()
            refused = mount_small_volume(self.folder())
            if refused:
                self.folder().rmdir()
                print(f"no small volume ({refused}): the saver's files are limited to {SMALL_VOLUME_BYTES} bytes "
                      f"instead", file=sys.stderr)
                type(self).saver_file_size_limit = SMALL_VOLUME_BYTES
            yield
        finally:
            type(self).saver_file_size_limit = None
            unmount(self.folder())
            shutil.rmtree(self.folder(), ignore_errors=True)

    def test_folder_on_a_volume_too_small_for_the_bitmap(self):
        def snapshot():
            return sorted(p.name for p in self.folder().iterdir()) if self.folder().is_dir() else "no folder"
        with self.folder_with_little_room():
            self.assert_panorama_shows_and_paths_stay("panorama_kelvaro_small_volume", snapshot)


if __name__ == "__main__":
    unittest.main()
