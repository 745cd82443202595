#!/usr/bin/python3
"""Reads the running program's window over AT-SPI, as a screen reader does.

Run by run_atspi_test.sh inside an X display and a private session bus, with
the program's path as the only argument. Every wait is for an AT-SPI event,
bounded by a timeout; keys are typed with xdotool into the program's window.
"""
import os
import subprocess
import sys
import unittest

import pyatspi
from gi.repository import GLib

PROGRAM = sys.argv.pop(1)
EVENT_TIMEOUT_MS = 20_000


def wait_for_event(event_type, matches, action=None):
    """Runs the event loop until an event of this type satisfies `matches`,
    after doing `action`; returns the event, or None after the timeout."""
    found = []
    timed_out = []
    loop = GLib.MainLoop()

    def on_event(event):
        try:
            if not found and matches(event):
                found.append(event)
                loop.quit()
        except GLib.Error:
            pass  # an object gone while we looked at it

    def on_timeout():
        timed_out.append(True)
        loop.quit()
        return False

    pyatspi.Registry.registerEventListener(on_event, event_type)
    timer = GLib.timeout_add(EVENT_TIMEOUT_MS, on_timeout)
    try:
        if action:
            GLib.idle_add(lambda: action() and False)
        loop.run()
    finally:
        if not timed_out:
            GLib.source_remove(timer)
        pyatspi.Registry.deregisterEventListener(on_event, event_type)
    return found[0] if found else None


def descendants(node):
    for child in node:
        if child is None:
            continue
        yield child
        yield from descendants(child)


def related(node, relation_type):
    return [relation.getTarget(index)
            for relation in node.getRelationSet()
            if relation.getRelationType() == relation_type
            for index in range(relation.getNTargets())]


def key(*keys):
    subprocess.run(["xdotool", "key", "--delay", "50", *keys], check=True)
    return False


def type_text(text):
    subprocess.run(["xdotool", "type", "--delay", "50", text], check=True)
    return False


def is_focus_gain(event, role, name):
    return (event.detail1 == 1 and event.source.getRole() == role
            and event.source.name == name)


