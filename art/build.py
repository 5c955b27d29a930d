#!/usr/bin/python3
"""Builds the game's package of pictures (and, through their own builds, sounds and texts).

    art/build.py --out DIR [--contact-sheets DIR] [--jobs N] [AREA...]

Every module in art/areas/ is an area; naming areas builds only those. Whatever is up to date is left alone.
"""

from __future__ import annotations

import argparse
import os
import pathlib
import sys
import time

sys.path.insert(0, str(pathlib.Path(__file__).resolve().parent))

from workshop import builder, contact  # noqa: E402


def main(argv: list[str]) -> int:
    parser = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    parser.add_argument("--out", required=True, type=pathlib.Path, help="the package folder")
    parser.add_argument("--contact-sheets", type=pathlib.Path, help="folder for one contact sheet an area")
    parser.add_argument("--jobs", type=int, default=min(8, os.cpu_count() or 1))
    parser.add_argument("--areas-dir", type=pathlib.Path, default=builder.ART / "areas", help=argparse.SUPPRESS)
    parser.add_argument("--pictures-only", action="store_true", help="leave out sounds and texts")
    parser.add_argument("areas", nargs="*", metavar="AREA")
    args = parser.parse_args(argv)

    started = time.monotonic()
    try:
        areas, report = builder.build(
            args.out, args.areas_dir, args.areas, args.jobs, hooks=not args.pictures_only
        )
        if args.contact_sheets:
            for area in areas:
                if not args.areas or area.name in args.areas:
                    for path in contact.write(args.out, args.contact_sheets, area, areas):
                        print(f"art: contact sheet {path}")
    except (builder.BuildError, contact.ContactSheetFailed) as error:
        print(f"art: {error}", file=sys.stderr)
        return 1
    if report.rebuilt:
        seconds = time.monotonic() - started
        print(f"art: {', '.join(report.rebuilt)}: {len(report.written)} files written in {seconds:.1f} s")
    return 0


if __name__ == "__main__":
    sys.exit(main(sys.argv[1:]))
