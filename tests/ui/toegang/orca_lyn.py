#!/usr/bin/python3
"""Runs Orca with its debug log written line by line, so that what it speaks ("SPEECH
OUTPUT" lines) can be read while it runs. Arguments: the log file, then Orca's own."""
import builtins
import runpy
import sys

log = sys.argv[1]
oop = builtins.open


def lyn_vir_lyn(leer, modus="r", buffering=-1, *res, **naam):
    if leer == log and "w" in modus:
        buffering = 1
    return oop(leer, modus, buffering, *res, **naam)


builtins.open = lyn_vir_lyn
# What Orca speaks is what is read; the dump of every object of every event (a dozen
# queries over the bus each) is left out: on a busy machine it kept Orca seconds behind
# the screen, and further behind with each screen.
from orca import debug  # noqa: E402

debug.printDetails = lambda *argumente, **naam: None
sys.argv = ["/usr/bin/orca", "--debug-file=" + log] + sys.argv[2:]
# Orca refuses to start while any other Orca of this user runs, even one on another display
# (another test run); this one has a display, bus, speech server and home of its own.
orca = runpy.run_path("/usr/bin/orca", run_name="orca_lyn")
orca["main"].__globals__["otherOrcas"] = lambda: []
sys.exit(orca["main"]())
