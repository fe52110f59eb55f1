/*
 * Finds free IDs and file names for downloaded fonts, sends a font as one job of escapes, and
 * builds the tables that lead from character codes to Unicode. Download works on a copy of the
 * record: the font is selected into the memory device context, its metrics are read from there,
 * and then the file or the glyphs go out through a FontJob. The metrics must be filled in before
 * the first command, because the commands carry the font's info record. The font has to stay
 * selected until the job has read all its data.
 */
#include "core/printer/font_download.h"

#include <numeric>

#include "core/library/numbers.h"
#include "core/model/fonts/font_enumerator.h"
#include "core/model/fonts/log_font.h"
#include "core/model/fonts/true_type.h"
#include "core/model/printer_model.h"
#include "core/printer/driver.h"
#include "core/printer/glyph_renderer.h"
#include "core/printer/printer_channel.h"

namespace {

// --- Names ---

constexpr int kMaxNameNumber = 999;

// The same record goes back to the driver in each round, with the last suggestion still in it. The
// loop ends at the first ID that the list does not have, or at an empty one, which is then
// returned as it is.
OString FindFreeId(Driver& driver, const DownloadedFontList& list, const DownloadedFont& font) {
    FontCheckRecord suggestion{.type = font.type, .location = font.info.location};
    do {
        driver.SuggestDownloadFontId(suggestion);
    } while (!suggestion.id.IsEmpty() && list.FindByFileId(suggestion.id));
    return suggestion.id;
}

// Only these exact weights have a word. A weight of 600 gets none here, although GetWeightLetter
// gives "B" for it.
const char* GetWeightWord(u16 weight) {
    switch (weight) {
        case FW_LIGHT: return " Light";
        case FW_MEDIUM: return " Medium";
        case FW_BOLD: return " Bold";
        default: return "";
    }
}

// Only whole hundreds from 100 to 900 have a letter: "L" up to 300, "R" for 400 and 500, "B" from
// 600. Weights such as 0 or 450 give an empty string.
const char* GetWeightLetter(u16 weight) {
    if (weight % FW_THIN != 0 || weight < FW_THIN || weight > FW_HEAVY) return "";
    return weight <= FW_LIGHT ? "L" : weight <= FW_MEDIUM ? "R" : "B";
}

OString GetDescriptiveName(const DownloadedFont& font) {
    return font.faceName + GetWeightWord(font.weight) + (font.italic ? " Italic" : "");
}

// Spaces, digits and punctuation are dropped, so "Courier New" gives "COURIERNEW". A single
// character outside ASCII turns the whole name into "FONT", and a name without letters gives an
// empty string.
OString GetNameLetters(OString faceName) {
    OString letters;
    for (const wchar_t c : faceName.MakeUpper().GetWideView()) {
        if (c > 127) return "FONT";
        if (c >= 'A' && c <= 'Z') letters += static_cast<char>(c);
    }
    return letters;
}

// "COURIERNEW10BI", then "COURIERNEW10BI2" and so on. The letters give way when the name would be too long.
OString FindFreeFileName(const DownloadedFontList& list, const DownloadedFont& font, int maxLength) {
    const OString letters = GetNameLetters(font.faceName);
    // The division drops the remainder: sizes of 100 and 105 both give "10", and only the number
    // at the end keeps such names apart.
    const OString points = font.IsBitmap() ? OString::FromInt(font.pointSize / 10) : OString();
    const OString style = points + GetWeightLetter(font.weight) + (font.italic ? "I" : "");
    OString name;
    for (int number = 1; number <= kMaxNameNumber; ++number) {
        const OString tail = number == 1 ? style : style + OString::FromInt(number);
        // The tail is kept whole, because it tells the styles apart. With room for 8 characters,
        // the tail "10BI2" leaves three letters: "COU10BI2".
        name = letters.Left(maxLength - tail.GetLength()) + tail;
        if (!list.FindByFileName(name)) break;
    }
    return name;
}

// --- Sending ---

// A print job of font escapes. The rendering part may answer 0 to an escape that it has carried out.
class FontJob : NonCopyable {
public:
    FontJob(PrinterChannel& printerChannel, const OString& documentName)
        : channel(printerChannel), started(channel.StartJob(documentName) > 0) {}
    // Runs on every way out of a download, also after a failed start, so an early return needs no
    // cleanup of its own.
    ~FontJob() { channel.EndJob(); }

