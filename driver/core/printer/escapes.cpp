#include "core/printer/escapes.h"

int SendEscape(HDC dc, EscapeCode code, Bytes input, MutableBytes output) {
    if (!dc) return 0;
    return ExtEscape(dc, static_cast<int>(code), static_cast<int>(input.size()),
                     reinterpret_cast<const char*>(input.data()), static_cast<int>(output.size()),
                     reinterpret_cast<char*>(output.data()));
}

int SendEscapeWithHeader(HDC dc, EscapeCode code, Bytes header, Bytes data) {
    ByteBuffer record;
    if (!record.Assign(header) || !record.Append(data)) return SP_ERROR;
    return SendEscape(dc, code, record);
}

int SendCountedEscape(HDC dc, EscapeCode code, Bytes data) {
    if (data.size() > UINT16_MAX) return SP_ERROR;
    const auto length = static_cast<u16>(data.size());
    return SendEscapeWithHeader(dc, code, AsBytes(length), data);
}

bool QueryEscape(HDC dc, EscapeCode code, Bytes input, ByteBuffer& answer) {
    // All descriptions of fonts have one size, and the rendering part is asked for it without a font.
    const int size = SendEscape(dc, code, code == EscapeCode::kDescribePrinterFont ? Bytes() : input);
    ByteBuffer received;
    if (size <= 0 || !received.SetSize(size) || SendEscape(dc, code, input, received) <= 0) return false;
    answer = std::move(received);
    return true;
}
