/*
 * Answers questions about a DPL model from three sources: the binary record in its custom data,
 * the text values of the model data, and the printer's settings. The record and the two masks are
 * decoded on first request and kept in mutable members, so even const methods may change the
 * object; the module table is read afresh at each call. For fonts, the record's family bits and
 * the model name become one set of flags, and ordered rules turn these into the file names that
 * are appended to the caller's list.
 */
#include "dpl/dpl_printer_model.h"

#include <bit>
#include <new>

#include "core/library/byte_reader.h"
#include "core/model/database/flag_words.h"
#include "core/model/plug_in.h"
#include "core/settings/printer_settings_key.h"

namespace {

constexpr int kAlternateControlCodeSets = 5;
// Bit 0 stands for the standard control codes, bit n for alternate set n.
constexpr u32 ControlCodeBit(int set) { return 1u << set; }
constexpr u32 kStandardControlCodes = ControlCodeBit(0);

constexpr u16 kHighResolution = 300;

constexpr struct {
    const char* word;
    DplPostPrintAction action;
} kActionWords[] = {
    {"Tear", DplPostPrintAction::kTear},
    {"Cut", DplPostPrintAction::kCut},
    {"ExternalRewind", DplPostPrintAction::kExternalRewind},
    {"Peel", DplPostPrintAction::kPeel},
};

constexpr char kCGTimes[] = "CGTimes.pfg";
constexpr char kCGTimesLite[] = "CGTimes_Lite.pfg";
constexpr char kCGTriumScalable[] = "CGTrium_Scalable.pfg";
constexpr char kKanjiGothicB[] = "KanjiGothicB.pfg";

// The flags of the lower-case words that occur anywhere in the text, or the fallback when none does.
u16 FindWords(OString text, FlagWords words, u32 fallback) {
    // The text is a copy, so the caller's string is not changed. The known words must be given in
    // lower case, or they would never match.
    text.MakeLower();
    u32 flags = 0;
    for (const FlagWord& known : words) flags |= FlagIf(text.Find(known.word) >= 0, known.flag);
    // The callers cache this result and take zero as not yet read, so the fallback must not be
    // zero.
    return static_cast<u16>(flags ? flags : fallback);
}

// The firmware families as flags, for the rules about font packs.
enum Family : u32 { kA = 0x01, kB = 0x02, kC = 0x04, kD = 0x08, kE = 0x10, kF = 0x20, kG = 0x40, kXL = 0x80 };

bool IsOfFamily(const DplPrinterModel& model, u32 families) {
    const DplModelRecord& record = model.GetRecord();
    // Seven of the flags come from the record, but kXL comes from the model's name. A model may
    // carry several flags, and one match is enough.
    return families & (FlagIf(record.familyA, kA) | FlagIf(record.familyB, kB) | FlagIf(record.familyC, kC) |
                       FlagIf(record.familyD, kD) | FlagIf(record.familyE, kE) | FlagIf(record.familyF, kF) |
                       FlagIf(record.familyG, kG) | FlagIf(model.IsDatamaxXL(), kXL));
}

bool TakesFontPacks(const DplPrinterModel& model, u32 families) {
    return IsOfFamily(model, families) && model.HasIlpcFonts();
}

struct PackRule {
    u32 families;
    // The list refers to temporaries that last only as long as the call to AddPacks, so a rule
    // must not be kept beyond it.
    std::initializer_list<OString> packs;
};

// The first rule for one of the model's families decides.
void AddPacks(const DplPrinterModel& model, StringArray& packs, std::initializer_list<PackRule> rules) {
    const auto rule =
        std::ranges::find_if(rules, [&model](const PackRule& r) { return TakesFontPacks(model, r.families); });
    // When no rule fits, or the model lacks ILPC fonts, the list stays as it was.
    if (rule != rules.end()) packs.Append(rule->packs);
}

}  // namespace

// The pointer is empty when memory runs out, so callers must test it.
std::unique_ptr<PrinterModel> CreateDplPrinterModel(const OPrinterInfo& printer) {
    std::unique_ptr<PrinterModel> model(new (std::nothrow) DplPrinterModel);
    if (model) model->Initialize(printer);
    return model;
}

