"""Writes pixel arrays as JPEG files with libjpeg-turbo's cjpeg.

cjpeg is used rather than PIL because it writes restart markers and lets every component keep
full resolution (4:4:4) in both baseline and progressive files.
"""
import subprocess

import numpy as np


def _ppm_bytes(rgb):
    height, width, _ = rgb.shape
    return b"P6\n%d %d\n255\n" % (width, height) + np.ascontiguousarray(rgb, np.uint8).tobytes()


def write_jpeg(path, rgb, quality, progressive=False, restart_rows=0):
    """Encodes an RGB uint8 array (rows top first) to path; 3 components, no subsampling."""
    command = ["cjpeg", "-quality", str(quality), "-sample", "1x1,1x1,1x1", "-optimize"]
    command += ["-progressive"] if progressive else ["-baseline"]
    if restart_rows:
        command += ["-restart", str(restart_rows)]
    encoded = subprocess.run(command, input=_ppm_bytes(rgb), stdout=subprocess.PIPE, check=True).stdout
    with open(path, "wb") as out:
        out.write(encoded)
