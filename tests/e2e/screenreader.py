#!/usr/bin/python3
# SPDX-License-Identifier: GPL-3.0-or-later
# The real program on a private X server, heard through AT-SPI as a screen
# reader hears it, and driven by real keys from xdotool. Run inside its own
# session bus (dbus-run-session), so that the accessibility bus is its own.
#   screenreader.py <program>
import os
import subprocess
import sys
import tempfile
import time

import pyatspi
from gi.repository import GLib

program = sys.argv[1]
failures = []


def check(condition, what):
    if not condition:
        failures.append(what)
        print("FAIL: " + what, flush=True)


def wait_for(probe, seconds=10):
    end = time.monotonic() + seconds
    while time.monotonic() < end:
        found = probe()
        if found:
            return found
        time.sleep(0.1)
    return probe()


def start_x_server():
    read_end, write_end = os.pipe()
    server = subprocess.Popen(["Xvfb", "-displayfd", str(write_end), "-screen", "0", "1024x768x24", "-nolisten", "tcp"],
                              pass_fds=[write_end], stderr=subprocess.DEVNULL)
    os.close(write_end)
    with os.fdopen(read_end) as pipe:
        display = pipe.readline().strip()
    return server, ":" + display


def walk(node):
    yield node
    for i in range(node.childCount):
        child = node.getChildAtIndex(i)
        if child is not None:
            yield from walk(child)


def find(root, role, name=None):
    for node in walk(root):
        if node.getRole() == role and (name is None or node.name == name):
            return node
    return None


def text_of(node):
    text = node.queryText()
    return text.getText(0, text.characterCount)


# With no window manager, the window is given the keyboard before each key.
def keys(display, *sequence):
    subprocess.run(["xdotool", "search", "--name", "^Talvin$", "windowfocus", "--sync"], env=dict(os.environ, DISPLAY=display))
    subprocess.run(["xdotool", "key", "--delay", "60"] + list(sequence), check=True, env=dict(os.environ, DISPLAY=display))
    time.sleep(0.4)


def type_text(display, text):
    subprocess.run(["xdotool", "type", "--delay", "60", text], check=True, env=dict(os.environ, DISPLAY=display))
    time.sleep(0.4)


# Events reach the listeners only while the main loop turns.
def pump(seconds):
    context = GLib.MainContext.default()
    end = time.monotonic() + seconds
    while time.monotonic() < end:
        while context.pending():
            context.iteration(False)
        time.sleep(0.05)


# A popup menu is no child of the application's tree: a screen reader hears
# it when it is shown. Each shown menu's entries, as heard.
shown_menus = []


def menu_shown(event):
    if event.source.getRole() == pyatspi.ROLE_POPUP_MENU and event.detail1 == 1:
        shown_menus.append([event.source.getChildAtIndex(i).name for i in range(event.source.childCount)])


# A key that opens the focused control's context menu; the menu is heard,
# then closed with Escape where it has the keyboard.
def menu_by_key(display, control, key):
    control.queryComponent().grabFocus()
    time.sleep(0.3)
    del shown_menus[:]
    keys(display, key)
    pump(1)
    subprocess.run(["xdotool", "key", "Escape"], check=True, env=dict(os.environ, DISPLAY=display))
    time.sleep(0.3)
    return shown_menus[0] if len(shown_menus) == 1 else shown_menus

# The pages, not the tab bar's buttons of the same names.
def page(root, name):
    return next((node for node in walk(root) if node.getRole() == pyatspi.ROLE_PAGE_TAB and node.name == name
                 and node.childCount > 0), None)


def shown_page(root):
    shown = [node.name for node in walk(root) if node.getRole() == pyatspi.ROLE_PAGE_TAB and node.childCount > 0
             and node.getState().contains(pyatspi.STATE_SHOWING)]
    return shown[0] if len(shown) == 1 else repr(shown)


