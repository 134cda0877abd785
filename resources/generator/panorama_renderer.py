"""Renders the courtyard as a full spherical photograph in the equirectangular projection.

Each sample is shaded from its own viewing direction, so the picture is continuous across the
meridian where its right edge meets its left edge. Column x looks along longitude
(x + 0.5) / width * 360 degrees, row y along latitude 90 - (y + 0.5) / height * 180 degrees:
the top row is the zenith, the middle of the picture the horizon, the bottom row the nadir.
Samples are taken on a finer grid and averaged, which smooths every edge.
"""
import math

import numpy as np

import courtyard_scene as scene
from logo_disc import logo_disc_picture
from procedural_noise import fractal_noise, lattice_hash, value_noise

SUPERSAMPLING = 2
# Paving setts, in metres.
SETT_WIDTH = 0.36
SETT_DEPTH = 0.22
STRIP_ROWS = 64

AMBIENT_LIGHT = np.array([0.46, 0.50, 0.64], np.float32)
AFTERGLOW_LIGHT = np.array([0.85, 0.52, 0.34], np.float32)
LAMP_COLOUR = np.array([1.0, 0.78, 0.52], np.float32)
WINDOW_TINTS = np.array([[1.0, 0.74, 0.40], [1.0, 0.84, 0.58], [0.98, 0.90, 0.78]], np.float32)
FRAME_COLOUR = np.array([0.86, 0.82, 0.74], np.float32)
DOOR_COLOUR = np.array([0.24, 0.14, 0.09], np.float32)
ROOF_COLOURS = np.array([[0.56, 0.27, 0.18], [0.34, 0.34, 0.38]], np.float32)

# Sky colours from the horizon (elevation 0) to the zenith, on the afterglow side and opposite it.
SKY_ELEVATIONS = np.array([0.0, 0.03, 0.10, 0.30, 1.0])
SKY_AFTERGLOW_SIDE = np.array([(1.00, 0.70, 0.40), (0.98, 0.57, 0.33), (0.70, 0.50, 0.55),
                               (0.26, 0.36, 0.64), (0.08, 0.14, 0.36)])
SKY_FAR_SIDE = np.array([(0.66, 0.54, 0.58), (0.55, 0.49, 0.62), (0.38, 0.41, 0.65),
                         (0.21, 0.31, 0.59), (0.08, 0.14, 0.36)])


def _smoothstep(edge0, edge1, x):
    t = np.clip((x - edge0) / (edge1 - edge0), 0.0, 1.0)
    return t * t * (3 - 2 * t)


class _Columns:
    """What a direction's longitude alone decides: the facade it meets and where."""

    def __init__(self, court, longitudes):
        self.longitude = longitudes
        self.dx = np.cos(longitudes)
        self.dz = np.sin(longitudes)
        corners = court.corners
        count = len(corners)
        corner_longitudes = np.arctan2(corners[:, 1], corners[:, 0]) % (2 * math.pi)
        order = np.argsort(corner_longitudes)
        assert np.all(order == np.arange(count)), "corners must be sorted by longitude"
        edge = (np.searchsorted(corner_longitudes, longitudes, side="right") - 1) % count
        a = corners[edge]
        along = corners[(edge + 1) % count] - a
        cross_d_e = self.dx * along[:, 1] - self.dz * along[:, 0]
        self.distance = (a[:, 0] * along[:, 1] - a[:, 1] * along[:, 0]) / cross_d_e
        fraction = (a[:, 0] * self.dz - a[:, 1] * self.dx) / cross_d_e
        length = np.hypot(along[:, 0], along[:, 1])
        position = fraction * length
        outward = np.stack([along[:, 1], -along[:, 0]], axis=1) / length[:, None]
        outward *= np.sign(np.sum(outward * a, axis=1))[:, None]
        self.cos_incidence = self.dx * outward[:, 0] + self.dz * outward[:, 1]
        self.plane_distance = self.distance * self.cos_incidence
        sunward = np.array([math.cos(scene.SUNSET_LONGITUDE), math.sin(scene.SUNSET_LONGITUDE)])
        self.afterglow = np.clip(-(outward @ sunward), 0, None)

        self.building = np.zeros(len(longitudes), np.int64)
        for index, b in enumerate(court.buildings):
            inside = (edge == b.edge) & (position >= b.start - 1e-6)
            self.building[inside] = index
        starts = np.array([b.start for b in court.buildings])
        self.u = position - starts[self.building]
        for name in ("width", "ground_floor_height", "floor_height", "floors", "window_width",
                     "window_spacing", "roof_slope", "roof_depth", "lit_share", "height"):
            values = np.array([getattr(b, name) for b in court.buildings], np.float64)
            setattr(self, name, values[self.building])
        self.wall_colour = np.array([b.wall_colour for b in court.buildings], np.float32)[self.building]
        self.shutter_colour = np.array([b.shutter_colour for b in court.buildings],
                                       np.float32)[self.building]
        self.skyline_height = _skyline_profile(court.skyline_blocks, longitudes)
        self.shop_light = self._shop_light()

    def _shop_light(self):
        """Light thrown onto the paving by the lit ground floor in front of each column."""
        window = _window_cells(self, np.arange(len(self.u)), self.u, np.full(len(self.u), 1.0))
        lit = window["lit"] & window["column_valid"] & ~window["door"]
        tint = WINDOW_TINTS[window["tint"]]
        return np.where(lit[:, None], tint, 0.0).astype(np.float32)


