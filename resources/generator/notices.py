"""The two notices shown for five seconds when the photograph is not at its best quality."""
from PIL import Image, ImageDraw

import fonts

WIDTH, HEIGHT = 610, 80
RED, BLACK, GREY = (200, 20, 20), (0, 0, 0), (120, 120, 120)
LARGE, SMALL = 14, 10

TURKISH_DETAIL = ("Bilgisayarınızın yapılandırması ya da ekran kartınızın OpenGL desteği "
                  "yüksek çözünürlüğü desteklemiyor olabilir.")
ENGLISH_DETAIL = "Your computer's graphics card may not support high-quality OpenGL."


def notice_picture(turkish_quality, english_quality):
    picture = Image.new("RGB", (WIDTH, HEIGHT), (255, 255, 255))
    centre = WIDTH / 2
    fonts.draw_centred_runs(picture, centre, 3, [
        ("OpenGL destekli Saranth Tarvelin fotoğrafı ", RED), (turkish_quality, BLACK),
        (" kalitede çalışıyor.", RED)], "bold", LARGE)
    ImageDraw.Draw(picture).text((centre, 21), TURKISH_DETAIL, font=fonts.font("regular", SMALL),
                                 fill=GREY, anchor="ma")
    fonts.draw_centred_runs(picture, centre, 41, [
        ("The OpenGL-supported Saranth Tarvelin works in ", RED), (english_quality, BLACK),
        (" quality.", RED)], "bold", LARGE)
    ImageDraw.Draw(picture).text((centre, 60), ENGLISH_DETAIL, font=fonts.font("regular", SMALL),
                                 fill=GREY, anchor="ma")
    return picture


def medium_quality_notice():
    return notice_picture("ORTA", "MEDIUM")


def low_quality_notice():
    return notice_picture("DÜŞÜK", "LOW")