def main():
    server, display = start_x_server()
    stubs = tempfile.mkdtemp()
    opened = os.path.join(stubs, "opened")
    opener = os.path.join(stubs, "xdg-open")
    with open(opener, "w") as script:
        script.write('#!/bin/sh\nprintf "%s\\n" "$1" >> "' + opened + '"\n')
    os.chmod(opener, 0o755)
    environment = dict(os.environ, DISPLAY=display, QT_QPA_PLATFORM="xcb", QT_LINUX_ACCESSIBILITY_ALWAYS_ON="1",
                       PATH=stubs + os.pathsep + os.environ["PATH"], LC_ALL="", LANG="fr_FR.UTF-8")
    environment.pop("QT_SCALE_FACTOR", None)
    talvin = subprocess.Popen([program], env=environment)
    try:
        run(display, opened)
    finally:
        talvin.terminate()
        talvin.wait(10)
        server.terminate()
        server.wait(10)


def run(display, opened):
    desktop = pyatspi.Registry.getDesktop(0)
    application = wait_for(lambda: next((a for a in desktop if a is not None and a.name == "org.talvin.Talvin"), None))
    check(application is not None, "the program is on the accessibility bus: " + repr([a.name for a in desktop if a is not None]))
    if application is None:
        return
    frame = wait_for(lambda: find(application, pyatspi.ROLE_FRAME, "Talvin"))
    check(frame is not None, "the window is a frame named Talvin")
    drawing = wait_for(lambda: find(application, pyatspi.ROLE_IMAGE, "Schéma du réseau en réflexion"))
    check(drawing is not None, "the reflection drawing is a named graphic")
    check(wait_for(lambda: "Rayon incident à 0°. Bleu, 450 nm : déviation 32,68°" in drawing.description),
          "the drawing's description reads the first diagram: " + drawing.description)
    labels = [node.name for node in walk(page(application, "Talvin réflexion"))
              if node.getRole() == pyatspi.ROLE_LABEL and node.name.startswith(("incident", "Bleu", "Vert", "Rouge"))]
    check(labels == ["incident: 0 °", "Bleu, 450 nm : 32,68°", "Vert, 550 nm : 41,3°", "Rouge, 700 nm : 57,14°"],
          "the labels are heard by ray, in order: " + repr(labels))
    spin = find(application, pyatspi.ROLE_SPIN_BUTTON, "alpha : pas à pas")
    check(spin is not None, "the spin button is a named spin button")
    if spin is not None:
        value = spin.queryValue()
        check((value.currentValue, value.minimumValue, value.maximumValue) == (0, 0, 90),
              "the spin button's value is the angle within 0 and 90")

    heard = []
    pyatspi.Registry.registerEventListener(lambda event: heard.append(event.source.name),
                                           "object:property-change:accessible-description")
    field = find(application, pyatspi.ROLE_TEXT, "alpha")
    field.queryComponent().grabFocus()
    time.sleep(0.3)
    keys(display, "ctrl+a")
    type_text(display, "30")
    check(text_of(field) == "30", "Ctrl+A then digits replace the field's text: " + text_of(field))
    check(wait_for(lambda: "Rayon incident à 30°. Bleu, 450 nm : déviation 32,29°. Vert, 550 nm : déviation 39,21°. "
                           "Rouge, 700 nm : déviation 49,88°. Bleu, λ = 450 nm, N = 1200 traits/mm, ordre 1 : "
                           "sin β = 1 × 450 × 1200 × 10⁻⁶ − sin 30° = 0,04 ; β = 2,29° ; déviation |β + α| = 32,29°. "
                           "Vert, λ = 550 nm, N = 1200 traits/mm, ordre 1 : sin β = 1 × 550 × 1200 × 10⁻⁶ − sin 30° = "
                           "0,16 ; β = 9,21° ; déviation |β + α| = 39,21°. Rouge, λ = 700 nm, N = 1200 traits/mm, "
                           "ordre 1 : sin β = 1 × 700 × 1200 × 10⁻⁶ − sin 30° = 0,34 ; β = 19,88° ; déviation "
                           "|β + α| = 49,88°." == drawing.description),
          "the description follows the typed angle: " + drawing.description)
    check(spin is None or spin.queryValue().currentValue == 30, "the spin button holds the typed angle")
    keys(display, "ctrl+z")
    check(text_of(field) == "0", "Ctrl+Z undoes the replacement: " + text_of(field))

    # alpha, the light source, the wavelengths, Calc, the line density, the
    # checked radio button
    keys(display, *(["Tab"] * 8))
    logo = find(application, pyatspi.ROLE_LINK, "Ouvrir la page web de l'auteur")
    check(logo is not None and logo.getState().contains(pyatspi.STATE_FOCUSED), "Tab reaches the logo after the radio buttons")
    keys(display, "Return")
    check(wait_for(lambda: os.path.exists(opened)), "Enter on the logo opens the maker's page")

    check(shown_page(application) == "Talvin réflexion", "the first tab is shown")
    keys(display, "ctrl+Tab")
    check(shown_page(application) == "Graphiques", "Ctrl+Tab goes to the next tab: " + str(shown_page(application)))
    keys(display, "ctrl+shift+Tab")
    check(shown_page(application) == "Talvin réflexion",
          "Ctrl+Shift+Tab goes back a tab: " + str(shown_page(application)))
    keys(display, "ctrl+shift+Tab")
    check(shown_page(application) == "Talvin transmission", "Ctrl+Shift+Tab wraps to the last tab")
    chart = find(application, pyatspi.ROLE_IMAGE, "Talvin en réflexion")
    check(chart is not None and chart.childCount == 0 and "Déviation selon l'angle d'incidence." in chart.description,
          "the chart is one described graphic")
    check(any(name == "Schéma du réseau en réflexion" for name in heard), "the description's change is announced")

    entries = ["Copier l'image", "Enregistrer sous…", "Imprimer…"]
    pyatspi.Registry.registerEventListener(menu_shown, "object:state-changed:showing")
    keys(display, "ctrl+Tab", "ctrl+Tab")
    # The chart also saves its points, a drawing copies the working behind its angles.
    chart_entries = entries[:2] + ["Enregistrer les points…"] + entries[2:]
    for control, name, offered in ((chart, "the chart", chart_entries),
                                   (find(application, pyatspi.ROLE_IMAGE, "Schéma du réseau en transmission"),
                                    "the transmission drawing", entries + ["Copier le calcul"]),
                                   (drawing, "the reflection drawing", entries + ["Copier le calcul"])):
        for key in ("Menu", "shift+F10"):
            shown = menu_by_key(display, control, key)
            check(shown == offered, key + " on " + name + " opens its context menu: " + repr(shown))
        keys(display, "ctrl+Tab")

    # A switch or voice-control user's tool sets the order as it sets the
    # angle; the call is answered though no ray then leaves at α = 0 (blue's
    # sin β = 1,08), and the failure is reported after it.
    order = find(application, pyatspi.ROLE_SPIN_BUTTON, "Ordre de diffraction")
    check(order is not None, "the order box is a named spin button")
    if order is not None:
        value = order.queryValue()
        check((value.currentValue, value.minimumValue, value.maximumValue) == (1, -9, 9),
              "the order box's value is the order within -9 and 9")
        value.currentValue = 2
        check(wait_for(lambda: order.queryValue().currentValue == 2), "the order set through AT-SPI is taken")
        check(wait_for(lambda: "ordre 2 : sin β = 2 × 450 × 1200 × 10⁻⁶" in drawing.description),
              "the drawing follows the order set: " + drawing.description)
        report = wait_for(lambda: find(application, pyatspi.ROLE_ALERT))
        check(report is not None
              and any(node.getRole() == pyatspi.ROLE_LABEL
                      and node.name.startswith("Opération en virgule flottante incorrecte.\nRayon bleu (450 nm), ordre 2")
                      for node in walk(report)),
              "the blue ray's failure is reported after the reply")
        if report is not None:
            ok = find(report, pyatspi.ROLE_PUSH_BUTTON)
            ok.queryAction().doAction(0)
            check(wait_for(lambda: find(application, pyatspi.ROLE_ALERT) is None), "the report closes")


main()
print("%d failures" % len(failures))
sys.exit(1 if failures else 0)
