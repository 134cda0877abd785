"""Runs saranth_probe (tests/e2e/probe, built with the windows preset) in a Wine prefix and reads
its JSON lines. Shared by tools/run and the end-to-end tests."""

import json

WINDOW_TITLE = "Saranth Ekran Koruyucusu"


class ProbeError(RuntimeError):
    pass


class ProbeClient:
    def __init__(self, prefix, probe_path, timeout=90):
        self.prefix, self.probe_path, self.timeout = prefix, probe_path, timeout

    def run(self, command, expect_found=True, **args):
        """The probe's JSON lines as dicts; [] when expect_found is false and nothing was found.
        Keyword names take '-' for '_': timeout_ms=500 is timeout-ms=500."""
        words = [f"{key.replace('_', '-')}={value}" for key, value in args.items()]
        code, out = self.prefix.run(self.probe_path, command, *words, timeout=self.timeout)
        lines = [json.loads(line) for line in out.splitlines() if line.strip()]
        if code == 1 and not expect_found:
            return []
        if code != 0:
            raise ProbeError(f"saranth_probe {command} {' '.join(words)} failed ({code}): {out}")
        return lines

    def wait_for_window(self, title, seconds):
        """The first visible top-level window of that title, or None after the bound."""
        found = self.run("wait-window", title=title, visible=1, timeout_ms=int(seconds * 1000), expect_found=False)
        return found[0] if found else None

    def close(self, hwnd):
        self.run("close", hwnd=hwnd)
