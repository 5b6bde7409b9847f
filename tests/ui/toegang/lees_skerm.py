#!/usr/bin/python3
"""Reads the screens of the process given as a screen reader does, over AT-SPI.

Argument: the pid. Then one JSON object a line on standard input, each answered with
one line of JSON on standard output ({"foute": [...]}, empty when all holds); an empty
line or the end of input ends it. Each object may hold:
  "venster"  the window's name;
  "paneel"   the name of the pane the focus must be in (the screen on show);
  "dialoog"  the name of the modal dialog the focus must be in, the window's only child;
  "fokus"    the name of the control that must have the focus;
  "tekste"   texts that must be read as static text (or a heading);
  "knoppe"   names of controls (buttons, tabs, menu items, check boxes, radios, list rows);
  "velde"    {label: value} of text fields that must be there, editable;
  "gekies"   names of controls that must be checked or selected;
  "nie"      texts and names that must not be reached;
  "kennis"   text whose announcement must come (a notification shown) within "tot" s;
  "plekhouers" texts no field may be named by;
  "druk"     the name of a control to press through AT-SPI (its first action) first.
Every control on show must have a name (a control without one is a fault, wherever in
the tree it lies). Every text field and static text is also asked for its text at,
before and after offsets with every boundary kind, under a deadline: a query that hangs
is a fault.
"""
import json
import sys
import time

import pyatspi
from gi.repository import GLib

GRENSE = [pyatspi.TEXT_BOUNDARY_CHAR, pyatspi.TEXT_BOUNDARY_WORD_START, pyatspi.TEXT_BOUNDARY_WORD_END,
          pyatspi.TEXT_BOUNDARY_SENTENCE_START, pyatspi.TEXT_BOUNDARY_SENTENCE_END,
          pyatspi.TEXT_BOUNDARY_LINE_START, pyatspi.TEXT_BOUNDARY_LINE_END]
TEKS = (pyatspi.ROLE_STATIC, pyatspi.ROLE_LABEL, pyatspi.ROLE_HEADING)
VELD = (pyatspi.ROLE_ENTRY, pyatspi.ROLE_TEXT)
KNOP = (pyatspi.ROLE_PUSH_BUTTON, pyatspi.ROLE_PAGE_TAB, pyatspi.ROLE_MENU_ITEM, pyatspi.ROLE_CHECK_BOX,
        pyatspi.ROLE_RADIO_BUTTON, pyatspi.ROLE_TOGGLE_BUTTON, pyatspi.ROLE_CHECK_MENU_ITEM, pyatspi.ROLE_SLIDER,
        pyatspi.ROLE_LIST_ITEM)


def pomp(sek):
    """Serves the event listeners for a while."""
    einde = time.time() + sek
    konteks = GLib.MainContext.default()
    while time.time() < einde:
        if not konteks.iteration(False):
            time.sleep(0.005)


def soek_app(pid, tot):
    while time.time() < tot:
        for app in pyatspi.Registry.getDesktop(0):
            try:
                if app is not None and app.get_process_id() == pid:
                    return app
            except Exception:
                pass
        time.sleep(0.1)
    return None


def nodes(akk, diepte=0):
    if akk is None or diepte > 60:
        return
    yield akk
    for i in range(akk.childCount):
        yield from nodes(akk.getChildAtIndex(i), diepte + 1)


# The texts already asked at every boundary, by role and content: the answers depend on
# nothing else, so a text met again (on another screen, in the other language) is not
# asked again.
GEVRA = set()


def grense(n, teks, foute):
    """Every boundary kind at offsets over the text; a D-Bus timeout is a hang."""
    try:
        t = teks.queryText()
    except NotImplementedError:
        return
    lengte = t.characterCount
    sleutel = (n.getRole(), t.getText(0, -1))
    if sleutel in GEVRA:
        return
    GEVRA.add(sleutel)
    # A field at every offset; a static text at its start and its end.
    plekke = range(0, lengte + 1) if n.getRole() in VELD else sorted({0, lengte})
    for g in GRENSE:
        for o in plekke:
            for vra in (t.getTextAtOffset, t.getTextBeforeOffset, t.getTextAfterOffset):
                try:
                    _, begin, einde = vra(o, g)
                except Exception as e:
                    foute.append("text query hangs or fails on %r at %d (%d): %s" % (n.name, o, g, e))
                    GEVRA.discard(sleutel)
                    return
                if not (0 <= begin <= einde <= lengte):
                    foute.append("text query out of range on %r at %d (%d)" % (n.name, o, g))
                    GEVRA.discard(sleutel)
                    return


