"""Makes the six pictures that saranth.scr embeds, into the resources folder.

Run by tools/make-pictures. Every seed is fixed and nothing depends on the clock or the
machine's settings, so the same tools give the same bytes.
"""
import os
import sys

import numpy as np

import key_chart
import notices
import panorama_renderer
import photo_finish
import program_icon
from ico_writer import ico_bytes
from jpeg_writer import write_jpeg

PHOTOGRAPH_SIDE = 2048
PHOTOGRAPH_QUALITY = 90
# A restart marker after every row of 8 x 8 blocks: a damaged stretch spoils one row, not the rest.
RESTART_EVERY_ROWS = 1
DRAWING_QUALITY = 95


def make_photographs(folder):
    picture = panorama_renderer.render_panorama(PHOTOGRAPH_SIDE)
    picture = photo_finish.add_grain(photo_finish.add_glare(picture))
    large = photo_finish.to_bytes(picture)
    write_jpeg(os.path.join(folder, "panorama_2048.jpg"), large, PHOTOGRAPH_QUALITY,
               restart_rows=RESTART_EVERY_ROWS)
    write_jpeg(os.path.join(folder, "panorama_1024.jpg"), photo_finish.half_size(large), PHOTOGRAPH_QUALITY,
               restart_rows=RESTART_EVERY_ROWS)


def make_drawings(folder):
    write_jpeg(os.path.join(folder, "key_chart.jpg"), np.asarray(key_chart.key_chart_picture()),
               DRAWING_QUALITY, progressive=True)
    write_jpeg(os.path.join(folder, "notice_medium.jpg"), np.asarray(notices.medium_quality_notice()),
               DRAWING_QUALITY)
    write_jpeg(os.path.join(folder, "notice_low.jpg"), np.asarray(notices.low_quality_notice()),
               DRAWING_QUALITY)
    with open(os.path.join(folder, "saranth.ico"), "wb") as out:
        out.write(ico_bytes(program_icon.icon_pixels(), program_icon.transparency_mask()))


def main(folder):
    make_drawings(folder)
    make_photographs(folder)


if __name__ == "__main__":
    main(sys.argv[1] if len(sys.argv) > 1 else os.path.join(os.path.dirname(os.path.abspath(__file__)), ".."))
