"""The key chart: which keys work the photograph, in Turkish and English."""
from dataclasses import dataclass

from PIL import ImageDraw

import fonts
from smooth_shapes import SmoothCanvas

WIDTH, HEIGHT = 650, 286
VERSION = "1.0.0.3"

KEY_FACE = (226, 226, 224)
GREEN, ORANGE_RED, LIGHT_BLUE, YELLOW, WHITE = (
    (172, 226, 158), (250, 148, 108), (170, 210, 246), (250, 234, 128), (255, 255, 255))
BLACK, GREY, DARK_GREY, LIGHT_GREY, RULE_GREY = (0, 0, 0), (110, 110, 110), (70, 70, 70), (160, 160, 160), (175, 175, 175)


@dataclass
class Key:
    name: str               # the cap's text, or up/down/left/right for an arrow
    turkish: str
    english: str
    face: tuple = KEY_FACE


@dataclass
class Frame:
    turkish: str
    english: str
    key_width: int
    rows: list               # rows of keys; None leaves a gap


FRAMES = [
    Frame("DİĞER TUŞLAR", "OTHER KEYS", 58, [
        [Key("F9", "Geri", "Back"), Key("F1", "Yardım", "Help")],
        [Key("F2", "Geniş Açı", "Widest"), Key("F10", "Çıkış", "Exit")]]),
    Frame("YÖN TUŞLARI", "SIDE KEYS", 48, [
        [None, Key("up", "Yukarı", "Up"), None],
        [Key("left", "Sola", "Left"), Key("down", "Aşağı", "Down"), Key("right", "Sağa", "Right")]]),
    Frame("RENK TUŞLARI", "COLOR KEYS", 48, [
        [Key("F3", "Gerçek", "Original", WHITE), Key("F4", "Renk", "Color", GREEN),
         Key("F5", "Renk", "Color", ORANGE_RED)],
        [Key("F6", "Renk", "Color", LIGHT_BLUE), Key("F7", "Renk", "Color", YELLOW),
         Key("F8", "Az Işık", "Light", WHITE)]]),
    Frame("YAKINLAŞTIRMA", "ZOOM KEYS", 66, [
        [Key("Home", "Daralt", "Tight"), Key("Page Up", "Yakın", "Zoom-In")],
        [Key("End", "Geniş", "Wide"), Key("Page Dw", "Uzak", "Zoom-Out")]]),
]

TITLE = "Saranth Tarvelin Fotoğraf Üzerindeki İşlem Tuşları"
MOUSE_TURKISH = "Fare ile görüntüyü sağa, sola, yukarı ve aşağı çevirin; fare tekerleğiyle yakınlaşıp uzaklaşın."
MOUSE_ENGLISH = "Move the mouse to turn the view right, left, up and down; roll the wheel to zoom in and out."
FOOTER_TURKISH = ("Saranth Tarvelin 360° panorama ekran koruyucusu  ·  düşük ve orta kalite sürümü  ·  "
                  "sürüm " + VERSION)
FOOTER_ENGLISH = ("Saranth Tarvelin 360° panorama screen saver  ·  low and medium quality edition  ·  "
                  "version " + VERSION)

KEY_HEIGHT, KEY_GAP, FRAME_PADDING = 48, 5, 6
FRAME_TOP, FRAME_BOTTOM = 36, 176
TAB_TOP, TAB_BOTTOM = 153, 190
MOUSE_RULE_TOP, MOUSE_RULE_BOTTOM = 199, 235


def _frame_width(frame):
    columns = len(frame.rows[0])
    return columns * frame.key_width + (columns - 1) * KEY_GAP + 2 * FRAME_PADDING


def _frame_lefts():
    widths = [_frame_width(f) for f in FRAMES]
    gap = (WIDTH - sum(widths)) / (len(FRAMES) + 1)
    lefts, x = [], gap
    for w in widths:
        lefts.append(round(x))
        x += w + gap
    return lefts


def _arrow(canvas, centre_x, centre_y, direction):
    points = [(0, -7), (6, 0), (2, 0), (2, 7), (-2, 7), (-2, 0), (-6, 0)]
    turn = {"up": lambda x, y: (x, y), "down": lambda x, y: (x, -y),
            "left": lambda x, y: (y, x), "right": lambda x, y: (-y, x)}[direction]
    canvas.polygon([(centre_x + turn(x, y)[0], centre_y + turn(x, y)[1]) for x, y in points], BLACK)


def _fitting_size(text, face, largest, room, italic=False):
    size = largest
    while size > 6 and fonts.text_width(text, face, size, italic) > room:
        size -= 1
    return size