def lees(venster):
    uit = {"tekste": [], "knoppe": {}, "velde": {}, "alles": [], "fokus": None}
    for n in nodes(venster):
        rol = n.getRole()
        st = n.getState()
        uit["alles"].append(n)
        if st.contains(pyatspi.STATE_FOCUSED):
            uit["fokus"] = n
        if rol in TEKS:
            uit["tekste"].append(n.name)
        elif rol in KNOP:
            uit["knoppe"][n.name] = n
        elif rol in VELD:
            uit["velde"][n.name] = n
    return uit


def venster_van(app):
    for i in range(app.childCount):
        v = app.getChildAtIndex(i)
        if v is not None and v.getState().contains(pyatspi.STATE_VISIBLE):
            return v
    return app.getChildAtIndex(0) if app.childCount else None


class Kennisse:
    """The notifications shown, as a reader hears them."""

    def __init__(self):
        self.gesien = []
        pyatspi.Registry.registerEventListener(self.gebeur, "object:state-changed:showing")

    def gebeur(self, e):
        try:
            if e.detail1 == 1 and e.source.getRole() == pyatspi.ROLE_NOTIFICATION:
                self.gesien.append(e.source.name)
        except Exception:
            pass

    def wag(self, teks, tot):
        while time.time() < tot:
            if teks in self.gesien:
                return True
            pomp(0.02)
        return teks in self.gesien


def kyk(app, verwag, kennisse):
    foute = []
    if "kennis" in verwag:
        if not kennisse.wag(verwag["kennis"], time.time() + verwag.get("tot", 60)):
            foute.append("not announced: %r (heard %r)" % (verwag["kennis"], kennisse.gesien))
    tot = time.time() + verwag.get("tot", 60)
    # The window and its focus settle as the screen comes: wait for them, then read.
    while True:
        venster = venster_van(app)
        try:
            r = lees(venster) if venster is not None else None
        except Exception:
            # A node went while it was read (a page on its way out): read again.
            r = None
            if time.time() > tot:
                raise
            pomp(0.05)
            continue
        klaar = r is not None and (not verwag.get("venster") or venster.name == verwag["venster"])
        if klaar and verwag.get("paneel"):
            klaar = r["fokus"] is not None and paneel_van(r["fokus"]) == verwag["paneel"]
        if klaar and verwag.get("dialoog"):
            klaar = r["fokus"] is not None and dialoog_van(r["fokus"]) == verwag["dialoog"]
        if klaar and verwag.get("fokus"):
            klaar = r["fokus"] is not None and r["fokus"].name == verwag["fokus"]
        if klaar or time.time() > tot:
            break
        pomp(0.05)
    if venster is None:
        return ["no window"]
    if verwag.get("venster") and venster.name != verwag["venster"]:
        foute.append("window named %r" % venster.name)
    if verwag.get("paneel"):
        f = r["fokus"]
        if f is None:
            foute.append("no focus")
        else:
            if paneel_van(f) != verwag["paneel"]:
                foute.append("focus %r not in the pane %r but %r" % (f.name, verwag["paneel"], paneel_van(f)))
            if not f.name:
                foute.append("focus on an unnamed %s" % f.getRoleName())
    if verwag.get("dialoog"):
        f = r["fokus"]
        kinders = [venster.getChildAtIndex(i) for i in range(venster.childCount)]
        if f is None or dialoog_van(f) != verwag["dialoog"]:
            foute.append("focus %r not in the dialog %r" % (f and f.name, verwag["dialoog"]))
        if len(kinders) != 1 or kinders[0].getRole() != pyatspi.ROLE_DIALOG or kinders[0].name != verwag["dialoog"]:
            foute.append("the window holds %r, not the dialog alone" % [(k.getRoleName(), k.name) for k in kinders])
        elif not kinders[0].getState().contains(pyatspi.STATE_MODAL):
            foute.append("dialog %r not modal" % verwag["dialoog"])
    if verwag.get("fokus") and (r["fokus"] is None or r["fokus"].name != verwag["fokus"]):
        foute.append("focus on %r, not %r" % (r["fokus"] and r["fokus"].name, verwag["fokus"]))
    for t in verwag.get("tekste", []):
        if t not in r["tekste"]:
            foute.append("not read: %r" % t)
    for t in verwag.get("knoppe", []):
        if t not in r["knoppe"]:
            foute.append("no button %r" % t)
    for naam, waarde in verwag.get("velde", {}).items():
        v = r["velde"].get(naam)
        if v is None:
            foute.append("no field named %r" % naam)
            continue
        if not v.getState().contains(pyatspi.STATE_EDITABLE):
            foute.append("field %r not editable" % naam)
        inhoud = v.queryText().getText(0, -1)
        if inhoud != waarde:
            foute.append("field %r holds %r" % (naam, inhoud))
    for naam in verwag.get("gekies", []):
        k = r["knoppe"].get(naam)
        if k is None:
            foute.append("no control %r" % naam)
        elif not (k.getState().contains(pyatspi.STATE_CHECKED) or k.getState().contains(pyatspi.STATE_SELECTED)):
            foute.append("not checked or selected: %r" % naam)
    for t in verwag.get("nie", []):
        if t in r["tekste"] or t in r["knoppe"] or t in r["velde"]:
            foute.append("reached: %r" % t)
    for p in verwag.get("plekhouers", []):
        if p in r["velde"]:
            foute.append("field named by its placeholder %r" % p)
    for n in r["alles"]:
        if n.getRole() in TEKS + VELD:
            grense(n, n, foute)
        if n.getRole() in TEKS and not n.name.strip():
            foute.append("empty text node")
        if n.getRole() in KNOP + VELD and not n.name.strip():
            foute.append("unnamed %s (after %r)" % (n.getRoleName(), voor_naam(r["alles"], n)))
    if foute:
        foute.append("read: %r" % r["tekste"])
        foute.append("buttons: %r; fields: %r" % (sorted(r["knoppe"]), sorted(r["velde"])))
    return foute


