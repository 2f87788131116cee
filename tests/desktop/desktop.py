"""The desktop suite's hands and eyes: the built program started in a private home on the display
that run.sh brought up, real X input through xdotool (XTest), what the window manager knows through
xprop and xwininfo, and what a screen reader knows through the accessibility bus (AT-SPI).

Every wait is on a condition with a deadline (wait_until); nothing sleeps a fixed time to hope."""
import os
import shutil
import signal
import struct
import subprocess
import tempfile
import threading
import time
import unittest

import pyatspi
from gi.repository import GLib

BUILD = os.environ.get("NUMORA_DESKTOP_BUILD", os.path.join(os.path.dirname(__file__), "..", "..", "build"))
PROGRAM = os.path.join(BUILD, "numora")
EVAL = os.path.join(BUILD, "numora-eval")
WM = os.environ.get("NUMORA_DESKTOP_WM", "openbox")
VERSION = subprocess.run([PROGRAM, "--version"], capture_output=True, text=True, env={}).stdout.split()[-1]
MAIN_TITLE = "Numora " + VERSION
HELP_TITLE = "documentation " + MAIN_TITLE
ABOUT_TITLE = "About Numora"


def pump_events():
    """Hands what the accessibility bus has sent to this process to its handlers: the tree this
    process keeps of the programs (the desktop's list of them among it) follows the bus's signals
    only through this, once anything here has listened to the bus."""
    context = GLib.MainContext.default()
    while context.iteration(False):
        pass


def wait_until(predicate, timeout=5.0, what="the condition"):
    """Polls predicate() until it returns something true and returns that; fails the test with
    `what` when the deadline passes first. An exception counts as not yet."""
    end = time.monotonic() + timeout
    last_error = None
    while True:
        pump_events()
        try:
            value = predicate()
            if value:
                return value
        except Exception as error:  # the tree or a window may be changing under us
            last_error = error
        if time.monotonic() > end:
            detail = f" (last error: {last_error})" if last_error else ""
            raise AssertionError(f"gave up after {timeout} s waiting for {what}{detail}")
        time.sleep(0.05)


def settles(predicate, seconds, timeout=8.0, what="the condition"):
    """Waits until predicate() has stayed true for `seconds` on end: for a state the window manager
    and the program reach after a few moves of their own."""
    since = [None]

    def steady():
        if not predicate():
            since[0] = None
            return False
        since[0] = since[0] or time.monotonic()
        return time.monotonic() - since[0] >= seconds
    return wait_until(steady, timeout, f"{what}, for {seconds} s on end")


def holds_for(predicate, seconds):
    """True when predicate() stays true for the whole time: for things that must not happen."""
    end = time.monotonic() + seconds
    while time.monotonic() < end:
        if not predicate():
            return False
        time.sleep(0.05)
    return True


def run(*args, check=True):
    done = subprocess.run([str(a) for a in args], capture_output=True, text=True)
    if check and done.returncode != 0:
        raise RuntimeError(f"{args[0]} failed: {done.stderr.strip()}")
    return done.stdout


# --- X: windows, the window manager's view, input ---------------------------------------------

def xdotool(*args, check=True):
    return run("xdotool", *args, check=check)


def active_window():
    """The X window the window manager made active, or 0."""
    out = xdotool("getactivewindow", check=False).strip()
    return int(out) if out.isdigit() else 0


def window_name(wid):
    return xdotool("getwindowname", wid, check=False).strip()


def x_windows(pid, title=None, mapped=True):
    """The program's mapped top-level X windows (also the unmapped ones, a minimized window among
    them, when not `mapped`), optionally those named exactly `title`."""
    args = ["search", "--all"] + (["--onlyvisible"] if mapped else []) + ["--pid", pid]
    if title is not None:
        args += ["--name", "^" + _regex_escape(title) + "$"]
    out = xdotool(*args, check=False)
    return [int(w) for w in out.split()]


def _regex_escape(text):
    return "".join("\\" + c if c in ".^$*+?()[]{}|\\" else c for c in text)