def _key_shape(canvas, box, key):
    left, top, right, bottom = box
    canvas.rounded_rectangle((left + 1, top + 2, right + 1, bottom + 2), 5, fill=(150, 150, 150))
    canvas.rounded_rectangle(box, 5, fill=(248, 248, 248), outline=(128, 128, 128), width=1)
    canvas.rounded_rectangle((left + 2.5, top + 2, right - 2, bottom - 3.5), 4, fill=key.face)
    if key.name in ("up", "down", "left", "right"):
        _arrow(canvas, (left + right) / 2, top + 11, key.name)


def _key_text(picture, box, key):
    left, top, right, _ = box
    centre = (left + right) / 2
    room = right - left - 6
    draw = ImageDraw.Draw(picture)
    if key.name not in ("up", "down", "left", "right"):
        size = _fitting_size(key.name, "bold", 12, room)
        draw.text((centre, top + 11), key.name, font=fonts.font("bold", size), fill=BLACK, anchor="mm")
    size = _fitting_size(key.turkish, "regular", 10, room)
    draw.text((centre, top + 26), key.turkish, font=fonts.font("regular", size), fill=BLACK, anchor="mm")
    size = _fitting_size(key.english, "bold", 9, room, italic=True)
    fonts.draw_text(picture, (centre, top + 39), key.english, "bold", size, DARK_GREY, italic=True, anchor="mm")


def _key_boxes(frame, left):
    for row_index, row in enumerate(frame.rows):
        for column, key in enumerate(row):
            if key is None:
                continue
            x = left + FRAME_PADDING + column * (frame.key_width + KEY_GAP)
            y = FRAME_TOP + 8 + row_index * (KEY_HEIGHT + KEY_GAP)
            yield (x, y, x + frame.key_width, y + KEY_HEIGHT), key


def key_chart_picture():
    canvas = SmoothCanvas(WIDTH, HEIGHT, WHITE)
    lefts = _frame_lefts()
    canvas.line((12, 28, WIDTH - 12, 28), RULE_GREY, 1)
    for frame, left in zip(FRAMES, lefts):
        right = left + _frame_width(frame)
        canvas.rounded_rectangle((left, FRAME_TOP, right, FRAME_BOTTOM), 9, fill=(246, 246, 246),
                                 outline=(150, 150, 150), width=1.4)
        canvas.rounded_rectangle((left + 8, TAB_TOP, right - 8, TAB_BOTTOM), 6, fill=(236, 236, 236),
                                 outline=(150, 150, 150), width=1.2)
        for box, key in _key_boxes(frame, left):
            _key_shape(canvas, box, key)
    canvas.line((12, MOUSE_RULE_TOP, WIDTH - 12, MOUSE_RULE_TOP), RULE_GREY, 1)
    canvas.line((12, MOUSE_RULE_BOTTOM, WIDTH - 12, MOUSE_RULE_BOTTOM), RULE_GREY, 1)
    picture = canvas.reduced()

    draw = ImageDraw.Draw(picture)
    draw.text((WIDTH / 2, 15), TITLE, font=fonts.font("regular", 15), fill=(125, 125, 125), anchor="mm")
    for frame, left in zip(FRAMES, lefts):
        centre = left + _frame_width(frame) / 2
        room = _frame_width(frame) - 20
        draw.text((centre, TAB_TOP + 11), frame.turkish,
                  font=fonts.font("bold", _fitting_size(frame.turkish, "bold", 11, room)), fill=BLACK, anchor="mm")
        fonts.draw_text(picture, (centre, TAB_TOP + 26), frame.english, "bold",
                        _fitting_size(frame.english, "bold", 10, room, italic=True), GREY, italic=True, anchor="mm")
        for box, key in _key_boxes(frame, left):
            _key_text(picture, box, key)
    draw.text((WIDTH / 2, MOUSE_RULE_TOP + 10), MOUSE_TURKISH,
              font=fonts.font("regular", _fitting_size(MOUSE_TURKISH, "regular", 11, WIDTH - 24)), fill=BLACK, anchor="mm")
    draw.text((WIDTH / 2, MOUSE_RULE_TOP + 26), MOUSE_ENGLISH,
              font=fonts.font("regular", _fitting_size(MOUSE_ENGLISH, "regular", 11, WIDTH - 24)), fill=DARK_GREY, anchor="mm")
    draw.text((WIDTH / 2, 252), FOOTER_TURKISH, font=fonts.font("regular", 9), fill=LIGHT_GREY, anchor="mm")
    draw.text((WIDTH / 2, 268), FOOTER_ENGLISH, font=fonts.font("regular", 9), fill=LIGHT_GREY, anchor="mm")
    return picture