    bool IsStarted() const { return started; }
    bool SendChunk(Bytes chunk) { return channel.SendRawData(chunk) >= 0; }
    bool SendGlyph(const Glyph& glyph) { return channel.SendGlyph(glyph.header, glyph.dots) >= 0; }
    // The record is taken by value, so the command is set in the copy that is sent and the font's
    // own info stays as it was.
    bool SendCommand(FontCommand command, FontInfo record) {
        record.command = command;
        return channel.SendFontCommand(record) >= 0;
    }
    bool SendBeginBitmap(GlyphOrientation orientation, FontInfo record) {
        record.argument = static_cast<u16>(orientation);
        return SendCommand(FontCommand::kBeginBitmap, record);
    }

private:
    // Must stay declared before `started`, whose initializer already uses it.
    PrinterChannel& channel;
    bool started;
};

// What has reached the rendering part of a bitmap font, in all orientations together.
struct SentGlyphs {
    // Indexed by character code. A code is entered once its glyph has been sent in at least one
    // orientation; the others stay 0.
    FullEncodingTable table{};
    u32 dataSize = 0;
};

// Clamps instead of wrapping: -1 becomes 0, where a plain cast would make it 65535.
u16 ToWord(LONG value) { return static_cast<u16>(Clamp(value, 0, UINT16_MAX)); }

LOGFONTW DescribeFont(const DownloadedFont& font, LONG height = 0) {
    return MakeLogFont(font.faceName, {font.weight, font.italic}, font.charset, height);
}

LOGFONTW DescribeTrueTypeFont(const DownloadedFont& font) {
    LOGFONTW description = DescribeFont(font);
    description.lfCharSet = TrueTypeFontReader().GetCharset(description);
    return description;
}

// Table 0 stands for the font file as a whole, and the null buffer asks only for its size.
// GDI_ERROR is 0xFFFFFFFF and so falls above the limit; callers take 0 to mean that there is no
// file to send.
u32 GetFontFileSize(HDC dc) {
    const DWORD size = GetFontData(dc, 0, 0, nullptr, 0);
    return size > INT32_MAX ? 0 : size;  // GDI_ERROR too.
}

// Reads from the font that is selected into the device context. A file of 40000 bytes goes out in
// chunks of 16384, 16384 and 7232. A read that gives fewer bytes than asked for ends the download.
bool SendFontFile(FontJob& job, HDC dc, u32 size) {
    ByteBuffer buffer(kMaxFontDataChunk);
    // An empty buffer means that the allocation failed, and would make the step of the loop 0.
    if (buffer.empty()) return false;
    for (u32 offset = 0; offset < size; offset += buffer.size()) {
        const u32 count = std::min(size - offset, buffer.size());
        if (GetFontData(dc, 0, offset, buffer.data(), count) != count) return false;
        if (!job.SendChunk(Bytes(buffer).first(count))) return false;
    }
    return true;
}

// An entry of 0 in the table means that the code has no character. Characters without an advance
// are left out too, since they would have no dots to send. The list is made once and serves both
// orientations.
WordArray ListCodesWithGlyphs(const GlyphRenderer& renderer, const FullEncodingTable& table) {
    WordArray codes;
    for (size_t code = 0; code < table.size(); ++code) {
        if (table[code] && renderer.MeasureAdvance(table[code]) > 0) codes.Add(static_cast<u16>(code));
    }
    return codes;
}

// A glyph that cannot be rendered is left out, but a font without any is not committed.
bool SendOrientation(FontJob& job, GlyphRenderer& renderer, const DownloadedFont& font, const WordArray& codes,
                     GlyphOrientation orientation, SentGlyphs& sent) {
    if (!job.SendBeginBitmap(orientation, font.info)) return false;
    // `sent` adds up over the orientations, so the size from before tells at the end whether this
    // one has contributed anything.
    const u32 sizeBefore = sent.dataSize;
    for (const u16 code : codes) {
        const std::optional<Glyph> glyph = renderer.RenderGlyph(code, font.encodingTable[code], orientation);
        if (!glyph) continue;
        if (!job.SendGlyph(*glyph)) return false;
        sent.table[code] = font.encodingTable[code];
        sent.dataSize += glyph->header.dataSize;
    }
    // When no glyph was sent, the chain stops before the closing commands and the whole download
    // fails, even if the other orientation went through.
    return sent.dataSize > sizeBefore && job.SendCommand(FontCommand::kEndGlyphs, font.info) &&
           job.SendCommand(FontCommand::kCommit, font.info);
}

// --- Code pages ---

struct ScriptBlock {
    u16 codePage;
    u16 firstCharacter;
    u16 count;
};

// A block is laid into the table from code 128 on, so its count must not exceed 128. The first
// entry puts 0x0530 to 0x058F at the codes 128 to 223 and leaves 224 to 255 at 0.
constexpr ScriptBlock kScriptBlocks[] = {
    {64001, 0x0530, 96},  {64003, 0x0700, 80},  {64006, 0x0780, 64},  {57002, 0x0900, 128},
    {57003, 0x0980, 128}, {57011, 0x0A00, 128}, {57010, 0x0A80, 128}, {57007, 0x0B00, 128},
    {57004, 0x0B80, 128}, {57005, 0x0C00, 128}, {57008, 0x0C80, 128}, {57009, 0x0D00, 128},
    {64007, 0x0D80, 128}, {64004, 0x0E80, 128}, {64002, 0x10A0, 96},  {64005, 0x1780, 128},
};

// The byte is converted on its own. If it does not give exactly one UTF-16 unit, the result is 0,
// the table's mark for a missing character.
u16 ConvertCode(u32 codePage, int code) {
    const auto byte = static_cast<char>(code);
    wchar_t character = 0;
    return MultiByteToWideChar(codePage, MB_USEGLYPHCHARS, &byte, 1, &character, 1) == 1 ? character : 0;
}

}  // namespace

