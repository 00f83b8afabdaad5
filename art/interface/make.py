#!/usr/bin/env python3
"""Redraws the interface's images under assets/images."""

import flags
import icons
import widgets

if __name__ == "__main__":
    for family in (widgets, icons, flags):
        family.draw()
