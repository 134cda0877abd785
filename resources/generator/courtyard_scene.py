"""The scene of the panorama: a courtyard at dusk, laid out from one fixed seed.

Units are metres. The viewpoint is the origin of the ground plan, CAMERA_HEIGHT above the
paving; +y is up and a horizontal direction at longitude L is (cos L, sin L) in the (x, z)
ground plan, as on the viewer's sphere. Every building of the ring is a straight facade; the
ground plan of the ring is star-shaped about the viewpoint, so each direction meets one facade.
"""
import math
from dataclasses import dataclass, field

import numpy as np

SEED = 1003
CAMERA_HEIGHT = 1.6
# The disc's upper edge lies this far above the nadir.
DISC_ANGULAR_RADIUS_DEGREES = 25.0
DISC_RADIUS = CAMERA_HEIGHT * math.tan(math.radians(DISC_ANGULAR_RADIUS_DEGREES))
# The direction of the glow left by the sun that has just set.
SUNSET_LONGITUDE = math.radians(200.0)
SKYLINE_DISTANCE = 80.0
# Nothing rises higher than this above the horizon, so the sky fills the upper third and more.
HIGHEST_ELEVATION_DEGREES = 27.0

WALL_COLOURS = [
    (0.80, 0.68, 0.52), (0.86, 0.80, 0.68), (0.74, 0.50, 0.38), (0.70, 0.66, 0.60),
    (0.84, 0.72, 0.46), (0.66, 0.56, 0.48), (0.88, 0.84, 0.78), (0.62, 0.44, 0.36),
]
SHUTTER_COLOURS = [(0.16, 0.26, 0.20), (0.30, 0.18, 0.12), (0.20, 0.24, 0.32)]


@dataclass
class Building:
    """One facade of the ring, from start to start + width along its edge."""
    edge: int
    start: float
    width: float
    wall_colour: tuple
    ground_floor_height: float
    floor_height: float
    floors: int
    window_width: float
    window_spacing: float
    roof_slope: float          # tangent of the roof's pitch; 0 for a flat roof behind a parapet
    roof_depth: float          # from the eaves back to the ridge
    shutter_colour: tuple
    lit_share: float

    @property
    def height(self):
        return self.ground_floor_height + (self.floors - 1) * self.floor_height + 0.7


@dataclass
class Lamp:
    position: np.ndarray       # x, y, z
    brightness: float


@dataclass
class Courtyard:
    corners: np.ndarray        # (n, 2) ground-plan corners, sorted by longitude
    buildings: list
    lamps: list
    skyline_blocks: list = field(default_factory=list)


def _corners(rng):
    count = 7
    base = np.sort(rng.uniform(0, 2 * math.pi, count))
    spacing = np.linspace(0, 2 * math.pi, count, endpoint=False) + rng.uniform(0, 0.9)
    angles = np.sort((0.6 * spacing + 0.4 * base) % (2 * math.pi))
    radii = rng.uniform(20.0, 26.0, count)
    return np.stack([radii * np.cos(angles), radii * np.sin(angles)], axis=1)


def _nearest_distance(a, b):
    """The distance from the viewpoint to the nearest point of the segment from a to b."""
    along = b - a
    fraction = np.clip(-np.dot(a, along) / np.dot(along, along), 0, 1)
    return float(np.hypot(*(a + along * fraction)))


def _lowered_to_fit(nearest, building):
    """Takes storeys off until the roof's highest point stays under the highest elevation."""
    limit = math.tan(math.radians(HIGHEST_ELEVATION_DEGREES))
    while building.floors > 2:
        ridge = building.height + building.roof_slope * building.roof_depth - CAMERA_HEIGHT
        if ridge / (nearest + (building.roof_depth if building.roof_slope else 0)) <= limit:
            break
        building.floors -= 1
    return building


def _buildings(rng, corners):
    buildings = []
    for edge in range(len(corners)):
        a, b = corners[edge], corners[(edge + 1) % len(corners)]
        length = float(np.hypot(*(b - a)))
        parts = int(rng.integers(1, 4)) if length > 16 else 1
        cuts = (np.arange(1, parts) + rng.uniform(-0.15, 0.15, parts - 1)) / parts * length
        bounds = [0.0, *cuts.tolist(), length]
        for start, end in zip(bounds[:-1], bounds[1:]):
            pitched = rng.uniform() < 0.6
            nearest = _nearest_distance(a + (b - a) * start / length, a + (b - a) * end / length)
            buildings.append(_lowered_to_fit(nearest, Building(
                edge=edge, start=start, width=end - start,
                wall_colour=WALL_COLOURS[int(rng.integers(len(WALL_COLOURS)))],
                ground_floor_height=float(rng.uniform(3.6, 4.4)),
                floor_height=float(rng.uniform(3.0, 3.5)),
                floors=int(rng.integers(3, 6)),
                window_width=float(rng.uniform(1.0, 1.35)),
                window_spacing=float(rng.uniform(2.6, 3.4)),
                roof_slope=math.tan(math.radians(rng.uniform(24, 34))) if pitched else 0.0,
                roof_depth=float(rng.uniform(4.0, 6.0)),
                shutter_colour=SHUTTER_COLOURS[int(rng.integers(len(SHUTTER_COLOURS)))],
                lit_share=float(rng.uniform(0.35, 0.7)),
            )))
    return buildings


def _lamps(rng, corners, buildings):
    lamps = []
    for building in buildings:
        if building.width < 7:
            continue
        a, b = corners[building.edge], corners[(building.edge + 1) % len(corners)]
        along = (b - a) / np.hypot(*(b - a))
        inward = np.array([along[1], -along[0]])
        if np.dot(inward, -a) < 0:
            inward = -inward
        # Between two window columns, so that a lamp never hangs over a window.
        columns = int(building.width // building.window_spacing)
        margin = (building.width - columns * building.window_spacing) / 2
        spot = building.start + margin + building.window_spacing * max(1, columns // 2)
        ground = a + along * spot + inward * 0.35
        lamps.append(Lamp(np.array([ground[0], 3.3, ground[1]]), float(rng.uniform(0.8, 1.1))))
    return lamps


def _skyline(rng):
    """Distant blocks, domes and towers seen over the lower roofs: (start, width, height, kind)."""
    blocks = []
    longitude = 0.0
    while longitude < 2 * math.pi - 0.05:
        width = min(float(rng.uniform(0.05, 0.22)), 2 * math.pi - longitude)
        kind = rng.choice(["block", "block", "block", "dome", "tower"])
        height = float(rng.uniform(16, 30)) if kind != "tower" else float(rng.uniform(34, 44))
        blocks.append((longitude, width, height, str(kind)))
        longitude += width
    return blocks


def make_courtyard():
    rng = np.random.default_rng(SEED)
    corners = _corners(rng)
    buildings = _buildings(rng, corners)
    return Courtyard(corners, buildings, _lamps(rng, corners, buildings), _skyline(rng))