Length DplPrinterModel::GetSideMargin() const {
    return GetCompanyName().EqualsNoCase("Brady") ? Length() : PrinterModel::GetSideMargin();
}

void DplPrinterModel::FillModelValues(ModelValues& values) const { values = {271, 0x002502EA, 0x0001011A}; }

const DplModelRecord& DplPrinterModel::GetRecord() const {
    // emplace() zeroes the record before the custom data is read over it, so short data leaves
    // zeros at the end. It also fills the optional, so even empty data is read only once. The
    // reference stays valid as long as the model does.
    if (!record) ByteReader(GetCustomData()).ReadPartial(record.emplace());
    return *record;
}

DplModuleTable DplPrinterModel::GetModuleTable() const {
    DplModuleTable table;
    // The defaults have to be in place before the stored value is read over them. Each module
    // takes 4 bytes, so a stored value of 8 bytes sets A and B and leaves the other four as the
    // model has them.
    std::ranges::transform(GetRecord().modules, table.begin(), [](const DplModuleOffer& offer) {
        return DplModuleSetting{.kind = offer.defaultKind, .size = offer.defaultSize};
    });
    // A short value leaves the remaining modules at their defaults.
    GetSettingsKey().GetBinary(kDplModuleInfoKey, &table, sizeof table);
    return table;
}

// The record has no bit for this, so the whole name is compared, whatever its case.
bool DplPrinterModel::IsDatamaxXL() const { return GetModelName().EqualsNoCase("Datamax XL"); }
bool DplPrinterModel::HasIlpcFonts() const { return GetBool("Model", "~Fonts.HasILPC"); }
bool DplPrinterModel::UsesPrintMethod() const { return GetBool("Model", "~UsesPrintMethod"); }
bool DplPrinterModel::UsesStartOfPrintCommand() const { return GetBool("Model", "~UsesStartOfPrintCommand"); }
bool DplPrinterModel::ShowStopOffsetForAllFeedModes() const {
    return GetBool("Model", "~ShowStopOffsetForAllFeedModes");
}

DplPostPrintAction DplPrinterModel::GetDefaultPostPrintAction() const {
    const OString name = GetString("Model", "~PostPrintAction.Default");
    for (const auto& [word, action] : kActionWords) {
        if (name.EqualsNoCase(word)) return action;
    }
    // An absent or unknown word ends here, so a misspelt default in the model data means no
    // action.
    return DplPostPrintAction::kNone;
}

i32 DplPrinterModel::GetLabelRetriesDefault() const { return GetInt("RFID", "~LabelRetries.Default"); }
i32 DplPrinterModel::GetLabelRetriesMaximum() const { return GetInt("RFID", "~LabelRetries.Maximum"); }

i32 DplPrinterModel::GetTransponderPositionMaximum() const {
    // The maximum is held as text and parsed as a length, unlike the two plain numbers above.
    return Length::FromText(GetString("RFID", "~TransponderPosition.Maximum")).GetMicrometres();
}

u16 DplPrinterModel::GetEncodingMask() const {
    using namespace DplGraphicsEncoding;
    // Zero can mark the mask as not yet read because FindWords falls back to PCX. A text of
    // "PCX,RLE2" gives 0x01 | 0x04 = 0x05.
    if (!encodingMask) {
        encodingMask =
            FindWords(GetString("Model", "~Graphics.Encoding"), {{"pcx", kPcx}, {"hex", kHex}, {"rle2", kRle2}}, kPcx);
    }
    return encodingMask;
}

// One bit stands for one encoding, so 0x05 counts as 2. ChooseEncoding relies on a count of 1 to
// pick a model's only encoding.
u32 DplPrinterModel::CountEncodings() const { return std::popcount(GetEncodingMask()); }

u16 DplPrinterModel::GetControlCodeMask() const {
    // "Standard,Alternate3" sets bits 0, 1 and 3, which makes 0x0B.
    if (!controlCodeMask) {
        // "alternate" is found in all the others, so any alternate set brings the first with it.
        controlCodeMask = FindWords(GetString("Model", "~ControlCodes"),
                                    {{"standard", kStandardControlCodes},
                                     {"alternate", ControlCodeBit(1)},
                                     {"alternate2", ControlCodeBit(2)},
                                     {"alternate3", ControlCodeBit(3)},
                                     {"alternate4", ControlCodeBit(4)},
                                     {"alternate5", ControlCodeBit(5)}},
                                    kStandardControlCodes);
    }
    return controlCodeMask;
}

