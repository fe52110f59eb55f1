"""Packs the files of a folder of model data into a ".ddz" archive. The same input always gives the same bytes.

usage: pack_archive.py ARCHIVE FILE... [ENTRY=FILE ...]

A "NAME.record" becomes the entry "NAME.d" (see dpl_record.py); other files keep their names. The files are named one by
one rather than by their folder, so that the build, whose command then changes, packs again when one is removed.
"""

import re
import sys
import zipfile
from pathlib import Path

import dpl_record

# Installation replaces a companion file only by a newer one, so raise this when the archives hold changed ones.
ENTRY_TIME = (2026, 1, 1, 0, 0, 0)

# What the library would read differently than its author meant, and without a complaint.
TRAPS = [
    (r".*[^\x00-\x7f]", "not ASCII (a byte-order mark?)"),
    (r"\s+\[|\[.*\]\s", "blanks around a section header"),
    (r"(?!!|Copyright|.*Description\s*=).*(,\s|\s,)", "blanks around a comma become part of the list's items"),
    (r"(Stock\.(?!Tracking)|~TransponderPosition)[^=]*=[\s\d.]+$", "a length needs a unit"),
    (r"[^!\[=]+$", "neither a comment, a section header nor a key with a value"),
]


def check_properties(text):
    for number, line in enumerate(text.splitlines(), 1):
        for pattern, complaint in TRAPS:
            if line.strip() and re.match(pattern, line):
                raise ValueError(f"line {number}: {complaint}")


def read_entry(path):
    """The name and the bytes of the entry that a file of the folder becomes."""
    content = path.read_bytes()
    if path.suffix == ".record":
        return path.stem + ".d", dpl_record.to_properties(content.decode("ascii")).encode("ascii")
    if path.suffix == ".d":
        check_properties(content.decode("latin-1"))
    return path.name, content


def write_archive(path, entries):
    with zipfile.ZipFile(path, "w") as archive:
        for name, content in sorted(entries.items()):
            archive.writestr(zipfile.ZipInfo(name, ENTRY_TIME), content, zipfile.ZIP_DEFLATED)


def main(archive, *arguments):
    entries = {}
    for argument in arguments:
        name, added, file = argument.partition("=")
        if added:
            entries[name] = Path(file).read_bytes()
            continue
        try:
            name, content = read_entry(Path(argument))
        except ValueError as error:
            sys.exit(f"{argument}: {error}")
        entries[name] = content
    write_archive(archive, entries)


if __name__ == "__main__":
    if len(sys.argv) < 3:
        sys.exit(__doc__)
    main(*sys.argv[1:])
