# SPDX-License-Identifier: GPL-3.0-or-later
"""Runs the installed Orca with its debug file written line by line.

Orca opens its --debug-file with Python's default block buffering, so an
utterance reaches the file only kilobytes later, when a test has long stopped
waiting for it. And it starts even while another Orca of the same user runs
elsewhere. Nothing else about Orca changes. (Run without --replace: that
option ends every other Orca of the same user, such as a parallel test's.)

Usage: orca_line_buffered.py --debug-file=LOG [orca options]
"""
import builtins
import runpy
import sys

LOG = next(a.split("=", 1)[1] for a in sys.argv if a.startswith("--debug-file="))
_open = builtins.open


def _open_line_buffered(file, mode="r", *args, **kwargs):
    if file == LOG and "w" in mode and not args and "buffering" not in kwargs:
        kwargs["buffering"] = 1
    return _open(file, mode, *args, **kwargs)


builtins.open = _open_line_buffered
sys.argv[0] = "/usr/bin/orca"
# Orca refuses to start while any other Orca of the same user runs, though
# this one has a display and buses of its own: a test beside another test, or
# beside the user's own screen reader, would hear nothing.
launch = runpy.run_path("/usr/bin/orca", run_name="orca_launcher")["main"]
launch.__globals__["otherOrcas"] = lambda: []
sys.exit(launch())
