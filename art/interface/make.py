#!/usr/bin/env python3
"""Redraws the interface's images under assets/images."""

import beach
import hud
import kelvane_menu
import finale
import flags
import icons
import roller
import shop
import title
import vignettes
import widgets

if __name__ == "__main__":
    for family in (widgets, icons, flags, title, beach, shop, vignettes, finale, hud, kelvane_menu, roller):
        family.draw()
