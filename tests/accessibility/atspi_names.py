#!/usr/bin/python3
# SPDX-FileCopyrightText: 2026 The Partilab and Kinetra3 authors
# SPDX-License-Identifier: GPL-3.0-or-later
"""Walks the tree that a screen reader sees of each window of both programs, through the
desktop's accessibility bus (AT-SPI), and checks that every control a pupil can reach has a
name, and that the gas's pressure box names its number once the first period is measured.

Run by ctest as: atspi_names.py BUILD_DIR. It needs a display (the test runs it under
xvfb-run) and makes its own session bus, HOME and runtime folder."""
import os
import shutil
import subprocess
import sys
import tempfile
import time

BUILD = os.path.abspath(sys.argv[1])
# Roles a pupil reaches with the keyboard or the mouse, and that a reader announces by name.
NAMED_ROLES = {"text", "scroll bar", "push button", "check box", "menu item", "filler", "page tab"}


def session():
    """Environment of a private desktop session: home, runtime folder, accessibility on."""
    home = tempfile.mkdtemp(prefix="kin-atspi-home-")
    runtime = tempfile.mkdtemp(prefix="kin-atspi-run-")
    os.chmod(runtime, 0o700)
    env = dict(os.environ, HOME=home, XDG_RUNTIME_DIR=runtime, XDG_CONFIG_HOME=os.path.join(home, ".config"),
               QT_LINUX_ACCESSIBILITY_ALWAYS_ON="1", QT_QPA_PLATFORM="xcb")
    return env, (home, runtime)


def frames(desktop, program):
    for i in range(desktop.childCount):
        app = desktop.getChildAtIndex(i)
        if app is not None and app.name == program:
            return [app.getChildAtIndex(k) for k in range(app.childCount)]
    return []


def walk(node, inside_text=False):
    """Every (role, name, path) below node; the scroll bars inside a text box are the box's own."""
    for i in range(node.childCount):
        child = node.getChildAtIndex(i)
        if child is None:
            continue
        role = child.getRoleName()
        yield role, child.name, inside_text, child
        yield from walk(child, inside_text or role == "text")


def unnamed(frame):
    found = []
    for role, name, inside_text, node in walk(frame):
        if inside_text or role not in NAMED_ROLES:
            continue
        states = node.getState()
        # A filler that takes no focus is a container of the layout, not a control; a hidden item
        # is not reached.
        if role == "filler" and not states.contains(pyatspi.STATE_FOCUSABLE):
            continue
        if not states.contains(pyatspi.STATE_VISIBLE):
            continue
        if not (name or "").strip():
            found.append(role)
    return found


def wait_for(predicate, seconds):
    deadline = time.monotonic() + seconds
    while time.monotonic() < deadline:
        value = predicate()
        if value:
            return value
        time.sleep(0.25)
    return predicate()


def check_window(program_args, program, caption, env, failures, extra=None):
    proc = subprocess.Popen(program_args, cwd=BUILD, env=env, stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
    try:
        desktop = pyatspi.Registry.getDesktop(0)
        frame = wait_for(lambda: next((f for f in frames(desktop, program) if f is not None and f.name == caption), None), 30)
        if frame is None:
            failures.append(f"{caption}: no window reached the accessibility bus")
            return
        # The names are given as the window is polished; let the first renewal pass.
        time.sleep(2.5)
        missing = unnamed(frame)
        if missing:
            failures.append(f"{caption}: controls without a name: {missing}")
        if extra:
            extra(frame, failures)
    finally:
        proc.terminate()
        proc.wait(10)


def pressure_names_its_number(frame, failures):
    def named_pressure():
        for role, name, _, _ in walk(frame):
            if role == "text" and name.startswith("Pressió: ") and any(c.isdigit() for c in name):
                return name
        return None
    # The first measuring period lasts 10 s of the real clock.
    name = wait_for(named_pressure, 20)
    if not name or not name.endswith(" pascals"):
        failures.append(f"Gas: the pressure box's name does not carry its number: {name!r}")


def main():
    failures = []
    env, folders = session()
    bus = subprocess.Popen(["/usr/libexec/at-spi-bus-launcher", "--launch-immediately"], env=env,
                           stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
    try:
        time.sleep(1)
        simulator = [os.path.join(BUILD, "Arxius_simulets", "Kinetra3")]
        # The calibration file's third line chooses the scene the simulator opens.
        for stamp, caption, extra in (("1", "Sòlid", None), ("2", "Líquid", None), ("3", "Gas", pressure_names_its_number)):
            with open(os.path.join(env["XDG_RUNTIME_DIR"], "Optim_boles.txt"), "w", newline="") as f:
                f.write(f" .07\r\n 250\r\n {stamp}\r\n")
            check_window(simulator, "Kinetra3", caption, env, failures, extra)
        check_window([os.path.join(BUILD, "Partilab")], "Partilab", "Partilab", env, failures)
    finally:
        bus.terminate()
        bus.wait(10)
        for folder in folders:
            shutil.rmtree(folder, ignore_errors=True)
    for f in failures:
        print("FAIL:", f)
    print("accessible names:", "failed" if failures else "every reachable control named")
    return 1 if failures else 0


if __name__ == "__main__":
    import pyatspi  # noqa: E402  (the desktop's accessibility bus must be up before it is imported)
    sys.exit(main())
