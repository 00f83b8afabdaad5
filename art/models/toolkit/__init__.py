"""Shapes, rigs, motion, glTF output and a toon renderer, shared by every model."""
