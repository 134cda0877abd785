"""The fonts of the pictures and the drawing of text in them.

DejaVu (Debian fonts-dejavu-core) has every Turkish letter (İ ı Ş ş Ğ ğ Ü ü Ö ö Ç ç). The core
package has no oblique faces, so italics are the upright face sheared, as a typesetter would
fake them.
"""
from PIL import Image, ImageDraw, ImageFont

_FONT_DIR = "/usr/share/fonts/truetype/dejavu/"
_FACES = {"regular": "DejaVuSans.ttf", "bold": "DejaVuSans-Bold.ttf"}
_ITALIC_SLANT = 0.21


def font(face, size):
    return ImageFont.truetype(_FONT_DIR + _FACES[face], size)


def text_width(text, face, size, italic=False):
    left, _, right, _ = font(face, size).getbbox(text)
    return right - left + (int(size * _ITALIC_SLANT) if italic else 0)


def draw_text(picture, position, text, face, size, colour, italic=False, anchor="la"):
    """Draws text onto an RGB picture; with italic, the glyphs lean right about their baseline."""
    if not italic:
        ImageDraw.Draw(picture).text(position, text, font=font(face, size), fill=colour, anchor=anchor)
        return
    typeface = font(face, size)
    ascent, descent = typeface.getmetrics()
    width = text_width(text, face, size, italic=True) + 4
    height = ascent + descent
    mask = Image.new("L", (width, height), 0)
    ImageDraw.Draw(mask).text((0, 0), text, font=typeface, fill=255)
    # A pixel at height h above the baseline moves right by h * slant.
    mask = mask.transform(mask.size, Image.AFFINE,
                          (1, _ITALIC_SLANT, -_ITALIC_SLANT * ascent, 0, 1, 0),
                          resample=Image.BICUBIC)
    x, y = position
    if anchor[0] == "m":
        x -= width // 2
    if anchor[1] == "s":
        y -= ascent
    elif anchor[1] == "m":
        y -= height // 2
    picture.paste(Image.new("RGB", mask.size, colour), (int(x), int(y)), mask)


def draw_centred_runs(picture, centre_x, top, runs, face, size):
    """Draws a line made of (text, colour) runs, centred as a whole on centre_x."""
    typeface = font(face, size)
    whole = "".join(text for text, _ in runs)
    x = centre_x - typeface.getlength(whole) / 2
    draw = ImageDraw.Draw(picture)
    for text, colour in runs:
        draw.text((x, top), text, font=typeface, fill=colour)
        x += typeface.getlength(text)
