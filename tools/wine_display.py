"""Runs Windows programs under Wine on an X display: a private Xvfb when needed, a Wine prefix
made once, a persistent wineserver for a run of several programs, screenshots with xwd.
Shared by tools/run and the end-to-end tests. Standard library only."""

import ctypes
import os
import re
import resource
import signal
import subprocess
import tempfile
import time
from pathlib import Path

import raster_image

WINEBOOT_SECONDS = 180
SERVER_SECONDS = 30
IDLE_SERVER_SECONDS = 30  # how long an idle wineserver outlives its last program
PR_SET_PDEATHSIG = 1
# NOTE: Debian's wine64 comes without Wine's preloader, which reserves the addresses that Wine
# needs before anything else is mapped. The loader lies at 0x7d000000 and the kernel puts its
# heap anywhere in the gigabyte above it, so about one Wine process in a few thousand finds its
# heap over the page that it must map at 0x7ffe0000 and ends at its start with exit code 1 and
# no output ("failed to map the shared user data: c0000018", an err message that WINEDEBUG=-all
# hides). Every Wine command therefore runs without address randomization (setarch -R, which
# the Wine processes that it starts inherit): the heap then follows the loader, far below.
FIXED_ADDRESSES = ("setarch", "-R")


class WineError(RuntimeError):
    pass


def wait_until(condition, timeout, what, interval=0.05):
    """Polls condition() until it gives a true value, which it returns; WineError after timeout seconds."""
    deadline = time.monotonic() + timeout
    while True:
        value = condition()
        if value:
            return value
        if time.monotonic() >= deadline:
            raise WineError(f"timed out after {timeout} s waiting for {what}")
        time.sleep(interval)


def _die_with_parent():
    """Runs in the child before exec: the child gets SIGTERM when the process that started it dies,
    so that a driver killed by a timeout leaves no Xvfb or Windows program behind."""
    ctypes.CDLL(None, use_errno=True).prctl(PR_SET_PDEATHSIG, signal.SIGTERM)


def _limit_file_size(limit_bytes):
    """Runs in the child before exec: no file that it writes grows past limit_bytes; a write that
    would is cut short and then fails, as on a full disk, instead of raising SIGXFSZ."""
    resource.setrlimit(resource.RLIMIT_FSIZE, (limit_bytes, resource.getrlimit(resource.RLIMIT_FSIZE)[1]))
    signal.signal(signal.SIGXFSZ, signal.SIG_IGN)


def end_on_sigterm():
    """Lets a SIGTERM (ctest's timeout, a user's kill) unwind through the finally blocks that end Xvfb and wineserver."""
    def handler(signum, _frame):
        raise SystemExit(128 + signum)
    signal.signal(signal.SIGTERM, handler)


class VirtualDisplay:
    """An Xvfb server on the first free display number, which Xvfb picks itself (-displayfd)."""

    def __init__(self, width=1024, height=768, log_path=os.devnull, extra_arguments=()):
        """extra_arguments: further Xvfb options, such as ("-extension", "GLX") for a display without OpenGL."""
        self.width, self.height = width, height
        self.extra_arguments = tuple(extra_arguments)
        self.log_path = log_path
        self.process = None
        self.name = None

    def __enter__(self):
        read_end, write_end = os.pipe()
        with open(self.log_path, "ab") as log:
            self.process = subprocess.Popen(
                ["Xvfb", "-displayfd", str(write_end), "-screen", "0", f"{self.width}x{self.height}x24",
                 "-nolisten", "tcp", "-noreset", *self.extra_arguments],
                pass_fds=(write_end,), stdin=subprocess.DEVNULL, stdout=log, stderr=log, preexec_fn=_die_with_parent)
        os.close(write_end)
        try:
            number = self._read_display_number(read_end)
        finally:
            os.close(read_end)
        self.name = f":{number}"
        return self

    def _read_display_number(self, read_end):
        text = b""
        deadline = time.monotonic() + SERVER_SECONDS
        os.set_blocking(read_end, False)
        while not text.endswith(b"\n"):
            if self.process.poll() is not None:
                raise WineError(f"Xvfb ended at start (exit {self.process.returncode}); see {self.log_path}")
            if time.monotonic() >= deadline:
                self.__exit__()
                raise WineError("Xvfb did not report its display number")
            try:
                text += os.read(read_end, 64)
            except BlockingIOError:
                time.sleep(0.02)
        return int(text)

    def __exit__(self, *_exc):
        if self.process and self.process.poll() is None:
            self.process.terminate()
            try:
                self.process.wait(timeout=10)
            except subprocess.TimeoutExpired:
                self.process.kill()
                self.process.wait()