def _skyline_profile(blocks, longitudes):
    height = np.zeros_like(longitudes)
    for start, width, top, kind in blocks:
        inside = (longitudes >= start) & (longitudes < start + width)
        across = (longitudes[inside] - start) / width * 2 - 1
        if kind == "dome":
            cap = np.sqrt(np.clip(1 - (across / 0.7) ** 2, 0, None))
            height[inside] = top * 0.6 + top * 0.4 * cap
        elif kind == "tower":
            spire = np.abs(across) * width * scene.SKYLINE_DISTANCE < 3.0
            height[inside] = np.where(spire, top, top * 0.4)
        else:
            height[inside] = top
    return height


def sky_colour(elevation, longitude):
    height = np.clip(elevation / (math.pi / 2), 0, 1)
    glow = ((1 + np.cos(longitude - scene.SUNSET_LONGITUDE)) / 2) ** 1.5
    near = np.stack([np.interp(height, SKY_ELEVATIONS, SKY_AFTERGLOW_SIDE[:, c]) for c in range(3)], -1)
    far = np.stack([np.interp(height, SKY_ELEVATIONS, SKY_FAR_SIDE[:, c]) for c in range(3)], -1)
    return (far + (near - far) * glow[:, None]).astype(np.float32)


def _window_cells(cols, c, u, y):
    """Which window cell of its facade each point lies in, and that window's rectangle and state."""
    spacing = cols.window_spacing[c]
    count = np.floor(cols.width[c] / spacing)
    margin = (cols.width[c] - count * spacing) / 2
    column = np.floor((u - margin) / spacing)
    across = u - (margin + (column + 0.5) * spacing)
    ground_floor = y < cols.ground_floor_height[c]
    storey = np.where(ground_floor, 0,
                      1 + np.floor((y - cols.ground_floor_height[c]) / cols.floor_height[c]))
    building = cols.building[c]
    state = lattice_hash(building * 31 + storey.astype(np.int64), column.astype(np.int64), 7)
    kind = lattice_hash(building * 31 + storey.astype(np.int64), column.astype(np.int64), 8)
    door = ground_floor & (kind < 0.3)
    floor_base = cols.ground_floor_height[c] + (storey - 1) * cols.floor_height[c]
    bottom = np.where(ground_floor, np.where(door, 0.0, 0.5), floor_base + 0.95)
    top = np.where(ground_floor, cols.ground_floor_height[c] - 0.75,
                   floor_base + 0.95 + np.minimum(1.6, cols.floor_height[c] - 1.3))
    width = np.where(ground_floor, np.where(door, 1.3, np.minimum(spacing * 0.72, 2.2)),
                     cols.window_width[c])
    share = cols.lit_share[c] + np.where(ground_floor, 0.25, 0.0)
    return {
        "column_valid": (column >= 0) & (column < count) & (storey < cols.floors[c]),
        "across": across, "bottom": bottom, "top": top, "width": width,
        "lit": state < share, "door": door, "ground_floor": ground_floor,
        "shuttered": ~ground_floor & (kind < 0.4),
        "tint": np.minimum((kind * 7).astype(np.int64) % 3, 2),
        "curtained": kind > 0.55, "brightness": 0.8 + 0.4 * state,
    }


