"""Packs the files of a folder of model data into a ".ddz" archive. The same input always gives the same bytes.

usage: pack_archive.py ARCHIVE FILE... [ENTRY=FILE ...] [--base FILE...]

A "NAME.record" becomes the entry "NAME.d" (see dpl_record.py); other files keep their names. The files are named one by
one rather than by their folder, so that the build, whose command then changes, packs again when one is removed.
The files after "--base" are those of the base archive, which the library reads before a model's. They are not packed,
but a model is checked together with them.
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


# The side margins of a stock, in micrometres: a twentieth of an inch, or none for a printer of the Brady kind.
SIDE_MARGIN = 1270

# How the library reads a length's unit: the decimals that count, and tenths of a micrometre per unit as a fraction.
UNITS = [
    (lambda unit: unit.startswith("in"), 3, 254000, 1),
    (lambda unit: unit == "mm", 3, 10000, 1),
    (lambda unit: unit == "cm", 4, 100000, 1),
    (lambda unit: unit == "mils", 0, 254, 1),
    (lambda unit: unit in ("pt", "pts", "point", "points"), 3, 254000, 72),
]


def divide_rounded(a, b):
    """Halves away from zero, as the library rounds."""
    return (-1 if a < 0 else 1) * ((abs(a) + b // 2) // b)


def micrometres(text):
    """A length as the library reads it: 0 without a known unit, and digits beyond the unit's decimals ignored."""
    text = text.strip()
    unit = text.lstrip("+-.0123456789")
    whole, _, fraction = text[:len(text) - len(unit)].partition(".")
    for has_name, decimals, counts, divisor in UNITS:
        if has_name(unit.strip().lower()):
            digits = re.match(r"\d*", fraction[:decimals])[0].ljust(decimals, "0")
            value = int(re.match(r"[+-]?(\d*)", whole)[1] or "0") * 10**decimals + int(digits or "0")
            value = -value if whole.startswith("-") else value
            return divide_rounded(divide_rounded(value * counts, divisor * 10**decimals), 10)
    return 0


class ModelData:
    """The sections of a model's data, found as the library finds them: an entry of the base archive hides the model
    archive's entry of the same name, "[.default]" belongs to every section, and the later line wins."""

    def __init__(self, entries, base_entries, manufacturer_code):
        self.files = {}
        for name, content in [*entries.items(), *base_entries.items()]:
            self.files[name.lower()] = content.decode("latin-1").replace("\r", "").split("\n")
        self.suffix = f"({manufacturer_code.upper()})"

    def sections(self, file):
        lines = self.files.get(file.lower() + ".d", [])
        return [line[1:-1] for line in lines if line.startswith("[") and line.endswith("]") and line != "[.default]"]

    def read(self, selector, file=""):
        """The values of "File:Section", as a function of the key. A section without a file is in `file`."""
        if ":" in selector:
            file, _, selector = selector.partition(":")
        values, inside = {}, False
        for line in self.files.get(file.lower() + ".d", []):
            if line.startswith("["):
                inside = line in ("[.default]", f"[{selector}]")
            elif inside and not line.startswith("!") and "=" in line:
                appends = "+=" in line
                key, value = (part.strip() for part in line.split("+=" if appends else "=", 1))
                values[key] = values[key] + "," + value if appends and values.get(key) else value
        return lambda key: values.get(key + self.suffix) or values.get(key, "")


def inches(length):
    return f"{length / 25400:.3f}".removesuffix("0") + " in"


def check_stocks(data):
    """A stock that automation adds has the default width and both side margins as its printable width, and the side
    margins around that. That width must fit the model's printable width, and the whole stock the largest one: a larger
    stock has no paper id."""
    for driver_name in data.sections("Driver"):
        driver = data.read(driver_name, "Driver")
        model = data.read(driver("Model"), "Driver")
        brady = data.read(driver("Manufacturer"), "Driver")("CompanyName").lower() == "brady"
        margin = 0 if brady else SIDE_MARGIN
        width = micrometres(model("Stock.Default.X")) + 2 * margin
        printable = micrometres(model("Stock.Printable.X"))
        size = width + 2 * margin, micrometres(model("Stock.Default.Y"))
        limit = micrometres(model("Stock.Maximum.X")), micrometres(model("Stock.Maximum.Y"))
        added = f"{driver_name}: a stock that automation adds"
        if width > printable:
            raise ValueError(f"{added} is {inches(width)} wide to print on (Stock.Default.X and two side margins of"
                             f" {inches(margin)}), more than Stock.Printable.X, {inches(printable)}")
        if size[0] > limit[0] or size[1] > limit[1]:
            raise ValueError(f"{added} is {inches(size[0])} x {inches(size[1])} with its side margins, larger than"
                             f" Stock.Maximum.X x Stock.Maximum.Y, {inches(limit[0])} x {inches(limit[1])},"
                             " so it would get no paper id")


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
    cut = arguments.index("--base") if "--base" in arguments else len(arguments)
    arguments, base = arguments[:cut], arguments[cut + 1:]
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
    if base:
        base_entries = {Path(file).name: Path(file).read_bytes() for file in base}
        try:
            check_stocks(ModelData(entries, base_entries, Path(archive).name.partition("#")[0]))
        except ValueError as error:
            sys.exit(f"{Path(arguments[0]).parent}: {error}")
    write_archive(archive, entries)


if __name__ == "__main__":
    if len(sys.argv) < 3:
        sys.exit(__doc__)
    main(*sys.argv[1:])
