#!/usr/bin/python3
"""Puts the real program's window through the states a Wayland compositor
gives it, as a person does: Qt's own title bar buttons clicked, and the
compositor's shortcuts pressed. After each step the program must still run
and show its form at its own size, in the middle of the window; at the end a
lookup must still answer, and Alt+X close the program.

Run by run_compositor_test.sh inside an X display 1024x600, with the
program's path and the compositor's name (weston or mutter) as arguments.
The compositor runs nested in that display with an output of 1000x536, and
the program on Qt's wayland platform. Every wait polls the screen or a file
for what it awaits, bounded by a timeout; nothing waits for a fixed time.
"""
import os
import re
import subprocess
import sys
import time

PROGRAM_PATH, COMPOSITOR = sys.argv[1], sys.argv[2]
PROGRAM = None  # the running program
SOCKET = "vantrel-test"
OUTPUT = (1000, 536)
TIMEOUT_S = 20

FORM = (738, 471)
FACE = b"\xef\xef\xef"  # the window's ground, and that of Qt's title bar
# Places within the form: the definition box, and a column left of every
# control below the banner.
BOX = (14, 269, 710, 152)
BANNER_HEIGHT = 96
CLEAR_COLUMN = 5


class Screen:
    """One screenshot of the X display, as rows of RGB bytes."""

    def __init__(self):
        ppm = subprocess.run(["import", "-window", "root", "-depth", "8", "ppm:-"], check=True,
                             capture_output=True).stdout
        header = re.match(rb"P6\s+(\d+)\s+(\d+)\s+255\s", ppm)
        assert header, "an 8-bit PPM"
        self.width, self.height = int(header[1]), int(header[2])
        self.pixels = ppm[header.end():]

    def at(self, x, y):
        start = 3 * (y * self.width + x)
        return self.pixels[start:start + 3]

    def face(self, x, y):
        return 0 <= x < self.width and 0 <= y < self.height and self.at(x, y) == FACE

    def face_run(self, x, y, dx, dy):
        """How many face pixels lie from (x, y) on in the direction (dx, dy)."""
        count = 0
        while self.face(x + count * dx, y + count * dy):
            count += 1
        return count

    def form(self):
        """The form's top left corner: where the banner's rows are runs of
        exactly the form's width between face pixels. None when not shown."""
        rows = {}
        for y in range(self.height):
            x = 0
            while x < self.width:
                if self.face(x, y) and not self.face(x + 1, y):
                    end = x + 1
                    while end < self.width and not self.face(end, y):
                        end += 1
                    if end - (x + 1) == FORM[0] and end < self.width:
                        rows.setdefault(x + 1, []).append(y)
                    x = end
                else:
                    x += 1
        for left, ys in rows.items():
            if len(ys) >= BANNER_HEIGHT * 3 // 4:
                return left, min(ys)
        return None

    def crop(self, left, top, width, height):
        return b"".join(self.pixels[3 * ((top + y) * self.width + left):
                                    3 * ((top + y) * self.width + left + width)]
                        for y in range(height))

    def ink(self, left, top, width, height):
        """How many pixels in this rectangle are not white."""
        area = self.crop(left, top, width, height)
        return sum(1 for i in range(0, len(area), 3) if area[i:i + 3] != b"\xff\xff\xff")


