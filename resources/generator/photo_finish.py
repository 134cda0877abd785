"""Turns the rendered light into the stored photographs: glare round bright lights, film grain,
8-bit pixels, and the half-size copy.

Every filter wraps round from the right edge to the left, as the sphere does, so the meridian
where the edges meet stays seamless.
"""
import numpy as np
from PIL import Image

GRAIN_SEED = 1003


def _box_blur(picture, radius, axis, wrap):
    pad = [(0, 0)] * picture.ndim
    pad[axis] = (radius + 1, radius)
    padded = np.pad(picture, pad, mode="wrap" if wrap else "edge")
    summed = np.cumsum(padded, axis=axis, dtype=np.float64)
    upper = np.take(summed, np.arange(2 * radius + 1, summed.shape[axis]), axis=axis)
    lower = np.take(summed, np.arange(0, summed.shape[axis] - 2 * radius - 1), axis=axis)
    return ((upper - lower) / (2 * radius + 1)).astype(np.float32)


def _soft_blur(picture, radius):
    for _ in range(3):
        picture = _box_blur(picture, radius, axis=1, wrap=True)
        picture = _box_blur(picture, radius, axis=0, wrap=False)
    return picture


def add_glare(picture):
    """Lit windows and lamps bleed a little light round themselves, as through a real lens."""
    side = picture.shape[0]
    bright = np.clip(picture - 0.7, 0, None)
    return picture + 0.5 * _soft_blur(bright, max(1, side // 1024)) + 0.35 * _soft_blur(bright, max(2, side // 256))


def add_grain(picture):
    rng = np.random.default_rng(GRAIN_SEED)
    height, width, _ = picture.shape
    luminance = rng.normal(0.0, 0.007, (height, width, 1)).astype(np.float32)
    colour = rng.normal(0.0, 0.003, (height, width, 3)).astype(np.float32)
    return picture + luminance + colour


def to_bytes(picture):
    return (np.clip(picture, 0, 1) * 255 + 0.5).astype(np.uint8)


def half_size(pixels):
    """The picture at half its width and height, with a Lanczos filter wrapped round the meridian."""
    height, width, _ = pixels.shape
    margin = 8
    wrapped = np.concatenate([pixels[:, -margin:], pixels, pixels[:, :margin]], axis=1)
    channels = []
    for c in range(3):
        plane = Image.fromarray(wrapped[:, :, c].astype(np.float32), mode="F")
        plane = plane.resize((wrapped.shape[1] // 2, height // 2), Image.LANCZOS)
        channels.append(np.asarray(plane)[:, margin // 2:margin // 2 + width // 2])
    return (np.clip(np.stack(channels, axis=-1), 0, 255) + 0.5).astype(np.uint8)
