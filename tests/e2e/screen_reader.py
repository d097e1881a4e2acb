"""What a screen reader finds of the game on the accessibility bus, read with the AT-SPI bindings.

Usage: screen_reader.py COMMAND PID [ARGUMENT]
  tree             the game's objects, one a line, indented: role, "name", screen extents, a
                   bar's value with its bounds, and "focused" for the object with the focus
  focus COUNT      after printing "listening", the first COUNT objects of the game's that take the
                   focus, as a reader says them: "Play, push button"
  press NAME       the default action of the game's button of that name: "done" or "refused"
  press-later NAME the same button, found now and pressed once the window shows no buttons,
                   after printing "holding": "done", "refused", or "gone" for a button that
                   no longer is
A game not on the bus (yet) is status 3, and a wait that sees too little status 4.
"""

import sys
import time

import pyatspi
from gi.repository import GLib

# A wait gives up after this long: the test's own wait limit is the real one.
WAIT_LIMIT_S = 30


def game_application(pid):
    for application in pyatspi.Registry.getDesktop(0):
        if application is not None and application.get_process_id() == pid:
            return application
    sys.exit(3)


def value_of(node):
    try:
        value = node.queryValue()
    except NotImplementedError:
        return ""
    return " value %g of %g to %g" % (
        value.currentValue, value.minimumValue, value.maximumValue)


# A role as a screen reader says it, by the role itself: at-spi2-core 2.5x names the push button
# "button" where 2.46 named it "push button".
ROLES_SAID = {pyatspi.ROLE_PUSH_BUTTON: "push button"}


def role_of(node):
    return ROLES_SAID.get(node.getRole(), node.getRoleName())


def line_of(node):
    try:
        box = node.queryComponent().getExtents(pyatspi.DESKTOP_COORDS)
        extents = " at %d,%d size %dx%d" % (box.x, box.y, box.width, box.height)
    except NotImplementedError:
        extents = ""
    focused = " focused" if node.getState().contains(pyatspi.STATE_FOCUSED) else ""
    return '%s "%s"%s%s%s' % (role_of(node), node.name, extents, value_of(node), focused)


def print_tree(node, depth=0):
    # The application's own extents say nothing: only its children are placed.
    line = line_of(node) if depth > 0 else '%s "%s"' % (role_of(node), node.name)
    print("  " * depth + line)
    for child in node:
        print_tree(child, depth + 1)


def listen_for_focus(pid, count):
    said = []

    def on_focus(event):
        if event.detail1 != 1 or event.source.get_process_id() != pid:
            return
        said.append("%s, %s" % (event.source.name, role_of(event.source)))
        print(said[-1], flush=True)
        if len(said) == count:
            pyatspi.Registry.stop()

    def give_up():
        pyatspi.Registry.stop()
        return False

    pyatspi.Registry.registerEventListener(on_focus, "object:state-changed:focused")
    GLib.timeout_add_seconds(WAIT_LIMIT_S, give_up)
    # The registry told the game's bridge of the listener before it answered; a question to the
    # game itself comes after that news, so once answered the bridge sends the events.
    game_application(pid)[0].queryComponent().getExtents(pyatspi.DESKTOP_COORDS)
    print("listening", flush=True)
    pyatspi.Registry.start()
    sys.exit(0 if len(said) == count else 4)


def button_named(pid, name):
    for child in game_application(pid)[0]:
        if child.name == name and child.getRole() == pyatspi.ROLE_PUSH_BUTTON:
            return child
    sys.exit(3)


def press(action):
    print("done" if action.doAction(0) else "refused", flush=True)


def buttons_shown(pid):
    frame = game_application(pid)[0]
    return frame.childCount > 0 and frame[0].getRole() == pyatspi.ROLE_PUSH_BUTTON


def press_later(pid, name):
    action = button_named(pid, name).queryAction()
    print("holding", flush=True)
    deadline = time.monotonic() + WAIT_LIMIT_S
    while buttons_shown(pid):
        if time.monotonic() > deadline:
            sys.exit(4)
        time.sleep(0.05)
    try:
        press(action)
    except GLib.GError:
        # The button is no more: the bridge knows no such object.
        print("gone", flush=True)


def main():
    command, pid = sys.argv[1], int(sys.argv[2])
    if command == "tree":
        print_tree(game_application(pid))
    elif command == "focus":
        listen_for_focus(pid, int(sys.argv[3]))
    elif command == "press":
        press(button_named(pid, sys.argv[3]).queryAction())
    elif command == "press-later":
        press_later(pid, sys.argv[3])
    else:
        sys.exit(__doc__)


main()
