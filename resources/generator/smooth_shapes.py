"""Shapes drawn at three times the size and reduced, so that their curves are smooth.

Text is drawn afterwards at full size, where the font's own hinting keeps it crisp.
"""
from PIL import Image, ImageDraw

SCALE = 3


class SmoothCanvas:
    def __init__(self, width, height, background):
        self.size = (width, height)
        self.picture = Image.new("RGB", (width * SCALE, height * SCALE), background)
        self.draw = ImageDraw.Draw(self.picture)

    @staticmethod
    def _scaled(box):
        return [round(v * SCALE) for v in box]

    def rounded_rectangle(self, box, radius, fill=None, outline=None, width=1):
        self.draw.rounded_rectangle(self._scaled(box), radius * SCALE, fill=fill, outline=outline,
                                    width=round(width * SCALE))

    def polygon(self, points, fill):
        self.draw.polygon([(x * SCALE, y * SCALE) for x, y in points], fill=fill)

    def line(self, points, fill, width=1):
        self.draw.line(self._scaled(points), fill=fill, width=round(width * SCALE))

    def reduced(self):
        return self.picture.resize(self.size, Image.LANCZOS)
