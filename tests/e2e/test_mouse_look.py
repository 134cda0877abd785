"""Mouse look of "/S" with the X pointer moved by xdotool: the hidden cursor goes back to the centre
of the screen once a movement finds it within 5 pixels of an edge."""

import time
import unittest

from harness import SCREEN_HEIGHT, SCREEN_WIDTH, RunningViewerTestCase

CENTRE = (SCREEN_WIDTH // 2, SCREEN_HEIGHT // 2)
RECENTRE_SECONDS = 10  # from a movement to the pointer seen at the centre
# The viewer reads the cursor at the end of each step and tests that position at the next one,
# and X may hand two quick motions to Wine as one: a push is repeated a few times at most.
PUSH_ATTEMPTS = 3
STILL_SECONDS = 2      # how long a pointer away from the edges is watched for a jump


class EdgePush(RunningViewerTestCase):
    def wait_for_centre(self, seconds):
        deadline = time.monotonic() + seconds
        while time.monotonic() < deadline:
            if self.pointer() == CENTRE:
                return True
            time.sleep(0.05)
        return False

    def push(self, edge, along):
        """Moves the pointer to the edge and then once more along it; True once it is back at the centre."""
        for _ in range(PUSH_ATTEMPTS):
            self.move_pointer(*edge)
            self.move_pointer(*along)
            if self.wait_for_centre(RECENTRE_SECONDS):
                return True
        return False

    def test_pointer_pushed_to_an_edge_is_back_at_the_centre_after_the_next_movement(self):
        right, bottom = SCREEN_WIDTH - 1, SCREEN_HEIGHT - 1
        for name, edge, along in [("left", (2, 300), (3, 310)), ("right", (right - 2, 300), (right - 1, 310)),
                                  ("top", (400, 1), (410, 2)), ("bottom", (400, bottom - 3), (410, bottom)),
                                  ("top-left corner", (0, 0), (1, 1))]:
            with self.subTest(name):
                self.assertTrue(self.push(edge, along),
                                f"pointer at {self.pointer()} after movements at the {name} edge")
        self.assertIsNone(self.process.poll(), "the viewer ended")

    def test_pointer_away_from_the_edges_stays_where_it_is_moved(self):
        # From a known start: the viewer's first movement after its start recentres as well.
        self.assertTrue(self.push((2, 300), (3, 300)), f"pointer at {self.pointer()} after an edge push")
        for spot in [(5, 300), (300, 5), (SCREEN_WIDTH - 5, 300), (300, SCREEN_HEIGHT - 5), (700, 200)]:
            with self.subTest(spot=spot):
                self.move_pointer(spot[0] + 1, spot[1] + 1)
                self.move_pointer(*spot)
                self.move_pointer(spot[0] + 1, spot[1] + 1)
                deadline = time.monotonic() + STILL_SECONDS
                while time.monotonic() < deadline:
                    self.assertEqual(self.pointer(), (spot[0] + 1, spot[1] + 1))
                    time.sleep(0.05)
        # The viewer was handling the movements all along: an edge still sends the pointer back.
        self.assertTrue(self.push((2, 300), (3, 300)), f"pointer at {self.pointer()} after an edge push")


if __name__ == "__main__":
    unittest.main()
