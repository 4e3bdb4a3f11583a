"""Generator of the game's data folder: lists, interface art and portraits.

Everything here is drawn or written by code from fixed seeds, so two runs
produce byte-identical files.
"""