class Window(unittest.TestCase):
    """The program started once, its window found through its first focus event."""

    @classmethod
    def setUpClass(cls):
        env = dict(os.environ, QT_LINUX_ACCESSIBILITY_ALWAYS_ON="1")
        started = {}

        def start():
            started["process"] = subprocess.Popen(
                [PROGRAM], env=env, cwd="/", stdout=subprocess.DEVNULL)
            # With no window manager on the display, the window gets the
            # keyboard only when asked to.
            window = subprocess.run(
                ["timeout", "20", "xdotool", "search", "--sync", "--onlyvisible",
                 "--name", "^Vantrel$"],
                check=True, capture_output=True, text=True).stdout.split()[0]
            subprocess.run(["xdotool", "windowfocus", "--sync", window], check=True)
            return False

        first = wait_for_event(
            "object:state-changed:focused",
            lambda e: is_focus_gain(e, pyatspi.ROLE_COMBO_BOX, "Select Manufacturer"),
            start)
        cls.process = started["process"]
        if first is None:
            cls.process.kill()
            raise AssertionError("no focus event from the manufacturer list after start")
        cls.app = first.source.getApplication()
        cls.nodes = list(descendants(cls.app))

    @classmethod
    def tearDownClass(cls):
        # Closed as a user closes it, so that the program ends on its own and
        # a sanitizer's report at exit shows in its exit status.
        key("alt+x")
        try:
            status = cls.process.wait(timeout=20)
        except subprocess.TimeoutExpired:
            cls.process.kill()
            raise
        if status != 0:
            raise AssertionError(f"the program ended with status {status}")

    def node(self, role, name):
        found = [n for n in self.nodes if n.getRole() == role and n.name == name]
        self.assertEqual(len(found), 1, f"{name!r} with role {role}")
        return found[0]

    def text_of(self, node):
        text = node.queryText()
        return text.getText(0, text.characterCount)

    def test_controls_have_their_roles_and_names(self):
        cases = [
            ("list", pyatspi.ROLE_COMBO_BOX, "Select Manufacturer"),
            ("field", pyatspi.ROLE_TEXT, "Enter DTC"),
            ("box", pyatspi.ROLE_TEXT, "DTC Definition"),
            ("button", pyatspi.ROLE_PUSH_BUTTON, "Exit"),
            ("banner", pyatspi.ROLE_IMAGE, "Vantrel"),
        ]
        for case, role, name in cases:
            with self.subTest(case):
                self.node(role, name)
        self.assertEqual(self.text_of(self.node(pyatspi.ROLE_COMBO_BOX, "Select Manufacturer")),
                         "Chevrolet", "the list's text is its current entry")

    def test_no_frame_inside_the_window(self):
        # A screen reader takes a frame for a window of its own and ignores
        # the focus of everything inside it.
        window = self.app[0]
        frames = [n for n in descendants(window) if n.getRole() == pyatspi.ROLE_FRAME]
        self.assertEqual(frames, [])

    def test_picture_labels_name_their_controls_both_ways(self):
        cases = [
            ("list", "Select Manufacturer :", pyatspi.ROLE_COMBO_BOX, "Select Manufacturer", True),
            ("field", "Enter DTC :", pyatspi.ROLE_TEXT, "Enter DTC", True),
            # The caption and the box lie on different panels, and Qt ties a
            # control to a label only among its own siblings.
            ("box", "DTC Definition:", pyatspi.ROLE_TEXT, "DTC Definition", False),
        ]
        for case, label_name, role, name, labelled_by in cases:
            with self.subTest(case):
                label = self.node(pyatspi.ROLE_LABEL, label_name)
                control = self.node(role, name)
                self.assertEqual(related(label, pyatspi.RELATION_LABEL_FOR), [control])
                if labelled_by:
                    self.assertEqual(related(control, pyatspi.RELATION_LABELLED_BY), [label])

    def test_focus_moves_through_the_controls_in_tab_order(self):
        self.node(pyatspi.ROLE_COMBO_BOX, "Select Manufacturer").queryComponent().grabFocus()
        order = [
            (pyatspi.ROLE_TEXT, "Enter DTC"),
            (pyatspi.ROLE_TEXT, "DTC Definition"),
            (pyatspi.ROLE_PUSH_BUTTON, "Exit"),
            (pyatspi.ROLE_COMBO_BOX, "Select Manufacturer"),
        ]
        for role, name in order:
            with self.subTest(name):
                event = wait_for_event(
                    "object:state-changed:focused",
                    lambda e, role=role, name=name: is_focus_gain(e, role, name),
                    lambda: key("Tab"))
                self.assertIsNotNone(event, f"no focus event from {name} after Tab")

    def test_picked_entry_becomes_the_lists_text(self):
        combo = self.node(pyatspi.ROLE_COMBO_BOX, "Select Manufacturer")
        combo.queryComponent().grabFocus()
        event = wait_for_event(
            "object:text-changed:insert",
            lambda e: e.source.getRole() == pyatspi.ROLE_COMBO_BOX and e.any_data == "Ford",
            lambda: key("Down"))
        self.assertIsNotNone(event, "no text change from the list after Down")
        self.assertEqual(self.text_of(combo), "Ford")
        key("Up")

    def test_rejected_code_gives_the_field_its_hint_as_description(self):
        field = self.node(pyatspi.ROLE_TEXT, "Enter DTC")
        field.queryComponent().grabFocus()
        event = wait_for_event(
            "object:property-change:accessible-description",
            lambda e: e.source.getRole() == pyatspi.ROLE_TEXT and e.source.name == "Enter DTC",
            lambda: key("ctrl+a") or type_text("B"))
        self.assertIsNotNone(event, "no description change after a rejected code")
        self.assertEqual(field.description, "P#### or U####")

    def test_new_definition_is_announced(self):
        field = self.node(pyatspi.ROLE_TEXT, "Enter DTC")
        field.queryComponent().grabFocus()
        key("ctrl+a", "BackSpace")
        event = wait_for_event(
            "object:state-changed:showing",
            lambda e: e.detail1 == 1 and e.source.getRole() == pyatspi.ROLE_NOTIFICATION,
            lambda: type_text("P0420"))
        self.assertIsNotNone(event, "no notification after a lookup")
        self.assertEqual(event.source.name, "DTC Definition")
        self.assertEqual(event.source.description, "Chevrolet catalyst")
        self.assertEqual(self.text_of(self.node(pyatspi.ROLE_TEXT, "DTC Definition")),
                         "Chevrolet catalyst")


if __name__ == "__main__":
    unittest.main(verbosity=2)
