"""What the drawn surface shows of the panorama photograph for a given vertical field of view and
turn about the vertical axis (RotationY, with RotationX at 0): the texel under each screen
point, the colours to expect around chosen points, and how well a screenshot fits a view, so
that a test can tell from a screenshot which view is drawn."""

import math

SAMPLE_RADIUS = 3      # screen pixels around each point, averaged
COLOUR_TOLERANCE = 10  # per channel, 0 to 255: two JPEG decoders, linear filtering, rounding
# A grid over the surface, and the share of it at which a screenshot must show the expected
# colours to fit a field of view: not all of it, since the sphere's flat facets put a few
# points on sharp edges a pixel off the exact sphere.
FIT_GRID = [(dx, dy) for dx in range(-480, 481, 80) for dy in range(-320, 321, 80)]
FIT_SHARE = 0.8


def texture_point(dx, dy_up, surface_height, field_of_view, rotation_y=0):
    """Texture coordinates (s, t) seen at (dx, dy_up) pixels from the centre of the surface.

    With the rotations at 0 the eye looks along -z with +y up; the sphere puts longitude 0
    on +x and 270 degrees on -z, s = longitude / 360 and t = 0 at the nadir, 1 at the zenith.
    The modelview turns the sphere by rotation_y degrees about +y, so a ray meets the sphere
    where the opposite turn takes it: at 90 the centre shows longitude 0, the photograph's
    left and right edge."""
    focal = (surface_height / 2) / math.tan(math.radians(field_of_view / 2))
    turn = math.radians(rotation_y)
    x = dx * math.cos(turn) + focal * math.sin(turn)
    y = dy_up
    z = dx * math.sin(turn) - focal * math.cos(turn)
    longitude = math.atan2(z, x) % (2 * math.pi)
    latitude = math.asin(y / math.sqrt(x * x + y * y + z * z))
    return longitude / (2 * math.pi), latitude / math.pi + 0.5


def photograph_mean(photo, surface_width, surface_height, x, y, field_of_view, rotation_y=0):
    """The photograph's average colour over the texels that the screen square around pixel (x, y) shows."""
    columns, rows = [], []
    for px in (x - SAMPLE_RADIUS, x + SAMPLE_RADIUS + 1):
        for py in (y - SAMPLE_RADIUS, y + SAMPLE_RADIUS + 1):
            s, t = texture_point(px - surface_width / 2, surface_height / 2 - py, surface_height, field_of_view,
                                 rotation_y)
            columns.append(s * photo.width)
            rows.append((1 - t) * photo.height)  # the photograph's top row is t = 1
    if max(columns) - min(columns) > photo.width / 2:
        # The square straddles the seam: its left part lies at the photograph's right edge.
        columns = [c + photo.width if c < photo.width / 2 else c for c in columns]
    return _wrapped_mean(photo, math.floor(min(columns)), math.floor(min(rows)), math.ceil(max(columns)) - 1,
                         math.ceil(max(rows)) - 1)


def _wrapped_mean(photo, left, top, right, bottom):
    """photo.mean, with the columns from photo.width on taken from the photograph's left edge again."""
    if right < photo.width:
        return photo.mean(left, top, right, bottom)
    parts = [(photo.mean(left, top, photo.width - 1, bottom), photo.width - left),
             (photo.mean(0, top, right - photo.width, bottom), right - photo.width + 1)]
    total = sum(width for _, width in parts)
    return tuple(sum(colour[c] * width for colour, width in parts) / total for c in range(3))


def expected_colours(photo, points, width, height, field_of_view, rotation_y=0):
    """{(dx, dy_up): colour} that a width x height surface should show around each point from its centre."""
    return {p: photograph_mean(photo, width, height, width // 2 + p[0], height // 2 - p[1], field_of_view,
                               rotation_y) for p in points}


def seen_colours(image, offset, points, width, height):
    """{(dx, dy_up): colour} around each point from the centre of a screenshot of the surface."""
    ox, oy = offset
    seen = {}
    for (dx, dy_up) in points:
        x, y = width // 2 + dx - ox, height // 2 - dy_up - oy
        seen[(dx, dy_up)] = image.mean(x - SAMPLE_RADIUS, y - SAMPLE_RADIUS, x + SAMPLE_RADIUS, y + SAMPLE_RADIUS)
    return seen


def colours_off(seen, expected):
    """{point: (seen, expected)}, rounded, for the points whose colours differ by more than the tolerance."""
    return {p: (tuple(round(c) for c in seen[p]), tuple(round(c) for c in expected[p])) for p in expected
            if max(abs(a - b) for a, b in zip(seen[p], expected[p])) > COLOUR_TOLERANCE}


def fitting_share(seen, expected):
    """The share of the points at which the seen colours match the expected ones."""
    return 1 - len(colours_off(seen, expected)) / len(expected)
