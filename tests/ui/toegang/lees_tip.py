#!/usr/bin/python3
"""Reads the tip screen of the process given as a screen reader does, over AT-SPI.

Arguments: pid, then a JSON object: "tekste" (texts that must be read), "af" (names of
buttons that must be reported disabled), "skuif" (the slider's name), "stel" (the value
to set it to, in percent) and "daarna" (texts that must be read after that); each but the
first may be left out. "knoppe" names buttons that must be there, "nie" texts and button
names that must not be reached.
Prints one line per fault; exits 0 when there is none.
"""
import json
import sys
import time

import pyatspi

from lees_skerm import nodes, soek_app


def lees(app):
    tekste, knoppe, skuiwe = [], {}, {}
    for n in nodes(app):
        rol = n.getRole()
        if rol in (pyatspi.ROLE_STATIC, pyatspi.ROLE_LABEL):
            tekste.append(n.name)
        elif rol == pyatspi.ROLE_PUSH_BUTTON:
            knoppe[n.name] = n
        elif rol == pyatspi.ROLE_SLIDER:
            skuiwe[n.name] = n
    return tekste, knoppe, skuiwe


def main():
    pid = int(sys.argv[1])
    verwag = json.loads(sys.argv[2])
    foute = []
    app = soek_app(pid, time.time() + 60)
    if app is None:
        print("no application with pid %d on the accessibility bus" % pid)
        return 1
    tekste, knoppe, skuiwe = lees(app)
    for t in verwag["tekste"]:
        if t not in tekste:
            foute.append("not read: %r" % t)
    for t in verwag.get("nie", []):
        if t in tekste or t in knoppe:
            foute.append("reached: %r" % t)
    for naam in verwag.get("knoppe", []):
        if naam not in knoppe:
            foute.append("no button %r" % naam)
    for naam in verwag.get("af", []):
        knop = knoppe.get(naam)
        if knop is None:
            foute.append("no button %r" % naam)
        elif knop.getState().contains(pyatspi.STATE_ENABLED) or knop.getState().contains(pyatspi.STATE_SENSITIVE):
            foute.append("reported enabled: %r" % naam)
    skuif = skuiwe.get(verwag["skuif"]) if "skuif" in verwag else None
    if "skuif" in verwag and skuif is None:
        foute.append("no slider %r" % verwag["skuif"])
    elif skuif is not None:
        waarde = skuif.queryValue()
        if (waarde.minimumValue, waarde.maximumValue) != (0, 30):
            foute.append("slider range %r..%r" % (waarde.minimumValue, waarde.maximumValue))
        waarde.currentValue = float(verwag["stel"])
        tot = time.time() + 60
        while time.time() < tot:
            tekste, _, _ = lees(app)
            if all(t in tekste for t in verwag["daarna"]):
                break
            time.sleep(0.2)
        for t in verwag["daarna"]:
            if t not in tekste:
                foute.append("not read after the slider moved: %r" % t)
    for f in foute:
        print(f)
    if foute:
        print("read: %r" % tekste)
        print("buttons: %r" % sorted(knoppe))
    return 1 if foute else 0


if __name__ == "__main__":
    sys.exit(main())