void FontDownloader::BuildFontNames(const DownloadedFontList& list, DownloadedFont& font) const {
    const FontPolicy policy = driver.GetDownloadFontPolicy(font.type);
    // Names that the policy does not ask for stay empty here, and are written to the font as empty
    // when the driver accepts the record.
    FontCheckRecord names{.type = font.type, .location = font.info.location};
    if (policy.usesId) names.id = FindFreeId(driver, list, font);
    // The descriptive name goes behind the suggested ID, or stands alone when the policy uses
    // none.
    if (policy.idIsFixed) names.id += GetDescriptiveName(font);
    if (policy.usesFileName) names.fileName = FindFreeFileName(list, font, policy.maxNameLength);
    if (!driver.ValidateDownloadFont(names)) return;

    font.SetFileId(names.id);
    font.SetFileName(names.fileName);
    // The path is not set in this method: it is what the record holds after the driver's
    // validation.
    font.SetFilePath(names.path);
}

bool FontDownloader::Download(DownloadedFont& font) {
    // For a face that is not installed Windows would pick another, which would take the font's place in the printer.
    if (font.faceName.IsEmpty() || ListFonts(dc.Get(), font.faceName, DEFAULT_CHARSET).IsEmpty()) return false;

    DownloadedFont sent = font;
    // A font that is neither bitmap nor TrueType fails here without a job being started.
    const bool done =
        font.IsBitmap() ? DownloadBitmap(sent) : font.type == FontType::kTrueType && DownloadTrueType(sent);
    ReleaseFont();
    if (done) font = std::move(sent);
    return done;
}

// Leaves the font selected on success. DownloadTrueType relies on this when it reads the metrics
// and the file afterwards.
u32 FontDownloader::GetFontDataSize(const DownloadedFont& font) {
    return SelectFont(DescribeTrueTypeFont(font)) ? GetFontFileSize(dc.Get()) : 0;
}

bool FontDownloader::DownloadTrueType(DownloadedFont& font) {
    font.info.dataSize = GetFontDataSize(font);
    if (font.info.dataSize == 0 || !FillMetrics(font)) return false;

    // Made after FillMetrics, which may have set the full name that the job is started with.
    FontJob job(driver.GetChannel(), font.GetFullName());
    return job.IsStarted() && job.SendCommand(FontCommand::kBeginTrueType, font.info) &&
           SendFontFile(job, dc.Get(), font.info.dataSize) &&
           job.SendCommand(FontCommand::kEndTrueTypeData, font.info) &&
           job.SendCommand(FontCommand::kCommit, font.info);
}

