"""Mouse look of "/S" with the X pointer moved by xdotool: the hidden cursor goes back to the centre
of the screen once a movement finds it within 5 pixels of an edge; the view turns by the
pointer's travel, also over the key chart, and the movement holds the tour off."""

import time
import unittest

import photograph_view
from harness import (AT_REST_FIELD_OF_VIEW, NO_COMMAND_KEY, SCREEN_HEIGHT, SCREEN_WIDTH, START_SECONDS,
                     RunningViewerTestCase, WineTestCase, wait_until)

CENTRE = (SCREEN_WIDTH // 2, SCREEN_HEIGHT // 2)
RECENTRE_SECONDS = 10  # from a movement to the pointer seen at the centre
# The viewer reads the cursor at the end of each step and tests that position at the next one,
# and Wine merges quick movements that reach a busy viewer into one step: a push is followed
# by a few single movements at most; other movements that wait for an answer are tried as often.
PUSH_ATTEMPTS = 3
STILL_SECONDS = 2      # how long a pointer away from the edges is watched for a jump
# A position is near an edge when it lies less than this many pixels from 0 or from the
# screen's width (height): x 5 and x SCREEN_WIDTH - 5 are the nearest still away.
EDGE_MARGIN = 5
PIXELS_PER_DEGREE = 8
# Where the pointer waits before the saver starts: off the centre, so that seeing it at the
# centre tells that the viewer's first movement (which only recentres) has happened.
START_POINT = (300, 300)
# Within 5 pixels of the right edge: the movement after the one that brought the pointer
# there measures the travel from the centre and recentres; 1020 and 1021 are both that near.
RIGHT_EDGE_XS = (SCREEN_WIDTH - 4, SCREEN_WIDTH - 3)
RIGHT_EDGE_TURN = (RIGHT_EDGE_XS[0] - CENTRE[0]) / PIXELS_PER_DEGREE  # 63.5; 1021 gives an eighth more
HOLD_SECONDS = 8       # longer than the tour's rest of 249 ticks (about 2.5 s under Wine)
# Within the screen, away from its edges and from the centre, so that no movement recentres.
WANDER = [(400, 300), (620, 450), (450, 520), (580, 250), (700, 600), (300, 200)]
CHART_RECT = (187, 239, 837, 529)  # the key chart, centred: left, top, right, bottom
CHART_X = 700                      # within the chart, on the centre's row


def move_twice(case, first, second, answered):
    """Moves the pointer to first and then to second, so that the viewer's step for the second
    movement finds the pointer at first; True once answered(seconds) sees what that step does.

    When the two reach a busy viewer together, Wine hands them over as one movement, whose
    step only finds the place before them: then one single movement between the two places
    follows, made once the merged one has long been handled, and with no other after it that
    could undo its answer before the look."""
    case.move_pointer(*first)
    case.move_pointer(*second)
    for attempt in range(PUSH_ATTEMPTS):
        if answered(RECENTRE_SECONDS):
            return True
        if attempt < PUSH_ATTEMPTS - 1:
            case.move_pointer(*(first if attempt % 2 == 0 else second))
    return False


def inward(spot):
    """The place a pixel from the spot toward the middle of the screen, in both directions."""
    return tuple(p + (1 if p < middle else -1) for p, middle in zip(spot, CENTRE))


class EdgePush(RunningViewerTestCase):
    def wait_for_centre(self, seconds):
        deadline = time.monotonic() + seconds
        while time.monotonic() < deadline:
            if self.pointer() == CENTRE:
                return True
            time.sleep(0.05)
        return False

    def push(self, edge, along):
        """To a place near an edge and along it to another: True once the pointer is back at the centre."""
        return move_twice(self, edge, along, self.wait_for_centre)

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
        # The places nearest each edge that are still away from it, and one in the middle; the
        # step after the one that finds a spot tests it, while the pointer is a pixel further in.
        for spot in [(EDGE_MARGIN, 300), (300, EDGE_MARGIN), (SCREEN_WIDTH - EDGE_MARGIN, 300),
                     (300, SCREEN_HEIGHT - EDGE_MARGIN), (700, 200)]:
            with self.subTest(spot=spot):
                beside = inward(spot)
                self.move_pointer(*beside)
                self.move_pointer(*spot)
                self.move_pointer(*beside)
                deadline = time.monotonic() + STILL_SECONDS
                while time.monotonic() < deadline:
                    self.assertEqual(self.pointer(), beside)
                    time.sleep(0.05)
        # The viewer was handling the movements all along: an edge still sends the pointer back.
        self.assertTrue(self.push((2, 300), (3, 300)), f"pointer at {self.pointer()} after an edge push")


class TurningTheView(WineTestCase):
    def setUp(self):
        super().setUp()
        self.move_pointer(*START_POINT)

    def wait_for_centre_holding_the_tour(self, seconds):
        deadline = time.monotonic() + seconds
        while time.monotonic() < deadline:
            self.press_keys(NO_COMMAND_KEY)
            if self.pointer() == CENTRE:
                return True
        return False

    def first_movement(self):
        """Makes sure the viewer has had its first movement, which only sends the pointer to the
        centre (the viewer has nowhere to measure from yet); the view does not turn."""
        if self.pointer() == CENTRE:
            return
        nudges = [(START_POINT[0] + 1, START_POINT[1]), START_POINT]
        for attempt in range(PUSH_ATTEMPTS):
            self.move_pointer(*nudges[attempt % 2])
            if self.wait_for_centre_holding_the_tour(RECENTRE_SECONDS):
                return
        self.fail(f"the pointer stayed at {self.pointer()}: the viewer did not answer a movement")

    def push_right(self):
        """From the centre to the right edge, moving on along it until the viewer recentres: the
        step that recentres turns the view by the whole travel from the centre, x 1020 or 1021."""
        if not move_twice(self, (RIGHT_EDGE_XS[0], CENTRE[1]), (RIGHT_EDGE_XS[1], CENTRE[1]),
                          self.wait_for_centre_holding_the_tour):
            self.fail(f"the pointer stayed at {self.pointer()} at the right edge")

    def assert_turned_view(self, name, rotation_y, points=photograph_view.FIT_GRID):
        shot = self.still_view(name, AT_REST_FIELD_OF_VIEW, rotation_y=rotation_y, hold_key=NO_COMMAND_KEY,
                               points=points)
        self.assertTrue(shot, f"the view turned by {rotation_y} degrees did not hold still on the surface; shares "
                              f"fitting each (field of view, RotationY): {self.last_view_fit}; "
                              f"see {self.places.logs / (name + '.png')}")

    def test_moving_right_turns_the_view_like_the_right_arrow_a_degree_per_8_pixels(self):
        self.hold_tour_at_rest("mouse_rest", fresh=True)
        self.first_movement()
        self.push_right()
        self.assert_turned_view("mouse_right", RIGHT_EDGE_TURN)
        self.assertEqual(self.pointer(), CENTRE)

    def test_movement_within_the_screen_again_and_again_holds_the_tour_off(self):
        self.hold_tour_at_rest("wander_rest", fresh=True)
        self.first_movement()
        began = time.monotonic()
        places = iter(WANDER * 1000)
        while time.monotonic() - began < HOLD_SECONDS:
            place = next(places)
            self.move_pointer(*place)
            self.assertEqual(self.pointer(), place, "a movement away from the edges recentred")
        # The turn since the centre is measured from it, whatever the way: the wandering adds
        # nothing once the push ends at the edge, while the tour would have zoomed and turned.
        self.push_right()
        self.assert_turned_view("wander_then_right", RIGHT_EDGE_TURN)

    def test_movement_over_the_key_chart_turns_the_view(self):
        self.hold_tour_at_rest("chart_rest", fresh=True)
        viewer = self.viewer["hwnd"]

        def chart_shown():
            self.press_keys("F1")
            return any(w["visible"] and w["rect"] == list(CHART_RECT) for w in self.probe("children", hwnd=viewer))
        wait_until(chart_shown, START_SECONDS, "the key chart shown by F1")
        # From here on the pointer stays over the chart: START_POINT, the centre and CHART_X.
        self.first_movement()
        shown = self.settled_shot("chart_shown")
        self.assertTrue(shown, "the surface did not hold still with the chart shown")
        # The step after the one that brought the pointer to CHART_X draws the turn.
        move_twice(self, (CHART_X, CENTRE[1]), (CHART_X + 1, CENTRE[1]),
                   lambda seconds: self.settled_shot("chart_turning", unlike=shown[0], seconds=seconds))
        margin = photograph_view.SAMPLE_RADIUS + 8
        beside_the_chart = [(dx, dy) for dx, dy in photograph_view.FIT_GRID
                            if not (CHART_RECT[0] - margin <= CENTRE[0] + dx <= CHART_RECT[2] + margin
                                    and CHART_RECT[1] - margin <= CENTRE[1] - dy <= CHART_RECT[3] + margin)]
        self.assert_turned_view("chart_turned", (CHART_X - CENTRE[0]) / PIXELS_PER_DEGREE, beside_the_chart)

if __name__ == "__main__":
    unittest.main()
