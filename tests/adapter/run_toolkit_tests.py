"""Runs toolkit_tests.exe (the window toolkit's adapter tests) under Wine on a private Xvfb,
in the end-to-end run's Wine prefix, and passes its exit code on. GoogleTest's report
goes to standard output. Extra arguments go to the test program (--gtest_filter=...)."""

import subprocess
import sys
from pathlib import Path

sys.path.insert(0, str(Path(__file__).resolve().parents[1] / "e2e"))

import harness  # noqa: E402
import wine_display  # noqa: E402

RUN_SECONDS = 300
# NOTE: Wine treats an activated top-level window as one a window manager handles and, on
# hiding it, waits 2 s for a window manager that Xvfb does not have. Unmanaged windows for
# this program alone (its AppDefaults key) spare that wait at each form the tests unload.
UNMANAGED_WINDOWS = ["reg", "add", r"HKCU\Software\Wine\AppDefaults\toolkit_tests.exe\X11 Driver",
                     "/v", "Managed", "/d", "N", "/f"]


def main(arguments):
    wine_display.end_on_sigterm()
    places = harness.Places()
    program = harness.environment_path("SARANTH_WINDOWS_BUILD_DIR") / "tests" / "adapter" / "toolkit_tests.exe"
    if not program.exists():
        sys.exit(f"{program} is missing: build the windows preset first")
    places.logs.mkdir(parents=True, exist_ok=True)
    with wine_display.VirtualDisplay(harness.SCREEN_WIDTH, harness.SCREEN_HEIGHT,
                                     places.logs / "adapter_xvfb.log") as display:
        prefix = wine_display.WinePrefix(places.prefix, display.name)
        prefix.create()
        prefix.start_server()
        try:
            prefix.run(*UNMANAGED_WINDOWS)
            exit_code, output = prefix.run(program, *arguments, timeout=RUN_SECONDS)
        except subprocess.TimeoutExpired:
            print(f"toolkit_tests.exe did not end within {RUN_SECONDS} s")
            return 1
        finally:
            prefix.end_server()
    print(output, end="")
    return exit_code


if __name__ == "__main__":
    sys.exit(main(sys.argv[1:]))
