"""Merges compiled resource scripts, and holds them against the code that uses them.

    resources.py merge OUTPUT.res INPUT.res...
    resources.py check-texts FILE...      the id headers, and the English .res files
    resources.py check-names FILE...      the sources and model data, and the English .res files

An argument "@LIST" stands for the files that LIST names, one a line. The build passes its long lists so, because
the build tool shows the whole command of a step that fails, and a page of paths would hide the one line that says why.
"""
import re
import struct
import sys
from pathlib import Path

RT_MENU = 4
RT_DIALOG = 5
RT_STRING = 6
KINDS = {2: "bitmap", RT_MENU: "menu", RT_DIALOG: "template"}
TEXTS_PER_BLOCK = 16

# How sources and model data name a resource: the pattern, what it must be, and the kinds that may answer.
NAMINGS = [
    (r'"([^"\n]+)",\s*DialogProc<', "template", {RT_DIALOG}),
    (r"(?m)^About\.Template=(\S+)", "template", {RT_DIALOG}),
    (r'LoadMenu\("([^"]+)"', "menu", {RT_MENU}),
    (r'"(\*:[^"]+)"', "template or menu", {RT_DIALOG, RT_MENU}),
]


class Definitions(dict):
    """Values by key; two files may define one key only alike."""

    def __init__(self, what):
        super().__init__()
        self.what = what
        self.sources = {}

    def define(self, key, value, path):
        # A compiled script is named after its source.
        name = path.with_suffix(".rc").name if path.suffix == ".res" else path.name
        if self.setdefault(key, value) == value:
            self.sources.setdefault(key, name)
        elif isinstance(key, tuple):
            kind, resource = key
            what = KINDS.get(kind, f"resource of kind {kind}")
            sys.exit(f"error: {what} {resource} is defined differently in {self.sources[key]} and {name}")
        else:
            sys.exit(f"error: {self.what} {key} is {self[key]!r:.80} in {self.sources[key]} "
                     f"but {value!r:.80} in {name}")


def padded(data):
    return data + bytes(-len(data) % 4)


def read_name(data, at):
    """A number or a text, and the position behind it."""
    if data[at:at + 2] == b"\xff\xff":
        return struct.unpack_from("<H", data, at + 2)[0], at + 4
    end = at
    while data[end:end + 2] != b"\0\0":
        end += 2
    return data[at:end].decode("utf-16le").upper(), end + 2


def pack_name(name):
    return struct.pack("<HH", 0xFFFF, name) if isinstance(name, int) else (name + "\0").encode("utf-16le")


def read_records(path):
    data, at = path.read_bytes(), 0
    while at < len(data):
        size, header_size = struct.unpack_from("<II", data, at)
        kind, name_at = read_name(data, at + 8)
        if kind != 0:
            yield kind, read_name(data, name_at)[0], data[at + header_size:at + header_size + size]
        at += (header_size + size + 3) // 4 * 4


def pack_record(kind, name, data):
    header = padded(pack_name(kind) + pack_name(name)) + bytes(16)  # No flags, the neutral language.
    return struct.pack("<II", len(data), len(header) + 8) + header + padded(data)


def read_block(block, data):
    at = 0
    for number in range((block - 1) * TEXTS_PER_BLOCK, block * TEXTS_PER_BLOCK):
        end = at + 2 + 2 * struct.unpack_from("<H", data, at)[0]
        if end > at + 2:
            yield number, data[at + 2:end].decode("utf-16le")
        at = end


def pack_block(block, texts):
    numbers = range((block - 1) * TEXTS_PER_BLOCK, block * TEXTS_PER_BLOCK)
    encoded = (texts.get(number, "").encode("utf-16le") for number in numbers)
    return b"".join(struct.pack("<H", len(text) // 2) + text for text in encoded)


def read_resources(paths):
    texts, others = Definitions("text"), Definitions("resource")
    for path in paths:
        for kind, name, data in read_records(path):
            if kind == RT_STRING:
                for number, text in read_block(name, data):
                    texts.define(number, text, path)
            else:
                others.define((kind, name), data, path)
    return texts, others


def merge(output, *inputs):
    texts, others = read_resources(inputs)
    records = [pack_record(0, 0, b"")]  # The signature of the format.
    records += [pack_record(kind, name, data) for (kind, name), data in others.items()]
    for block in sorted({number // TEXTS_PER_BLOCK + 1 for number in texts}):
        records.append(pack_record(RT_STRING, block, pack_block(block, texts)))
    output.write_bytes(b"".join(records))


def check_texts(*paths):
    """Each text id has one name and one wording."""
    texts, _ = read_resources(path for path in paths if path.suffix == ".res")
    names, numbers = Definitions("text"), Definitions("text")
    for path in (path for path in paths if path.suffix == ".h"):
        for name, number in re.findall(r"^#define (IDS_\w+) +(\d+)", path.read_text(), re.MULTILINE):
            names.define(int(number), name, path)
            numbers.define(name, int(number), path)
    for number in names.keys() - texts.keys():
        sys.exit(f"error: {names[number]} of {names.sources[number]} has no wording")
    for number in texts.keys() - names.keys():
        sys.exit(f"error: text {number} of {texts.sources[number]} has no IDS_ name")


def check_names(*paths):
    """Each template and menu that is named is there, and the reverse. A name that ends in "/" stands for all below it."""
    _, resources = read_resources(path for path in paths if path.suffix == ".res")
    shipped = {(kind, name) for kind, name in resources if kind in (RT_DIALOG, RT_MENU)}
    named = set()
    for path in (path for path in paths if path.suffix != ".res"):
        source = path.read_text(encoding="latin-1")
        for pattern, what, kinds in NAMINGS:
            for wanted in map(str.upper, re.findall(pattern, source)):
                found = {(kind, name) for kind, name in shipped
                         if kind in kinds and (name == wanted or wanted.endswith("/") and name.startswith(wanted))}
                if not found:
                    sys.exit(f"error: {path.name} names the {what} {wanted}, which no script defines")
                named |= found
    for key in shipped - named:
        sys.exit(f"error: nothing names {key[1]} of {resources.sources[key]}")


def expand(arguments):
    for argument in arguments:
        if argument.startswith("@"):
            yield from Path(argument[1:]).read_text().splitlines()
        else:
            yield argument


if __name__ == "__main__":
    command = {"merge": merge, "check-texts": check_texts, "check-names": check_names}[sys.argv[1]]
    command(*map(Path, expand(sys.argv[2:])))