bool FontDownloader::DownloadBitmap(DownloadedFont& font) {
    if (font.encodingTable.IsEmpty()) return false;
    // The height is worked out with the printer's device context, although the glyphs are drawn in
    // the memory one.
    const LOGFONTW natural = DescribeFont(font, GetFontHeight(driver.GetChannel().GetDeviceContext(), font.pointSize));
    if (!SelectFont(ScaleFontWidth(dc.Get(), natural, font.scaleFactor)) || !FillMetrics(font)) return false;

    FontJob job(driver.GetChannel(), font.GetFullName());
    // The renderer copies the cell height and the ascent, so it can be made only once FillMetrics
    // has set them.
    GlyphRenderer renderer(dc.Get(), font.info.cellHeight, font.info.ascent);
    const WordArray codes = ListCodesWithGlyphs(renderer, ToFullEncodingTable(font.encodingTable));
    if (!job.IsStarted() || codes.IsEmpty()) return false;
    font.info.glyphCount = static_cast<u16>(codes.GetSize());

    SentGlyphs sent;
    for (const GlyphOrientation orientation : {GlyphOrientation::kUpright, GlyphOrientation::kTurned}) {
        if (!driver.GetModel().CanDownloadBitmapOrientation(static_cast<i32>(orientation))) continue;
        if (!SendOrientation(job, renderer, font, codes, orientation, sent)) return false;
    }
    // Only now: the rendering part expects the commands to carry the size from before this download.
    font.info.dataSize = sent.dataSize;
    font.SetEncodingTable(sent.table);
    // Still 0 when the model takes neither orientation, which counts as a failure.
    return sent.dataSize > 0;
}

bool FontDownloader::SelectFont(const LOGFONTW& description) {
    ReleaseFont();
    handle.Reset(CreateFontIndirectW(&description));
    // `emplace` returns the new ScopedSelect, whose truth value tells whether the selection
    // worked.
    return handle && selection.emplace(dc.Get(), handle.Get());
}

// The order matters: the font has to leave the device context before its handle is deleted.
void FontDownloader::ReleaseFont() {
    selection.reset();
    handle.Reset();
}

bool FontDownloader::FillMetrics(DownloadedFont& font) const {
    TEXTMETRICW metrics;
    if (!GetTextMetricsW(dc.Get(), &metrics)) return false;
    font.info.cellHeight = ToWord(metrics.tmHeight);
    // The internal leading is the part of the cell above the characters proper: a cell of 40 with
    // a leading of 7 gives 33.
    font.info.characterHeight = ToWord(metrics.tmHeight - metrics.tmInternalLeading);
    font.info.averageWidth = ToWord(metrics.tmAveCharWidth);
    font.info.maximumWidth = ToWord(metrics.tmMaxCharWidth);
    font.info.ascent = ToWord(metrics.tmAscent);
    font.info.descent = ToWord(metrics.tmDescent);
    font.info.internalLeading = ToWord(metrics.tmInternalLeading);

    const LOGFONTW style = DescribeFont(font);
    // The first face with the same name and style supplies the full name. Finding none is no
    // failure; the font then keeps the full name it had.
    for (const FontFace& face : ListFonts(dc.Get(), font.faceName, DEFAULT_CHARSET)) {
        if (face.GetFaceName() != font.faceName || !face.HasStyleOf(style)) continue;
        font.SetFullName(face.GetFullName());
        break;
    }
    return true;
}

WordArray BuildCodePageToUnicodeTable(u32 codePage) {
    FullEncodingTable table{};
    // Codes 32 to 127 stand for themselves in every page, so entry 65 is 65.
    std::iota(table.begin() + kFirstPrintableCode, table.begin() + kFirstUpperCode, kFirstPrintableCode);

    const std::span upperHalf = std::span(table).subspan(kFirstUpperCode);
    // The pseudo pages are looked up first, because Windows does not know them. A page that fits
    // none of the branches leaves the upper half at 0.
    const auto* block = std::ranges::find(kScriptBlocks, codePage, &ScriptBlock::codePage);
    if (block != std::end(kScriptBlocks)) {
        std::iota(upperHalf.begin(), upperHalf.begin() + block->count, block->firstCharacter);
    } else if (codePage == kSymbolCodePage) {
        std::iota(upperHalf.begin(), upperHalf.end(), kFirstUpperCode);
    } else if (IsValidCodePage(codePage)) {
        for (int code = kFirstUpperCode; code < kEncodingTableSize; ++code) table[code] = ConvertCode(codePage, code);
    }
    return WordArray(table);
}