class WinePrefix:
    """A private WINEPREFIX and the wineserver that serves it.

    Programs get their output redirected to files, never pipes: Wine's own background
    processes (services, explorer) inherit the first program's handles and would keep a
    pipe open long after the program ended."""

    def __init__(self, path, display_name=None):
        """display_name None: for the server's own commands, which need no display."""
        self.path = Path(path)
        self.env = dict(os.environ, WINEPREFIX=str(self.path), WINEDEBUG="-all",
                        WINEDLLOVERRIDES="mscoree,mshtml=")
        self.env.pop("WINEARCH", None)
        self.env.pop("DISPLAY", None)
        if display_name:
            self.env["DISPLAY"] = display_name

    @property
    def drive_c(self):
        return self.path / "drive_c"

    def create(self):
        """Makes the prefix once; later calls find it made (wineboot leaves system.reg behind)."""
        if (self.path / "system.reg").exists():
            return
        self.path.mkdir(parents=True, exist_ok=True)
        try:
            self._run_detached(["wineboot", "-i"], WINEBOOT_SECONDS)
        finally:
            self.end_server()
        if not (self.path / "system.reg").exists():
            raise WineError(f"wineboot -i made no prefix in {self.path}")

    def start_server(self):
        """A wineserver that stays between programs, so each starts in milliseconds instead of seconds.

        One left over from a run that was killed is ended first, with whatever it still serves."""
        self.end_server()
        self._run_detached(["wineserver", f"-p{IDLE_SERVER_SECONDS}"], SERVER_SECONDS)

    def end_server(self):
        """Ends this prefix's wineserver and every program it serves, and waits for that."""
        self._run_detached(["wineserver", "-k"], SERVER_SECONDS, check=False)
        self._run_detached(["wineserver", "-w"], SERVER_SECONDS, check=False)

    def _run_detached(self, command, timeout, check=True):
        with tempfile.TemporaryFile() as out:
            result = subprocess.run([*FIXED_ADDRESSES, *command], env=self.env, stdin=subprocess.DEVNULL, stdout=out,
                                    stderr=out, timeout=timeout, start_new_session=True)
            if check and result.returncode != 0:
                out.seek(0)
                raise WineError(f"{' '.join(command)} failed ({result.returncode}): "
                                f"{out.read().decode(errors='replace')[-2000:]}")

    def start(self, program, *args, log_path=os.devnull, file_size_limit=None):
        """Starts a Windows program; the Popen's pid is the program's own process. It gets a session
        of its own, so a Ctrl-C in the terminal reaches only the script, which can close it in order.
        With file_size_limit (bytes), no file that the program writes grows past it (_limit_file_size)."""
        def before_exec():
            _die_with_parent()
            if file_size_limit is not None:
                _limit_file_size(file_size_limit)

        with open(log_path, "ab") as log:
            return subprocess.Popen([*FIXED_ADDRESSES, "wine", str(program), *args], env=self.env,
                                    stdin=subprocess.DEVNULL, stdout=log, stderr=log, preexec_fn=before_exec,
                                    start_new_session=True)

    def run(self, program, *args, timeout=30):
        """Runs a Windows program to its end; returns (exit code, standard output as text)."""
        with tempfile.TemporaryFile() as out:
            result = subprocess.run([*FIXED_ADDRESSES, "wine", str(program), *args], env=self.env,
                                    stdin=subprocess.DEVNULL, stdout=out, stderr=subprocess.DEVNULL, timeout=timeout)
            out.seek(0)
            return result.returncode, out.read().decode("utf-8", errors="replace")


class XWindow:
    def __init__(self, window_id, name, width, height, x, y):
        self.id, self.name, self.width, self.height, self.x, self.y = window_id, name, width, height, x, y


TREE_LINE = re.compile(r'^\s*(0x[0-9a-f]+) (?:"(.*)"|\(has no name\)):.*?\s(\d+)x(\d+)[+-]-?\d+[+-]-?\d+\s+\+?(-?\d+)\+?(-?\d+)\s*$')


def x_windows(display_name):
    """Every X window of the display, from xwininfo -root -tree, with its absolute position."""
    text = subprocess.run(["xwininfo", "-root", "-tree"], env=dict(os.environ, DISPLAY=display_name),
                          capture_output=True, text=True, timeout=30, check=True).stdout
    windows = []
    for line in text.splitlines():
        match = TREE_LINE.match(line)
        if match:
            window_id, name, width, height, x, y = match.groups()
            windows.append(XWindow(window_id, name, int(width), int(height), int(x), int(y)))
    return windows


def gl_surface_window(display_name, width, height):
    """The unnamed X window of the given size in which Wine renders OpenGL drawn into a child window.

    NOTE: Wine 8 renders such OpenGL into a redirected X window of its own, never copied to
    the screen, so a root screenshot does not show it."""
    found = [w for w in x_windows(display_name) if w.name is None and (w.width, w.height) == (width, height)]
    return found[0] if len(found) == 1 else None


def capture(display_name, window=None):
    """A screenshot as a RasterImage: the root window, or the given XWindow's own contents.

    Returns (image, (dx, dy)): the window pixel (x, y) is image pixel (x - dx, y - dy),
    since xwd leaves out the part of a window that lies left of or above the screen."""
    command = ["xwd", "-silent", "-root"] if window is None else ["xwd", "-silent", "-id", window.id]
    data = subprocess.run(command, env=dict(os.environ, DISPLAY=display_name), capture_output=True,
                          timeout=30, check=True).stdout
    image = raster_image.read_xwd(data)
    offset = (0, 0) if window is None else (max(0, -window.x), max(0, -window.y))
    return image, offset
