"""Runs an adapter test program (GoogleTest with real windows, from the windows build) under
Wine on a private Xvfb, in the end-to-end run's Wine prefix, and passes its exit code on.
The first argument names the program by its path under the windows build folder
(tests/adapter/toolkit_tests.exe); the others go to it (--gtest_filter=...). GoogleTest's
report goes to standard output."""

import subprocess
import sys
from pathlib import Path

sys.path.insert(0, str(Path(__file__).resolve().parents[1] / "e2e"))

import harness  # noqa: E402
import wine_display  # noqa: E402

RUN_SECONDS = 300


def unmanaged_windows(program_name):
    """NOTE: Wine treats an activated top-level window as one a window manager handles and, on
    hiding it, waits 2 s for a window manager that Xvfb does not have. Unmanaged windows for
    the test program alone (its AppDefaults key) spare that wait at each form the tests unload."""
    return ["reg", "add", rf"HKCU\Software\Wine\AppDefaults\{program_name}\X11 Driver",
            "/v", "Managed", "/d", "N", "/f"]


def main(program_path, arguments):
    wine_display.end_on_sigterm()
    places = harness.Places()
    program = harness.environment_path("SARANTH_WINDOWS_BUILD_DIR") / program_path
    if not program.exists():
        sys.exit(f"{program} is missing: build the windows preset first")
    places.logs.mkdir(parents=True, exist_ok=True)
    with wine_display.VirtualDisplay(harness.SCREEN_WIDTH, harness.SCREEN_HEIGHT,
                                     places.logs / f"{program.stem}_xvfb.log") as display:
        prefix = wine_display.WinePrefix(places.prefix, display.name)
        prefix.create()
        prefix.start_server()
        try:
            prefix.run(*unmanaged_windows(program.name))
            exit_code, output = prefix.run(program, *arguments, timeout=RUN_SECONDS)
        except subprocess.TimeoutExpired:
            print(f"{program.name} did not end within {RUN_SECONDS} s")
            return 1
        finally:
            prefix.end_server()
    print(output, end="")
    # A program that ends early with code 0 (a window that ends the process) ran only part of its tests.
    if exit_code == 0 and "[  PASSED  ]" not in output:
        print(f"{program.name} ended without GoogleTest's summary")
        return 1
    return exit_code


if __name__ == "__main__":
    sys.exit(main(sys.argv[1], sys.argv[2:]))
