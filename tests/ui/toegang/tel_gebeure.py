#!/usr/bin/python3
"""Counts the change events of the process given, as a screen reader receives them.

Argument: the pid. Prints "gereed" once it listens, then, when a state change of a node
named "Einde" comes (sent last, so everything before it has arrived), one JSON object of
"kind name detail" -> count, and ends. Ends by itself after two minutes.
"""
import json
import sys
import time

import pyatspi
from gi.repository import GLib

from lees_skerm import soek_app

SOORTE = ["object:state-changed:enabled", "object:state-changed:checked", "object:state-changed:selected",
          "object:property-change:accessible-value", "object:state-changed:showing", "object:text-caret-moved"]


def main():
    app = soek_app(int(sys.argv[1]), time.time() + 60)
    if app is None:
        print(json.dumps({"fout": "no application"}), flush=True)
        return 1
    tel = {}
    klaar = []

    def gebeur(e):
        try:
            naam = e.source.name
        except Exception:
            naam = "?"
        if naam == "Einde":
            klaar.append(True)
            return
        sleutel = "%s %s %d" % (e.type, naam, e.detail1)
        tel[sleutel] = tel.get(sleutel, 0) + 1

    for soort in SOORTE:
        pyatspi.Registry.registerEventListener(gebeur, soort)
    print("gereed", flush=True)
    konteks = GLib.MainContext.default()
    einde = time.time() + 120
    while not klaar and time.time() < einde:
        if not konteks.iteration(False):
            time.sleep(0.005)
    print(json.dumps(tel), flush=True)
    return 0


if __name__ == "__main__":
    sys.exit(main())