def geometry(wid):
    """(x, y, width, height) of the window's client area on the screen, y downward."""
    info = run("xwininfo", "-id", wid)
    values = {}
    for line in info.splitlines():
        key, _, value = line.strip().partition(":")
        values[key] = value.strip()
    return (int(values["Absolute upper-left X"]), int(values["Absolute upper-left Y"]),
            int(values["Width"]), int(values["Height"]))


def frame_extents(wid):
    """(left, right, top, bottom) of the window manager's frame around the window."""
    out = run("xprop", "-id", wid, "_NET_FRAME_EXTENTS", check=False)
    if "=" not in out:
        return (0, 0, 0, 0)
    return tuple(int(v) for v in out.split("=")[1].split(","))


def outer_geometry(wid):
    """(x, y, width, height) of the window with its frame: what covers the screen."""
    x, y, w, h = geometry(wid)
    left, right, top, bottom = frame_extents(wid)
    return (x - left, y - top, w + left + right, h + top + bottom)


def overlap(a, b):
    """The area two (x, y, width, height) rectangles share."""
    dx = min(a[0] + a[2], b[0] + b[2]) - max(a[0], b[0])
    dy = min(a[1] + a[3], b[1] + b[3]) - max(a[1], b[1])
    return max(dx, 0) * max(dy, 0)


def screen_work_area():
    """(x, y, width, height) of the screen less the panels, as the window manager tells it."""
    out = run("xprop", "-root", "_NET_WORKAREA", check=False)
    if "=" in out:
        values = [int(v) for v in out.split("=")[1].split(",")[:4]]
        if values[2] > 0 and values[3] > 0:
            return tuple(values)
    return (0, 0) + screen_size()


def move_window(wid, x, y, timeout=5.0):
    """Moves the window, frame and all, so that its outer top left corner is at x, y (as a user
    drags it; the window manager keeps it on the screen), and waits until it is there."""
    wait_until(lambda: outer_geometry(wid), timeout, "the window's frame")
    left, _, top, _ = frame_extents(wid)
    run("wmctrl", "-i", "-r", wid, "-e", f"0,{x},{y},-1,-1")

    def arrived():
        now = outer_geometry(wid)
        if abs(now[0] - x) <= left + 1 and abs(now[1] - y) <= top + 1:
            return True
        # gravity 0 means different corners to different managers: move the frame where it belongs
        run("wmctrl", "-i", "-r", wid, "-e", f"0,{x + (x - now[0])},{y + (y - now[1])},-1,-1")
        return False
    wait_until(arrived, timeout, f"the window at {x},{y} (it is at {outer_geometry(wid)[:2]})")


def screen_size():
    for line in run("xdpyinfo").splitlines():
        if "dimensions:" in line:
            w, h = line.split()[1].split("x")
            return int(w), int(h)
    raise RuntimeError("no screen size")