def voor_naam(alles, n):
    """The name of the nearest named node before `n` in reading order, to say where it lies."""
    i = alles.index(n)
    for m in reversed(alles[:i]):
        if m.name and m.name.strip():
            return m.name
    return None


def druk(app, naam, tot):
    """Presses the control named `naam` through its first action, once it shows."""
    while True:
        venster = venster_van(app)
        r = lees(venster) if venster is not None else None
        knop = r["knoppe"].get(naam) if r else None
        if knop is not None:
            knop.queryAction().doAction(0)
            return []
        if time.time() > tot:
            return ["nothing to press named %r" % naam]
        pomp(0.05)


def paneel_van(n):
    p = n.parent
    while p is not None:
        if p.getRole() == pyatspi.ROLE_PANEL and p.name:
            return p.name
        p = p.parent
    return None


def dialoog_van(n):
    while n is not None:
        if n.getRole() == pyatspi.ROLE_DIALOG:
            return n.name
        n = n.parent
    return None


def main():
    pid = int(sys.argv[1])
    # A query that does not come back within this is a hang.
    pyatspi.setTimeout(5000, 15000)
    app = soek_app(pid, time.time() + 60)
    if app is None:
        print(json.dumps({"foute": ["no application with pid %d on the accessibility bus" % pid]}), flush=True)
        return 1
    kennisse = Kennisse()
    print(json.dumps({"gereed": True}), flush=True)
    for lyn in sys.stdin:
        if not lyn.strip():
            break
        verwag = json.loads(lyn)
        begin = time.time()
        gedruk = druk(app, verwag["druk"], time.time() + verwag.get("tot", 60)) if "druk" in verwag else []
        for poging in range(3):
            try:
                foute = gedruk + kyk(app, verwag, kennisse)
                break
            except Exception as e:
                # A node that went while it was read (a page on its way out): read anew.
                foute = ["reader failed: %r" % e]
                pomp(0.2)
        print(json.dumps({"foute": foute}), flush=True)
        print("read in %.2f s" % (time.time() - begin), file=sys.stderr, flush=True)
    return 0


if __name__ == "__main__":
    sys.exit(main())