bool DplPrinterModel::SupportsStandardControlCodes() const { return GetControlCodeMask() & kStandardControlCodes; }

bool DplPrinterModel::SupportsAlternateControlCodes(int set) const {
    // The range is tested before the shift, since validation passes in a stored word that may be
    // as large as 65535, and shifting by 32 or more is undefined. Set 0 is refused here; the
    // standard set has its own method.
    return set >= 1 && set <= kAlternateControlCodeSets && (GetControlCodeMask() & ControlCodeBit(set));
}

bool DplPrinterModel::CanInstallCGTimesFirmware() const {
    return TakesFontPacks(*this, kA | kB | kC | kD | kE | kF | kG | kXL);
}
// Leaves out families D and G and the XL, which pass only the firmware test above.
bool DplPrinterModel::CanInstallCGTimes() const { return TakesFontPacks(*this, kA | kB | kC | kE | kF); }
bool DplPrinterModel::CanInstallAsianFonts() const { return TakesFontPacks(*this, kA | kB | kC | kD | kE | kF | kXL); }
bool DplPrinterModel::CanInstallKorean() const { return TakesFontPacks(*this, kA | kB | kC | kE | kF | kG); }

void DplPrinterModel::AddCGTimesFirmwarePacks(StringArray& packs) const {
    // The order of the rules matters: a model in both A and C gets only the Lite pack from the
    // first rule, while one in C alone gets the scalable pack as well.
    AddPacks(*this, packs,
             {{kA | kE | kF, {kCGTimesLite}},
              {kC, {kCGTriumScalable, kCGTimesLite}},
              {kB | kG | kXL, {kCGTriumScalable, kCGTimes}},
              {kD, {kCGTimes}}});
}

void DplPrinterModel::AddCGTimesPacks(StringArray& packs) const {
    AddPacks(*this, packs, {{kE | kF, {kCGTimes}}, {kB | kC, {kCGTriumScalable, kCGTimes}}});
}

void DplPrinterModel::AddKanjiPacks(StringArray& packs) const {
    AddPacks(*this, packs,
             {{kA | kD | kE | kF | kXL, {kKanjiGothicB}}, {kB | kC, {kKanjiGothicB, "KanjiGothicE.pfg"}}});
}

void DplPrinterModel::AddChineseGBPacks(StringArray& packs) const {
    if (CanInstallAsianFonts()) packs.Add("ChineseGB.pfg");
}

void DplPrinterModel::AddKoreanPacks(StringArray& packs) const {
    // The family is not tested here; that test is in CanInstallKorean.
    if (HasIlpcFonts()) packs.Add("Korean.pfg");
}

void DplPrinterModel::AddExcludedCGTriumPacks(StringArray& packs) const {
    // Asks for the family alone, so unlike the rules above it also holds for models without ILPC
    // fonts.
    if (!IsOfFamily(*this, kB | kC | kG | kXL)) return;
    packs.Append({"CGTrium04_05_ctt.pfg", "CGTrium06_48_ctt.pfg", "CGTrium72.pfg", "CGTriumBold03_05_ctt.pfg",
                  "CGTriumBold06_48_ctt.pfg"});
}

// This and the other Argox methods add their pack without any test, so the caller must already
// know that the model takes it.
void DplPrinterModel::AddArgoxChineseBig5Pack(StringArray& packs) const { packs.Add("ChineseBig5_Argox.pfg"); }
void DplPrinterModel::AddArgoxChineseGBPack(StringArray& packs) const { packs.Add("ChineseGB_Argox.pfg"); }
void DplPrinterModel::AddArgoxKoreanPack(StringArray& packs) const { packs.Add("Korean_Argox.pfg"); }

void DplPrinterModel::AddArgoxKanjiPack(StringArray& packs) const {
    // A 203 dpi model gets the first file; exactly 300 dpi already gets the second.
    packs.Add(GetXResolution() < kHighResolution ? "Kanji_Argox.pfg" : "Kanji_Argox_300.pfg");
}
