"""Deterministic value noise on a lattice, for stone, plaster and paving texture.

Everything is computed from integer hashes of lattice coordinates, so the same inputs give
the same values on every machine and no random state is carried between calls.
"""
import numpy as np

_MASK32 = np.uint64(0xFFFFFFFF)


def lattice_hash(ix, iy, seed):
    """A value in [0, 1) for each integer lattice point (ix, iy) under a seed."""
    h = (ix.astype(np.int64).astype(np.uint64) * np.uint64(374761393)
         + iy.astype(np.int64).astype(np.uint64) * np.uint64(668265263)
         + np.uint64(seed) * np.uint64(2246822519)) & _MASK32
    h = ((h ^ (h >> np.uint64(13))) * np.uint64(1274126177)) & _MASK32
    h = h ^ (h >> np.uint64(16))
    return (h & np.uint64(0xFFFF)).astype(np.float32) / np.float32(65536.0)


def value_noise(x, y, seed):
    """Smoothly interpolated lattice noise in [0, 1) at real coordinates (x, y)."""
    fx = np.floor(x)
    fy = np.floor(y)
    tx = (x - fx).astype(np.float32)
    ty = (y - fy).astype(np.float32)
    tx = tx * tx * (3 - 2 * tx)
    ty = ty * ty * (3 - 2 * ty)
    ix = fx.astype(np.int64)
    iy = fy.astype(np.int64)
    a = lattice_hash(ix, iy, seed)
    b = lattice_hash(ix + 1, iy, seed)
    c = lattice_hash(ix, iy + 1, seed)
    d = lattice_hash(ix + 1, iy + 1, seed)
    return (a + (b - a) * tx) + ((c + (d - c) * tx) - (a + (b - a) * tx)) * ty


def fractal_noise(x, y, seed, octaves=3):
    """Sum of octaves of value noise, each twice as fine and half as strong; range [0, 1)."""
    total = np.zeros(np.broadcast(x, y).shape, np.float32)
    weight = 1.0
    norm = 0.0
    for octave in range(octaves):
        scale = 2.0 ** octave
        total += weight * value_noise(x * scale, y * scale, seed + 101 * octave)
        norm += weight
        weight *= 0.5
    return total / norm
