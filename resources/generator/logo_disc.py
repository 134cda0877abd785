"""The logo disc that covers the nadir of the panorama: lettering round its rim, an emblem inside.

The picture is a flat top view: its columns run along +x and its rows along +z of the scene, so
that someone looking straight down, with the view's top towards -z, reads the lettering upright.
"""
import math

import numpy as np
from PIL import Image, ImageDraw

import fonts

RIM_TEXT = "SARANTH  \u2605  TARVELIN  \u2605  "
RIM_REPEATS = 2


def _ring(draw, centre, radius, width, colour):
    c = centre
    draw.ellipse((c - radius, c - radius, c + radius, c + radius), outline=colour, width=width)


def _disc(draw, centre, radius, colour):
    c = centre
    draw.ellipse((c - radius, c - radius, c + radius, c + radius), fill=colour)


def _rim_lettering(picture, centre, radius, size, colour):
    """Letters stand on a circle with their tops outward, read clockwise from the top."""
    typeface = fonts.font("bold", size)
    text = RIM_TEXT * RIM_REPEATS
    advances = [typeface.getlength(ch) for ch in text]
    spread = 2 * math.pi * radius / sum(advances)
    angle = 0.0
    for ch, advance in zip(text, advances):
        step = advance * spread / radius
        middle = angle + step / 2
        angle += step
        if ch == " ":
            continue
        glyph = Image.new("L", (2 * size, 2 * size), 0)
        ImageDraw.Draw(glyph).text((size, size), ch, font=typeface, fill=255, anchor="mm")
        glyph = glyph.rotate(-math.degrees(middle), resample=Image.BICUBIC)
        x = centre + radius * math.sin(middle) - size
        y = centre - radius * math.cos(middle) - size
        picture.paste(Image.new("RGB", glyph.size, colour), (int(round(x)), int(round(y))), glyph)


def _emblem(draw, centre, radius, colour, width):
    """A globe of meridians and parallels under an eight-point compass star."""
    c = centre
    _ring(draw, c, radius, width, colour)
    for fraction in (0.35, 0.72):
        half = radius * fraction
        draw.ellipse((c - half, c - radius, c + half, c + radius), outline=colour, width=width)
    for latitude in (-50, -20, 20, 50):
        y = c - radius * math.sin(math.radians(latitude))
        half = radius * math.cos(math.radians(latitude))
        draw.line((c - half, y, c + half, y), fill=colour, width=width)
    draw.line((c - radius, c, c + radius, c), fill=colour, width=width)
    draw.line((c, c - radius, c, c + radius), fill=colour, width=width)
    star = []
    for k in range(16):
        reach = radius * (1.28 if k % 4 == 0 else (0.62 if k % 2 == 0 else 0.2))
        theta = k * math.pi / 8
        star.append((c + reach * math.sin(theta), c - reach * math.cos(theta)))
    draw.polygon(star, fill=colour)
    _disc(draw, c, radius * 0.09, (238, 228, 204))


def logo_disc_picture(side):
    """An RGB float array (side x side, values 0 to 1) of the disc filling the square."""
    scale = 2
    big = side * scale
    c = big / 2
    r = big / 2
    picture = Image.new("RGB", (big, big), (0, 0, 0))
    draw = ImageDraw.Draw(picture)
    gold = (214, 178, 98)
    cream = (238, 228, 204)
    _disc(draw, c, r, gold)
    _disc(draw, c, r * 0.965, (22, 34, 66))
    _disc(draw, c, r * 0.70, gold)
    _disc(draw, c, r * 0.68, (30, 48, 92))
    _ring(draw, c, r * 0.94, max(2, big // 400), gold)
    _rim_lettering(picture, c, r * 0.825, int(r * 0.16), cream)
    _emblem(draw, c, r * 0.40, gold, max(3, big // 220))
    picture = picture.resize((side, side), Image.LANCZOS)
    return np.asarray(picture, np.float32) / 255.0