def _lamp_light_on(points, lamps, scale, exponent):
    light = np.zeros(points.shape[:1], np.float32)
    for lamp in lamps:
        squared = np.sum((points - lamp.position) ** 2, axis=1)
        light += lamp.brightness * scale / (0.3 + squared) ** exponent
    return light[:, None] * LAMP_COLOUR


def shade_walls(cols, lamps, c, y):
    u = cols.u[c]
    point = np.stack([cols.distance[c] * cols.dx[c], y, cols.distance[c] * cols.dz[c]], axis=1)
    texture = 0.9 + 0.2 * fractal_noise(u * 1.7, y * 1.7, 11) + 0.08 * (value_noise(u * 5, y * 0.35, 12) - 0.5)
    albedo = cols.wall_colour[c] * texture[:, None]
    top = cols.height[c]
    pitched = cols.roof_slope[c] > 0
    band = np.ones_like(y)
    band = np.where(y < 0.5, 0.72, band)
    band = np.where(np.abs(y - cols.ground_floor_height[c]) < 0.1, 1.12, band)
    band = np.where(~pitched & (y > top - 0.4), 1.12, band)
    band = np.where(~pitched & (y > top - 0.55) & (y <= top - 0.4), 0.72, band)
    band = np.where(pitched & (y > top - 0.35), 0.62, band)
    albedo *= band[:, None]
    light = AMBIENT_LIGHT * (0.62 + 0.38 * _smoothstep(0, 5, y))[:, None]
    light = light + AFTERGLOW_LIGHT * (0.45 * cols.afterglow[c])[:, None]
    light = light + _lamp_light_on(point, lamps, 1.4, 1.0)
    colour = albedo * light

    win = _window_cells(cols, c, u, y)
    half = win["width"] / 2
    inside = win["column_valid"] & (np.abs(win["across"]) < half) & (y >= win["bottom"]) & (y <= win["top"])
    surround = (win["column_valid"] & ~inside & (np.abs(win["across"]) < half + 0.13)
                & (y >= win["bottom"] - 0.13) & (y <= win["top"] + 0.18) & ~win["door"])
    colour[surround] = (FRAME_COLOUR * texture[:, None] * light)[surround]

    height = np.maximum(win["top"] - win["bottom"], 0.1)
    v = (y - win["bottom"]) / height
    across = win["across"] / np.maximum(half, 0.1)
    transom = np.abs(y - (win["bottom"] + 0.7 * height)) < 0.04
    mullion = (np.abs(win["across"]) < 0.035) & ~win["ground_floor"]
    glow = win["brightness"] * (0.75 + 0.35 * v)
    glow *= 1 - 0.5 * win["curtained"] * _smoothstep(0.5, 0.85, np.abs(across))
    lit_colour = WINDOW_TINTS[win["tint"]] * glow[:, None]
    glass = np.array([0.10, 0.13, 0.21], np.float32) * (0.7 + 0.6 * v)[:, None]
    slats = 0.82 + 0.18 * np.sin(y * 2 * math.pi / 0.09)
    shutter = cols.shutter_colour[c] * light * slats[:, None]
    pane = np.where(win["lit"][:, None], lit_colour, np.where(win["shuttered"][:, None], shutter, glass))
    pane = np.where((transom | mullion)[:, None] & ~win["shuttered"][:, None], FRAME_COLOUR * light * 0.8, pane)
    panel = 0.85 + 0.15 * (np.abs(across) > 0.12)
    pane = np.where(win["door"][:, None], DOOR_COLOUR * light * panel[:, None], pane)
    colour[inside] = pane[inside]
    return colour


def shade_roofs(cols, c, offset):
    kind = cols.building[c] % 2
    rows = (offset / 0.32) % 1.0
    tiles = 0.74 + 0.26 * _smoothstep(0.0, 0.7, rows)
    tiles *= 0.85 + 0.3 * value_noise(cols.u[c] * 3, offset / 0.32, 21)
    ridge = np.where(offset > cols.roof_depth[c] - 0.25, 0.7, 1.0)
    return ROOF_COLOURS[kind] * (AMBIENT_LIGHT * 1.05) * (tiles * ridge)[:, None]


