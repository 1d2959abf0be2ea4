#!/usr/bin/python3
"""Packs the sources in this folder into the files that the game asks for. See docs/content.md."""

import argparse
import sys
from pathlib import Path

sys.dont_write_bytecode = True

from builder import output, sources


def main():
    parser = argparse.ArgumentParser(description=__doc__)
    parser.add_argument("--out", type=Path, required=True, metavar="DIR", help="the folder to fill")
    folder = output.Folder(parser.parse_args().out)

    stamp = sources.stamp()
    if folder.is_current(stamp):
        return 0

    from builder import pipeline  # imported late: a run with nothing to do stays instant

    bundle = pipeline.build()
    folder.update(bundle.files, stamp=None if bundle.errors else stamp)
    for error in bundle.errors:
        print(f"error: {error}", file=sys.stderr)
    return 1 if bundle.errors else 0


if __name__ == "__main__":
    sys.exit(main())