class Form:
    """Where the form was seen, and the room left and right of it and above
    and below it, up to the ends of the window's face."""

    def __init__(self, screen, place):
        self.screen = screen
        self.left, self.top = place
        banner_row = self.top + BANNER_HEIGHT // 2
        self.room_left = screen.face_run(self.left - 1, banner_row, -1, 0)
        self.room_right = screen.face_run(self.left + FORM[0], banner_row, 1, 0)
        # Above the banner a quarter of the way in, where a title bar shows
        # neither icon, title nor buttons; below it, left of every control.
        self.room_above = screen.face_run(self.left + FORM[0] // 4, self.top - 1, 0, -1)
        below_banner = screen.face_run(self.left + CLEAR_COLUMN, self.top + BANNER_HEIGHT, 0, 1)
        self.room_below = below_banner - (FORM[1] - BANNER_HEIGHT)

    def pixels(self):
        return self.screen.crop(self.left, self.top, *FORM)

    def right_edge(self):
        return self.left + FORM[0] + self.room_right - 1

    def __repr__(self):
        return (f"form at ({self.left}, {self.top}), room left {self.room_left}, "
                f"right {self.room_right}, above {self.room_above}, below {self.room_below}")


class Gone(Exception):
    """The program ended."""


def await_screen(matches, what, timeout_s=TIMEOUT_S):
    """What `matches` finds on the screen; None after the timeout. Raises
    Gone as soon as the program has ended."""
    deadline = time.monotonic() + timeout_s
    while True:
        if PROGRAM and PROGRAM.poll() is not None:
            raise Gone(f"the program ended with status {PROGRAM.returncode} awaiting {what}")
        result = matches(Screen())
        if result or time.monotonic() > deadline:
            return result


def await_form(check, what, timeout_s=TIMEOUT_S):
    """The form once it passes the check on two screenshots in a row with the
    same room around it: a compositor may still be moving the window."""
    seen = []

    def matches(screen):
        place = screen.form()
        form = Form(screen, place) if place else None
        if form is None or not check(form):
            seen.clear()
            return None
        settled = bool(seen) and repr(seen[-1]) == repr(form)
        seen[:] = [form]
        return form if settled else None
    return await_screen(matches, what, timeout_s)


def xdotool(*arguments):
    subprocess.run(["xdotool", *arguments], check=True)


PARKED = (4, OUTPUT[1] - 20)


def park_pointer():
    """Brings the pointer into the compositor's output, where it hides
    nothing of the window, so that keys reach the compositor; and awaits the
    compositor drawing it there. The pointer comes in from outside, as the
    compositor may have missed its arrival while it started."""
    around = (PARKED[0] - 2, PARKED[1] - 2, 16, 16)
    deadline = time.monotonic() + TIMEOUT_S
    while time.monotonic() < deadline:
        xdotool("mousemove", "--sync", str(OUTPUT[0] + 10), str(OUTPUT[1] + 10))
        before = Screen().crop(*around)
        xdotool("mousemove", "--sync", *map(str, PARKED))
        if await_screen(lambda screen: screen.crop(*around) != before, "the pointer", 2):
            return
    fail("the compositor draws no pointer")


def click(x, y):
    """Moves the pointer there, awaits the compositor drawing it there, so
    that the press reaches what lies at that place, and clicks."""
    around = (x - 2, y - 2, 16, 16)
    before = Screen().crop(*around)
    xdotool("mousemove", "--sync", str(x), str(y))
    if not await_screen(lambda screen: screen.crop(*around) != before, "the pointer"):
        fail(f"no pointer drawn at ({x}, {y})")
    xdotool("mousedown", "1")
    xdotool("mouseup", "1")
    park_pointer()


def press(*keys):
    xdotool("key", "--delay", "50", *keys)


# Qt's title bar is 30 pixels high, its frame 3 pixels wide; its buttons'
# middles lie 62 (minimise) and 39 (maximise) pixels left of its end.
TITLE_MIDDLE = 15
FRAME = 3


def click_title_button(form, from_right):
    click(form.right_edge() - from_right, form.top - form.room_above + TITLE_MIDDLE)


def maximise_button(form):
    click_title_button(form, 39)


def minimise_button(form):
    click_title_button(form, 62)


def keys(*names):
    return lambda form: press(*names)


# What the window looks like in each state, judged from the room around the
# form. In the normal state the window holds the form and no more; maximised
# and full screen, the form lies in the middle of the output's room. The
# title bar above it and the frame below it take the same room in every
# decorated state, measured in the normal state.
DECORATION_ABOVE = None
def normal(form):
    return form.room_left == form.room_right and form.room_left <= FRAME


def maximised(form):
    return (form.room_left > FRAME and abs(form.room_left - form.room_right) <= 1 and
            abs(form.room_above - form.room_below - DECORATION_ABOVE) <= 1)


def full_screen(form):
    return (form.room_left > FRAME and abs(form.room_left - form.room_right) <= 1 and
            abs(form.room_above - form.room_below) <= 1 and
            form.room_left + FORM[0] + form.room_right == OUTPUT[0])


def hidden(screen):
    return screen.form() is None


if COMPOSITOR == "weston":
    COMPOSITOR_COMMAND = ["weston", "--backend=x11-backend.so", f"--width={OUTPUT[0]}",
                          f"--height={OUTPUT[1]}", f"--socket={SOCKET}",
                          f"--config={os.path.dirname(os.path.abspath(__file__))}/weston.ini"]
    STEPS = [
        ("title bar maximise", maximise_button, maximised),
        ("title bar restore", maximise_button, normal),
        ("maximise shortcut", keys("super+shift+m"), maximised),
        ("maximise shortcut again", keys("super+shift+m"), normal),
        ("full screen shortcut", keys("super+shift+f"), full_screen),
        ("full screen shortcut again", keys("super+shift+f"), normal),
        ("title bar minimise", minimise_button, hidden),
        ("window switcher", keys("super+Tab"), normal),
    ]
else:
    COMPOSITOR_COMMAND = ["mutter", "--nested", "--wayland", "--no-x11",
                          f"--wayland-display={SOCKET}"]
    STEPS = [
        ("title bar maximise", maximise_button, maximised),
        ("title bar restore", maximise_button, normal),
        ("maximise shortcut", keys("super+Up"), maximised),
        ("restore shortcut", keys("super+Down"), normal),
        ("full screen shortcut", keys("super+f"), full_screen),
        ("full screen shortcut again", keys("super+f"), normal),
        ("title bar minimise", minimise_button, hidden),
        ("window switcher", keys("alt+Tab"), normal),
    ]


def fail(message):
    screen_file = os.path.join(os.environ["TEST_WORK"], "last-screen.png")
    subprocess.run(["import", "-window", "root", screen_file], check=False)
    sys.exit(f"FAIL: {message}; the screen is in {screen_file}")


def take_step(name, act, expected, form):
    """Does the step and returns the form as it is then shown."""
    act(form)
    if expected is hidden:
        if not await_screen(hidden, f"hidden window after the {name}"):
            fail(f"the window still shows after the {name}")
        return None
    after = await_form(expected, f"{expected.__name__} window after the {name}")
    if not after:
        fail(f"no {expected.__name__} window after the {name}")
    return after


def main():
    global PROGRAM, DECORATION_ABOVE
    runtime = os.environ["XDG_RUNTIME_DIR"]
    log = open(os.path.join(os.environ["TEST_WORK"], "compositor.log"), "w")
    output = "%dx%d" % OUTPUT
    compositor = subprocess.Popen(COMPOSITOR_COMMAND, stdout=log, stderr=log,
                                  env=dict(os.environ, MUTTER_DEBUG_DUMMY_MODE_SPECS=output))
    try:
        deadline = time.monotonic() + TIMEOUT_S
        while not os.path.exists(os.path.join(runtime, SOCKET)):
            if compositor.poll() is not None or time.monotonic() > deadline:
                sys.exit(f"FAIL: {COMPOSITOR} did not start")
            time.sleep(0.05)
        park_pointer()
        PROGRAM = subprocess.Popen([PROGRAM_PATH], stderr=open(os.environ["PROGRAM_LOG"], "w"),
                                   env=dict(os.environ, WAYLAND_DISPLAY=SOCKET,
                                            QT_QPA_PLATFORM="wayland"))
        form = await_form(normal, "window")
        if not form:
            fail("no window")
        print(f"shown: {form}")
        DECORATION_ABOVE = form.room_above - form.room_below
        shown = form.pixels()
        for name, act, expected in STEPS:
            form = take_step(name, act, expected, form) or form
            print(f"{name}: {form if expected is not hidden else 'hidden'}")
            if expected is not hidden:
                differing = sum(1 for a, b in zip(form.pixels(), shown) if a != b)
                if differing > len(shown) // 100:
                    fail(f"{differing} pixels of the form changed after the {name}")

        box = (form.left + BOX[0], form.top + BOX[1], BOX[2], BOX[3])
        if Screen().ink(*box):
            fail("the definition box shows something before the lookup")
        press("Tab", "p", "0", "4", "2", "0")
        if not await_screen(lambda screen: screen.ink(*box) > 0, "a definition"):
            fail("no definition after typing P0420")
        print("a lookup answered")
        press("alt+x")
        try:
            status = PROGRAM.wait(TIMEOUT_S)
        except subprocess.TimeoutExpired:
            fail("the program still runs after Alt+X")
        if status != 0:
            fail(f"the program ended with status {status} after Alt+X")
        print("closed with Alt+X")
    except Gone as gone:
        fail(str(gone))
    finally:
        if PROGRAM and PROGRAM.poll() is None:
            PROGRAM.terminate()
            PROGRAM.wait(TIMEOUT_S)
        compositor.terminate()
        compositor.wait(TIMEOUT_S)
    print("PASS")


main()