def shade_skyline(cols, c, y):
    longitude = cols.longitude[c]
    haze = sky_colour(np.full(len(c), 0.02), longitude)
    body = np.array([0.15, 0.17, 0.26], np.float32)
    colour = body + (haze - body) * 0.42
    cells = round(2 * math.pi * scene.SKYLINE_DISTANCE / 3.2)
    cell_u = longitude / (2 * math.pi) * cells
    cell_v = y / 3.0
    lit = lattice_hash(np.floor(cell_u).astype(np.int64) % cells, np.floor(cell_v).astype(np.int64), 31) < 0.16
    in_window = (np.abs(cell_u % 1 - 0.5) < 0.17) & (np.abs(cell_v % 1 - 0.5) < 0.22) & (y > 2.0)
    light = np.where((lit & in_window)[:, None], np.array([0.85, 0.66, 0.40], np.float32), 0)
    return colour + light


def shade_ground(cols, lamps, disc, c, reach):
    x = reach * cols.dx[c]
    z = reach * cols.dz[c]
    from_wall = cols.plane_distance[c] - reach * cols.cos_incidence[c]
    row = np.floor(z / SETT_DEPTH)
    shifted = x + row * 0.37
    slab = np.floor(shifted / SETT_WIDTH)
    seam = np.minimum(np.minimum(z / SETT_DEPTH - row, 1 - (z / SETT_DEPTH - row)) * SETT_DEPTH,
                      np.minimum(shifted / SETT_WIDTH - slab, 1 - (shifted / SETT_WIDTH - slab)) * SETT_WIDTH)
    sidewalk = from_wall < 2.0
    tile_x, tile_z = x / 0.3, z / 0.3
    tile_seam = np.minimum(np.abs(tile_x - np.round(tile_x)), np.abs(tile_z - np.round(tile_z))) * 0.3
    seam = np.where(sidewalk, tile_seam, seam)
    stone = 0.82 + 0.3 * lattice_hash(slab.astype(np.int64), row.astype(np.int64), 41)
    stone = np.where(sidewalk, 0.9 + 0.12 * lattice_hash(np.floor(tile_x).astype(np.int64),
                                                          np.floor(tile_z).astype(np.int64), 42), stone)
    radius = np.hypot(x, z)
    base = np.where(sidewalk[:, None], np.array([0.60, 0.58, 0.55], np.float32),
                    np.array([0.56, 0.51, 0.45], np.float32))
    base = np.where(((radius > 3.6) & (radius < 3.95))[:, None], np.array([0.42, 0.40, 0.40], np.float32), base)
    base = np.where((np.abs(from_wall - 2.0) < 0.08)[:, None], np.array([0.72, 0.70, 0.66], np.float32), base)
    grit = 0.88 + 0.24 * fractal_noise(x * 6, z * 6, 43)
    # Joints fade with distance, where a sample covers more ground than a joint is wide.
    joint = (seam < 0.01) * np.clip(1 - reach / 10, 0, 1)
    albedo = base * (stone * grit * (1 - 0.45 * joint))[:, None]
    point = np.stack([x, np.zeros_like(x), z], axis=1)
    light = AMBIENT_LIGHT * 0.7 * (0.55 + 0.45 * _smoothstep(0, 0.8, from_wall))[:, None]
    light = light + _lamp_light_on(point, lamps, 9.0 * 3.3, 1.5)
    light = light + cols.shop_light[c] * (0.6 * np.exp(-from_wall / 2.5))[:, None]
    colour = albedo * light

    on_disc = radius < scene.DISC_RADIUS
    if np.any(on_disc):
        side = disc.shape[0]
        fx = (x[on_disc] / scene.DISC_RADIUS + 1) / 2 * side - 0.5
        fz = (z[on_disc] / scene.DISC_RADIUS + 1) / 2 * side - 0.5
        colour[on_disc] = _bilinear(disc, fx, fz) * 0.9
    return colour


def _bilinear(picture, fx, fy):
    side = picture.shape[0]
    x0 = np.clip(np.floor(fx).astype(np.int64), 0, side - 2)
    y0 = np.clip(np.floor(fy).astype(np.int64), 0, side - 2)
    tx = np.clip(fx - x0, 0, 1)[:, None]
    ty = np.clip(fy - y0, 0, 1)[:, None]
    top = picture[y0, x0] * (1 - tx) + picture[y0, x0 + 1] * tx
    bottom = picture[y0 + 1, x0] * (1 - tx) + picture[y0 + 1, x0 + 1] * tx
    return top * (1 - ty) + bottom * ty


