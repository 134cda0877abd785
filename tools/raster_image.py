"""RGB pictures for the screenshots of the Wine runs: reading X window dumps (xwd) and the
PPM that djpeg writes, writing PNG, and averaging a neighbourhood. Standard library only."""

import struct
import subprocess
import zlib

XWD_HEADER = struct.Struct(">25I")
ZPIXMAP = 2
LSB_FIRST = 0


class RasterImage:
    """A picture of width x height pixels, rows from the top, three bytes (R, G, B) each."""

    def __init__(self, width, height, rgb):
        if len(rgb) != width * height * 3:
            raise ValueError(f"{width}x{height} needs {width * height * 3} bytes, got {len(rgb)}")
        self.width, self.height, self.rgb = width, height, bytes(rgb)

    def mean(self, left, top, right, bottom):
        """Average colour of the pixels from (left, top) to (right, bottom) inclusive, clipped to the picture."""
        sums, count = [0, 0, 0], 0
        for y in range(max(0, top), min(self.height, bottom + 1)):
            for x in range(max(0, left), min(self.width, right + 1)):
                i = (y * self.width + x) * 3
                for c in range(3):
                    sums[c] += self.rgb[i + c]
                count += 1
        if count == 0:
            raise ValueError(f"({left}, {top})-({right}, {bottom}) lies outside the {self.width}x{self.height} picture")
        return tuple(s / count for s in sums)

    def mean_difference(self, other):
        """Mean absolute difference of the samples of two pictures of the same size, 0 to 255."""
        if (self.width, self.height) != (other.width, other.height):
            raise ValueError(f"{self.width}x{self.height} against {other.width}x{other.height}")
        return sum(abs(a - b) for a, b in zip(self.rgb, other.rgb)) / len(self.rgb)

    def crop(self, left, top, width, height):
        if left < 0 or top < 0 or left + width > self.width or top + height > self.height:
            raise ValueError(f"{width}x{height}+{left}+{top} does not fit in {self.width}x{self.height}")
        rows = (self.rgb[((top + r) * self.width + left) * 3:((top + r) * self.width + left + width) * 3]
                for r in range(height))
        return RasterImage(width, height, b"".join(rows))

    def write_png(self, path):
        raw = b"".join(b"\0" + self.rgb[r * self.width * 3:(r + 1) * self.width * 3] for r in range(self.height))

        def chunk(kind, data):
            return struct.pack(">I", len(data)) + kind + data + struct.pack(">I", zlib.crc32(kind + data))

        header = struct.pack(">IIBBBBB", self.width, self.height, 8, 2, 0, 0, 0)  # 8-bit RGB
        with open(path, "wb") as f:
            f.write(b"\x89PNG\r\n\x1a\n" + chunk(b"IHDR", header) + chunk(b"IDAT", zlib.compress(raw, 6))
                    + chunk(b"IEND", b""))


def _mask_shift(mask):
    shift = 0
    while mask and not (mask >> shift) & 1:
        shift += 1
    return shift


def read_xwd(data):
    """A TrueColor Z-pixmap dump of 24 or 32 bits per pixel, as xwd writes for a 24-bit Xvfb screen."""
    if len(data) < XWD_HEADER.size:
        raise ValueError("not an xwd dump: too short")
    (header_size, version, pixmap_format, _depth, width, height, _xoffset, byte_order, _unit, _bit_order,
     _pad, bits_per_pixel, bytes_per_line, _visual_class, red_mask, green_mask, blue_mask, _bits_per_rgb,
     _colormap_entries, ncolors, *_window) = XWD_HEADER.unpack_from(data)
    if version != 7 or pixmap_format != ZPIXMAP or bits_per_pixel not in (24, 32):
        raise ValueError(f"unsupported xwd dump: version {version}, format {pixmap_format}, {bits_per_pixel} bpp")
    start = header_size + ncolors * 12
    if len(data) < start + bytes_per_line * height:
        raise ValueError("xwd dump ends before its pixels do")
    step = bits_per_pixel // 8
    order = "little" if byte_order == LSB_FIRST else "big"
    shifts = [_mask_shift(m) for m in (red_mask, green_mask, blue_mask)]
    if red_mask == 0xFF0000 and green_mask == 0xFF00 and blue_mask == 0xFF and step == 4 and order == "little":
        # The usual case, done with slices: memory order B, G, R, pad.
        rgb = bytearray(width * height * 3)
        for y in range(height):
            row = data[start + y * bytes_per_line:start + y * bytes_per_line + width * 4]
            out = y * width * 3
            rgb[out:out + width * 3:3] = row[2::4]
            rgb[out + 1:out + width * 3:3] = row[1::4]
            rgb[out + 2:out + width * 3:3] = row[0::4]
        return RasterImage(width, height, rgb)
    rgb = bytearray()
    for y in range(height):
        base = start + y * bytes_per_line
        for x in range(width):
            value = int.from_bytes(data[base + x * step:base + (x + 1) * step], order)
            rgb += bytes(((value & m) >> s) & 0xFF for m, s in zip((red_mask, green_mask, blue_mask), shifts))
    return RasterImage(width, height, rgb)


def read_ppm(data):
    """A binary PPM (P6) or PGM (P5) of 8-bit samples, as djpeg writes for colour and grey JPEGs."""
    fields, pos = [], 0
    while len(fields) < 4:
        while data[pos:pos + 1].isspace():
            pos += 1
        if data[pos:pos + 1] == b"#":
            pos = data.index(b"\n", pos)
            continue
        end = pos
        while not data[end:end + 1].isspace():
            end += 1
        fields.append(data[pos:end])
        pos = end
    if fields[0] not in (b"P5", b"P6") or int(fields[3]) != 255:
        raise ValueError("not an 8-bit binary PPM or PGM")
    width, height = int(fields[1]), int(fields[2])
    if fields[0] == b"P5":
        grey = data[pos + 1:pos + 1 + width * height]
        rgb = bytearray(len(grey) * 3)
        for c in range(3):
            rgb[c::3] = grey
        return RasterImage(width, height, rgb)
    return RasterImage(width, height, data[pos + 1:pos + 1 + width * height * 3])


def read_jpeg(path):
    """Decodes a JPEG with djpeg (libjpeg-turbo-progs)."""
    return read_ppm(subprocess.run(["djpeg", "-ppm", str(path)], check=True, capture_output=True).stdout)
