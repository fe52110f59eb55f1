// The frame that the rendering part's lists of RFID tag types and sub-types share.
#pragma once

#include "core/library/array.h"
#include "core/library/byte_reader.h"

// The entries follow it, and then the texts whose offsets they hold.
struct RfidAnswerHeader {
    u8 unread1[8];
    u16 count;
    u16 unread2;
};
static_assert(sizeof(RfidAnswerHeader) == 12);

// Those that lie within the answer.
template <typename Entry>
Array<Entry> ReadRfidAnswerEntries(Bytes answer) {
    ByteReader reader(answer);
    const int count = reader.Read<RfidAnswerHeader>().value_or(RfidAnswerHeader{}).count;
    Array<Entry> entries;
    for (Entry entry; entries.GetSize() < count && reader.Read(entry);) entries.Add(entry);
    return entries;
}
