#!/usr/bin/python3
"""Presses keys as a keyboard would, through AT-SPI, so that a screen reader takes them
as its user's: one X key code a line on standard input, each acknowledged with "ok"."""
import sys

import pyatspi

for lyn in sys.stdin:
    if not lyn.strip():
        break
    pyatspi.Registry.generateKeyboardEvent(int(lyn), None, pyatspi.KEY_PRESSRELEASE)
    print("ok", flush=True)
