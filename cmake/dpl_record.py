"""Turns the named fields of a ".record" file into the binary DPL model record; docs/models.md lists the fields."""

import base64
import struct
from decimal import Decimal, InvalidOperation

SIZE = 104

# Word of the "Flags" list: (byte, bit).
FLAGS = {
    "FourthSpeed": (0, 0),
    "StockOption": (0, 1),
    "Cutter": (0, 3),
    "NoOptionsChoice": (0, 4),
    "ActionOption": (0, 6),
    "FamilyA": (0, 7),
    "FamilyB": (1, 0),
    "FamilyC": (1, 1),
    "FamilyD": (1, 2),
    "StockKind2": (2, 1),
    "ThirdSpeed": (2, 4),
    "HalfSpeeds": (2, 6),
    "EditableMemory": (2, 7),
    "ExtraSpeed": (3, 0),
    "RibbonSaver": (3, 1),
    "NoExternalRewind": (3, 2),
    "FeedChoice": (3, 3),
    "FamilyE": (3, 4),
    "FamilyF": (3, 5),
    "FamilyG": (3, 6),
    "PresentSensor": (16, 0),
    "NoPeel": (16, 1),
    "NoStockKind1": (16, 2),
    "ExtraOption": (16, 3),
    "Argox": (16, 5),
    "AlternativeStopOffsets": (16, 7),
    "StockKind3": (17, 0),
}


def scale(text, factor):
    """A decimal number times a factor, which must give a whole number."""
    try:
        value = Decimal(text) * factor
    except InvalidOperation:
        raise ValueError(f"{text!r} is no number") from None
    if value != int(value):
        raise ValueError(f"{text} is finer than the record can hold")
    return int(value)


def count(text):
    return struct.pack("<I", int(text))


def hundredths(text):
    number, _, unit = text.partition(" ")
    if unit != "in":
        raise ValueError('the length must be given as "1.25 in"')
    return struct.pack("<i", scale(number, 100))


def speed_letters(text):
    """The lowest, default and highest speed in inches per second: 1 is "A", and each half more the next letter."""
    steps = [scale(speed, 2) - 2 for speed in text.split(",")]
    if len(steps) != 3 or not 0 <= steps[0] <= steps[1] <= steps[2] <= ord("Y") - ord("A"):
        raise ValueError("three ascending speeds from 1 to 13 are needed")
    return bytes(ord("A") + step for step in steps)


def bit_numbers(text):
    return struct.pack("<H", sum({1 << int(bit) for bit in text.split(",")}))


# Key: (offset, encoder).
FIELDS = {
    "Level.Maximum": (4, count),
    "StartOfPrint.Base": (8, hundredths),
    "Speeds.Fourth": (20, speed_letters),
    "Speeds.First": (23, speed_letters),
    "Speeds.Second": (26, speed_letters),
    "StopOffset.Cut": (32, hundredths),
    "StopOffset.Tear": (36, hundredths),
    "StopOffset.Peel": (40, hundredths),
    **{
        f"Module.{module}.{field}": (56 + 8 * row + 2 * column, bit_numbers)
        for row, module in enumerate("ABDEFG")
        for column, field in enumerate(["Kinds", "DefaultKind", "Sizes", "DefaultSize"])
    },
}


def set_field(record, key, value):
    if key == "Flags":
        for word in value.split(","):
            byte, bit = FLAGS[word]
            record[byte] |= 1 << bit
    else:
        offset, encode = FIELDS[key]
        field = encode(value)
        record[offset : offset + len(field)] = field


def to_properties(text):
    """The text of the ".d" file that carries the record in its section "Record"."""
    record = bytearray(SIZE)
    for number, line in enumerate(text.splitlines(), 1):
        if not line.strip() or line.startswith("!"):
            continue
        key, _, value = (part.strip() for part in line.partition("="))
        try:
            set_field(record, key, value)
        except KeyError as name:
            raise ValueError(f"line {number}: unknown name {name}") from None
        except (ValueError, struct.error) as error:
            raise ValueError(f"line {number}: {error}") from None
    return f"[Record]\nData={base64.b64encode(record).decode()}\nData.Length={SIZE}\n"
