"""The end-to-end run's Wine prefix: "make" creates it once (wineboot -i, about 10 s) before any
case runs; "end" ends its wineserver after the last case, even one that a timeout killed."""

import sys

import harness
import wine_display


def main(action):
    wine_display.end_on_sigterm()
    places = harness.Places()
    places.logs.mkdir(parents=True, exist_ok=True)
    if action == "make":
        with wine_display.VirtualDisplay(log_path=places.logs / "xvfb.log") as display:
            wine_display.WinePrefix(places.prefix, display.name).create()
        print(f"wine prefix ready: {places.prefix}")
    else:
        wine_display.WinePrefix(places.prefix).end_server()
        print(f"wineserver of {places.prefix} ended")


if __name__ == "__main__":
    if len(sys.argv) != 2 or sys.argv[1] not in ("make", "end"):
        sys.exit("usage: prefix_fixture.py make|end")
    main(sys.argv[1])