def move_to_right_edge(wid, top, what):
    """Moves the window, frame and all, to the screen's right edge at `top`, out of the way of
    the windows a test clicks, and waits until the window manager has done it."""
    width = screen_size()[0]
    xdotool("windowmove", wid, width - outer_geometry(wid)[2] - 10, top)
    wait_until(lambda: outer_geometry(wid)[0] > width // 2, 5, f"{what} moved aside")


def net_wm_state(wid):
    """The window's _NET_WM_STATE atoms, as a set of names."""
    out = run("xprop", "-id", wid, "_NET_WM_STATE", check=False)
    if "=" not in out:
        return set()
    return {atom.strip() for atom in out.split("=", 1)[1].split(",") if atom.strip()}


def wm_state(wid):
    """The ICCCM state the window manager keeps the window in: "Normal", "Iconic" or None."""
    for line in run("xprop", "-id", wid, "WM_STATE", check=False).splitlines():
        if "window state:" in line:
            return line.split(":", 1)[1].strip()
    return None


class RaiseRequests:
    """Counts the requests of any client to raise the window (X's ConfigureWindow with the stack
    mode Above), recorded by the server's RECORD extension, while the `with` block runs: what a
    window manager turns into a raise, a refusal, or a window that demands attention."""

    def __init__(self, wid):
        self.wid = int(wid)
        self.count = 0

    def __enter__(self):
        from Xlib import display
        from Xlib.ext import record
        self._control, self._data = display.Display(), display.Display()
        self._context = self._control.record_create_context(0, [record.AllClients], [{
            "core_requests": (12, 12), "core_replies": (0, 0), "ext_requests": (0, 0, 0, 0),
            "ext_replies": (0, 0, 0, 0), "delivered_events": (0, 0), "device_events": (0, 0), "errors": (0, 0),
            "client_started": False, "client_died": False}])
        self._control.sync()
        self._thread = threading.Thread(target=self._data.record_enable_context, args=(self._context, self._seen),
                                        daemon=True)
        self._thread.start()
        return self

    def _seen(self, reply):
        from Xlib.ext import record
        if reply.category != record.FromClient:
            return
        data = bytes(reply.data)
        while len(data) >= 12:
            length = struct.unpack("<H", data[2:4])[0] * 4 or len(data)
            window, mask = struct.unpack("<IH", data[4:10])
            stack_mode = 0x40
            if data[0] == 12 and window == self.wid and mask & stack_mode:
                index = bin(mask & (stack_mode - 1)).count("1")
                if struct.unpack("<I", data[12 + 4 * index:16 + 4 * index])[0] == 0:  # Above
                    self.count += 1
            data = data[length:]

    def __exit__(self, *exc):
        self._control.record_disable_context(self._context)
        self._control.flush()
        self._thread.join(5)
        self._control.record_free_context(self._context)
        self._control.close()
        return False


def xprop(wid, name):
    return run("xprop", "-id", wid, name, check=False).strip()


def close_button(wid):
    """A click on the window manager's close button: the right end of the window's title bar."""
    x, y, w, _ = outer_geometry(wid)
    _, right, top, _ = frame_extents(wid)
    click_at(x + w - right - top // 2 - 1, y + top // 2)


def pointer():
    """(x, y) of the pointer on the screen."""
    values = dict(line.split("=", 1) for line in xdotool("getmouselocation", "--shell").split())
    return int(values["X"]), int(values["Y"])


def click_at(x, y, button=1):
    # mousemove --sync waits for the pointer to move, which it never does when it is there already
    # (the same control of the next program, at the same place): it would wait its 15 s out
    if pointer() != (x, y):
        xdotool("mousemove", "--sync", x, y)
    xdotool("click", button)


def key(*keys):
    """Key presses as a keyboard gives them (xdotool's names: Return, Tab, alt+f, F1 ...), to the
    window that has the keyboard."""
    xdotool("key", "--delay", "30", *keys)


def type_text(text):
    xdotool("type", "--delay", "40", text)


def pixels(x, y, width, height):
    """The screen's RGB bytes of a rectangle, row by row."""
    data = subprocess.run(["import", "-silent", "-window", "root", "-crop", f"{width}x{height}+{x}+{y}",
                           "-depth", "8", "rgb:-"], capture_output=True, check=True).stdout
    return data


def pixel_rows(x, y, width, height):
    data = pixels(x, y, width, height)
    return [[tuple(data[(r * width + c) * 3:(r * width + c) * 3 + 3]) for c in range(width)] for r in range(height)]


def screenshot(path):
    subprocess.run(["import", "-silent", "-window", "root", path], check=False)


# --- AT-SPI: what a screen reader sees -----------------------------------------------------------

def application(pid):
    """The program's node on the accessibility bus, or None."""
    desktop = pyatspi.Registry.getDesktop(0)
    for i in range(desktop.childCount):
        app = desktop.getChildAtIndex(i)
        try:
            if app is not None and app.get_process_id() == pid:
                return app
        except Exception:
            continue
    return None


def children(node):
    out = []
    try:
        for i in range(node.childCount):
            child = node.getChildAtIndex(i)
            if child is not None:
                out.append(child)
    except Exception:
        pass
    return out


def find_all(node, role=None, name=None, depth=12, showing_only=True):
    """The nodes below `node` of that role name ("push button", "text" ...) and accessible name."""
    found = []

    def walk(n, level):
        for c in children(n):
            try:
                if showing_only and not c.getState().contains(pyatspi.STATE_SHOWING):
                    continue
                if (role is None or c.getRoleName() == role) and (name is None or c.name == name):
                    found.append(c)
            except Exception:
                continue
            if level < depth:
                walk(c, level + 1)

    walk(node, 0)
    return found


def find(node, role=None, name=None, timeout=3.0):
    """The one node of that role and name; fails the test when it does not appear."""
    return wait_until(lambda: (find_all(node, role, name) or [None])[0], timeout,
                      f"a {role or 'node'} named {name!r}")


def has_state(node, state):
    return node.getState().contains(state)


def focused(node):
    """The node below `node` that has the keyboard focus, or None."""
    for c in find_all(node):
        try:
            if c.getState().contains(pyatspi.STATE_FOCUSED):
                return c
        except Exception:
            continue
    return None


def text_of(node):
    return node.queryText().getText(0, -1)


def extents(node):
    """(x, y, width, height) on the screen."""
    e = node.queryComponent().getExtents(pyatspi.DESKTOP_COORDS)
    return (e.x, e.y, e.width, e.height)


def click(node, button=1):
    """A real click in the middle of the control."""
    x, y, w, h = extents(node)
    click_at(x + w // 2, y + h // 2, button)


class EventRecorder:
    """The accessibility bus's events of some types, as a screen reader receives them. What each
    event said is noted when it arrives (its objects may be gone later): (type, role, name of its
    source, its data as text). wait_for pumps the bus's main loop until a noted event matches."""

    def __init__(self, *types):
        self.types = types
        self.events = []
        for event_type in types:
            pyatspi.Registry.registerEventListener(self._note, event_type)

    def _note(self, event):
        try:
            source = event.source
            data = event.any_data
            self.events.append((event.type, source.getRoleName(), source.name,
                                data if isinstance(data, str) else None))
        except Exception:
            pass

    def pump(self):
        pump_events()

    def clear(self):
        self.pump()
        self.events.clear()

    def wait_for(self, predicate, timeout=5.0, what="the event"):
        """The first noted event (type, role, name, text) for which predicate holds."""
        def matched():
            self.pump()
            return next((e for e in self.events if predicate(*e)), None)
        return wait_until(matched, timeout, f"{what} (heard: {self.events})")

    def texts(self):
        self.pump()
        return [e[3] for e in self.events if e[3] is not None]

    def close(self):
        for event_type in self.types:
            pyatspi.Registry.deregisterEventListener(self._note, event_type)


# --- The program ---------------------------------------------------------------------------------

class Program:
    """The program started in a home of its own (HOME, XDG folders, current folder)."""

    def __init__(self, *args, files=None, env=None):
        self.work = tempfile.mkdtemp(prefix="numora-desktop-")
        self.home = os.path.join(self.work, "home")
        os.makedirs(self.home)
        environment = dict(os.environ)
        for key_name, folder in (("XDG_CONFIG_HOME", "config"), ("XDG_DATA_HOME", "data"),
                                 ("XDG_STATE_HOME", "state"), ("XDG_CACHE_HOME", "cache")):
            environment[key_name] = os.path.join(self.work, folder)
            os.makedirs(environment[key_name])
        environment["HOME"] = self.home
        environment.pop("QT_QPA_PLATFORM", None)
        environment.update(env or {})
        for name, content in (files or {}).items():
            path = os.path.join(self.work, name)
            os.makedirs(os.path.dirname(path), exist_ok=True)
            with open(path, "wb" if isinstance(content, bytes) else "w") as f:
                f.write(content)
        self.log_path = os.path.join(self.work, "program.log")
        self.log = open(self.log_path, "w")
        self.started = time.monotonic()
        self.process = subprocess.Popen([PROGRAM, *args], cwd=self.home, env=environment,
                                        stdout=self.log, stderr=subprocess.STDOUT)
        self.pid = self.process.pid
        self.app = wait_until(lambda: application(self.pid), 20, "the program on the accessibility bus")

    def path(self, name):
        return os.path.join(self.work, name)

    def window(self, title=MAIN_TITLE, timeout=5.0):
        """The program's shown window of that title, on the accessibility bus."""
        return wait_until(lambda: self._window(title), timeout, f"the window {title!r}")

    def _window(self, title):
        for w in children(self.app):
            if w.name == title and w.getState().contains(pyatspi.STATE_SHOWING):
                return w
        return None

    def has_window(self, title):
        return self._window(title) is not None

    def x_window(self, title=MAIN_TITLE, timeout=5.0):
        """The program's mapped X window of that title."""
        return wait_until(lambda: (x_windows(self.pid, title) or [0])[0], timeout, f"the X window {title!r}")

    def active_title(self):
        return window_name(active_window())

    def wait_active(self, title=MAIN_TITLE, timeout=5.0):
        return wait_until(lambda: self.active_title() == title, timeout,
                          f"{title!r} to be the active window (it is {self.active_title()!r})")

    def running(self):
        return self.process.poll() is None

    def stop(self, sig=signal.SIGTERM, timeout=10.0):
        """Ends the program with a signal and returns its exit status."""
        if self.process.poll() is None:
            self.process.send_signal(sig)
            try:
                self.process.wait(timeout)
            except subprocess.TimeoutExpired:
                self.process.kill()
                self.process.wait()
                raise AssertionError(f"the program did not end within {timeout} s of signal {sig}")
        return self.process.returncode

    def close(self):
        try:
            if self.process.poll() is None:
                # ended as a session ends it, so that it leaves the accessibility bus in order; a
                # program killed there can leave the registry answering late for a while
                self.process.terminate()
                try:
                    self.process.wait(3)
                except subprocess.TimeoutExpired:
                    self.process.kill()
                    self.process.wait()
        finally:
            self.log.close()
            shutil.rmtree(self.work, ignore_errors=True)

    def output(self):
        with open(self.log_path) as f:
            return f.read()


PROFILE = os.path.join("config", "numora", "numora.ini")


def settings_profile(x=150, y=100, precision=4):
    """The profile the program reads at its start (for Program's files at PROFILE), with its main
    window's place saved: x, y of the frame's lower left corner above the screen's bottom left."""
    record = bytearray(57)
    record[0:8] = struct.pack("<ii", x, y)
    record[44] = precision
    record[47] = 1  # the big window
    escaped = "".join(f"\\x{b:02x}" for b in record)  # every byte by its number, as the profile's reader reads it
    return f"[Ostrin_3]\nsettings=@ByteArray({escaped})\n"


class DesktopCase(unittest.TestCase):
    """A test with the program started fresh (arguments `args`) and its main window on the screen;
    a failed test leaves a screenshot in $NUMORA_DESKTOP_SHOTS when that is set."""

    args = ()
    files = None

    def setUp(self):
        self.program = Program(*self.args, files=self.files)
        self.addCleanup(self.program.close)
        self.main = self.program.window(MAIN_TITLE, timeout=15)
        self.main_x = self.program.x_window(MAIN_TITLE)

    def tearDown(self):
        shots = os.environ.get("NUMORA_DESKTOP_SHOTS")
        outcome = getattr(self, "_outcome", None)
        if shots and outcome is not None and not getattr(outcome, "success", True):
            os.makedirs(shots, exist_ok=True)
            screenshot(os.path.join(shots, self.id() + ".png"))

    # Conveniences on the main window
    def control(self, role, name, window=None, timeout=3.0):
        return find(window or self.main, role, name, timeout)

    def formula_field(self):
        return self.control("text", "formula")

    def formula(self):
        return text_of(self.formula_field())

    def click_into_formula(self):
        click(self.formula_field())
        wait_until(lambda: has_state(self.formula_field(), pyatspi.STATE_FOCUSED), 5,
                   "the keys in the formula field")

    def press(self, caption, window=None):
        """A real click on the push button with that caption."""
        click(self.control("push button", caption, window))

    def wait_formula(self, text, timeout=5):
        wait_until(lambda: self.formula() == text, timeout, f"the formula {text!r} (it is {self.formula()!r})")

    def choose_from_menu(self, from_bottom):
        """Opens the main window's menu (mouse button 3 on its background) and chooses, from the
        keyboard, the entry that many places above its end: 4 "About", 5 "button help"."""
        shown = len(x_windows(self.program.pid))
        x, y, _, h = geometry(self.main_x)
        click_at(x + 3, y + h - 3, 3)
        wait_until(lambda: len(x_windows(self.program.pid)) > shown, 3, "the menu")
        key(*(["Up"] * from_bottom), "Return")
