"""Writes a one-image .ico file: a 24-bit bitmap with a 1-bit AND mask.

Written by hand because PIL's ICO writer stores 32-bit images with alpha, not 24 bits and a mask.
"""
import struct

import numpy as np


def ico_bytes(rgb, transparent):
    """rgb: (n, n, 3) uint8, rows top first; transparent: (n, n) bool, True where the mask hides."""
    size = rgb.shape[0]
    assert rgb.shape == (size, size, 3) and transparent.shape == (size, size) and size <= 256
    # Hidden pixels are black in the colour image, so that AND then XOR leaves the screen as it was.
    colours = np.where(transparent[:, :, None], 0, rgb).astype(np.uint8)
    colour_rows = [colours[y, :, ::-1].tobytes() for y in reversed(range(size))]
    colour_stride = (size * 3 + 3) // 4 * 4
    mask_stride = ((size + 31) // 32) * 4
    mask_rows = [np.packbits(transparent[y]).tobytes().ljust(mask_stride, b"\0")
                 for y in reversed(range(size))]
    pixels = b"".join(row.ljust(colour_stride, b"\0") for row in colour_rows) + b"".join(mask_rows)
    # The image's header gives twice the height: the colour rows and then the mask rows.
    info = struct.pack("<IiiHHIIiiII", 40, size, 2 * size, 1, 24, 0, len(pixels), 0, 0, 0, 0)
    image = info + pixels
    directory = struct.pack("<HHH", 0, 1, 1)
    entry = struct.pack("<BBBBHHII", size % 256, size % 256, 0, 0, 1, 24, len(image), 6 + 16)
    return directory + entry + image