def lamp_glow(lamps, direction):
    glow = np.zeros(direction.shape[:1], np.float32)
    eye = np.array([0.0, scene.CAMERA_HEIGHT, 0.0])
    for lamp in lamps:
        towards = lamp.position - eye
        distance = np.linalg.norm(towards)
        cosine = direction @ (towards / distance)
        angle = np.sqrt(np.clip(2 * (1 - cosine), 0, None))
        glow += lamp.brightness * (1.8 * np.exp(-(angle * distance / 0.16) ** 2)
                                   + 0.22 * np.exp(-angle * distance / 0.9))
    return glow[:, None] * LAMP_COLOUR


def _shade_strip(court, cols, disc, latitudes):
    rows, columns = len(latitudes), len(cols.longitude)
    rr, cc = np.meshgrid(np.arange(rows), np.arange(columns), indexing="ij")
    rr, cc = rr.ravel(), cc.ravel()
    latitude = latitudes[rr]
    slope = np.tan(latitude)
    colour = np.zeros((rows * columns, 3), np.float32)

    wall_height = scene.CAMERA_HEIGHT + cols.distance[cc] * slope
    wall = (wall_height >= 0) & (wall_height <= cols.height[cc])
    ground = wall_height < 0
    # A pitched roof rises back from the eaves; find where the ray meets it.
    roof_slope = cols.roof_slope[cc]
    denominator = slope - cols.cos_incidence[cc] * roof_slope
    with np.errstate(divide="ignore", invalid="ignore"):
        reach = (cols.height[cc] - scene.CAMERA_HEIGHT - cols.plane_distance[cc] * roof_slope) / denominator
    offset = reach * cols.cos_incidence[cc] - cols.plane_distance[cc]
    roof = ((wall_height > cols.height[cc]) & (roof_slope > 0) & (denominator < 0)
            & (offset >= 0) & (offset <= cols.roof_depth[cc]))
    skyline_height = scene.CAMERA_HEIGHT + scene.SKYLINE_DISTANCE * slope
    skyline = ~wall & ~roof & ~ground & (skyline_height <= cols.skyline_height[cc])
    sky = ~wall & ~roof & ~ground & ~skyline

    colour[wall] = shade_walls(cols, court.lamps, cc[wall], wall_height[wall])
    colour[roof] = shade_roofs(cols, cc[roof], offset[roof])
    colour[skyline] = shade_skyline(cols, cc[skyline], skyline_height[skyline])
    colour[sky] = sky_colour(latitude[sky], cols.longitude[cc[sky]])
    with np.errstate(divide="ignore"):
        ground_reach = scene.CAMERA_HEIGHT / -slope[ground]
    colour[ground] = shade_ground(cols, court.lamps, disc, cc[ground], ground_reach)

    direction = np.stack([np.cos(latitude) * cols.dx[cc], np.sin(latitude),
                          np.cos(latitude) * cols.dz[cc]], axis=1)
    colour += lamp_glow(court.lamps, direction)
    return colour.reshape(rows, columns, 3)


def render_panorama(side):
    """The photograph as an RGB float array (side x side), before grain and tone."""
    court = scene.make_courtyard()
    samples = side * SUPERSAMPLING
    longitudes = (np.arange(samples) + 0.5) / samples * 2 * math.pi
    cols = _Columns(court, longitudes)
    disc = logo_disc_picture(1024)
    picture = np.zeros((side, side, 3), np.float32)
    for first in range(0, samples, STRIP_ROWS):
        sample_rows = np.arange(first, min(first + STRIP_ROWS, samples))
        latitudes = math.pi / 2 - (sample_rows + 0.5) / samples * math.pi
        strip = _shade_strip(court, cols, disc, latitudes)
        strip = strip.reshape(len(sample_rows) // SUPERSAMPLING, SUPERSAMPLING, side, SUPERSAMPLING, 3)
        out = first // SUPERSAMPLING
        picture[out:out + strip.shape[0]] = strip.mean(axis=(1, 3))
    return picture
