"""The program icon: a silver-grey monitor whose white screen reads 360°, on a short stand."""
import numpy as np
from PIL import Image, ImageDraw

import fonts

SIDE = 48
# Rows of the stand: (first row, last row, first column, end column). Beside it the icon is clear.
STAND_ROWS = [(42, 44, 19, 29), (45, 47, 12, 36)]
FIRST_STAND_ROW = 42


def transparency_mask():
    """True where the icon lets the desktop show: beside the stand in the bottom six rows."""
    clear = np.zeros((SIDE, SIDE), bool)
    clear[FIRST_STAND_ROW:] = True
    for first, last, left, end in STAND_ROWS:
        clear[first:last + 1, left:end] = False
    return clear


def icon_pixels():
    scale = 4
    big = Image.new("RGB", (SIDE * scale, SIDE * scale), (255, 255, 255))
    draw = ImageDraw.Draw(big)

    def box(left, top, right, bottom):
        return [left * scale, top * scale, right * scale - 1, bottom * scale - 1]

    for first, last, left, end in STAND_ROWS:
        draw.rectangle(box(left, first, end, last + 1), fill=(150, 152, 158))
    draw.rectangle(box(12, 45, 36, 46), fill=(196, 198, 204))
    draw.rectangle(box(0, 0, SIDE, FIRST_STAND_ROW), fill=(92, 94, 100))
    draw.rectangle(box(1, 1, SIDE - 1, FIRST_STAND_ROW - 1), fill=(196, 198, 204))
    draw.rectangle(box(2, 2, SIDE - 2, 6), fill=(222, 224, 230))
    draw.rectangle(box(4, 4, SIDE - 4, 35), fill=(120, 122, 128))
    draw.rectangle(box(5, 5, SIDE - 5, 34), fill=(255, 255, 255))
    draw.ellipse(box(22, 36, 26, 40), fill=(120, 200, 120))
    big = big.resize((SIDE, SIDE), Image.LANCZOS)
    ImageDraw.Draw(big).text((SIDE / 2, 20), "360°", font=fonts.font("bold", 13), fill=(128, 128, 128),
                             anchor="mm")
    return np.asarray(big, np.uint8)
