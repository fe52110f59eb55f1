/*
 * Gathers a model's drawing, print-method, bar-code and action features into one CapabilitiesData.
 * BuildCapabilities selects a section of the model data and then passes the database itself to the
 * readers as a PropertySet. The readers take their keys from whichever section is selected, so
 * each selection must come before its reads. Word lists become bit masks through MatchWords, which
 * ignores case here.
 */
#include "core/model/database/capability_records.h"

#include "core/model/database/bar_code_capability_reader.h"
#include "core/model/database/flag_words.h"
#include "core/model/database/model_database.h"

namespace {

// kNone is not listed, so its row in the actions array keeps the zeros it starts with.
constexpr struct {
    ModelAction action;
    const char* key;
} kActions[] = {
    {ModelAction::kCut, "Action.Cut"},
    {ModelAction::kPause, "Action.Pause"},
    {ModelAction::kCutPause, "Action.CutPause"},
    {ModelAction::kDispense, "Action.Dispense"},
};

// Lines and diagonal lines have separate pen bits, and the pens are read even if "Line" is false.
// "Line" with the pens White and Inverse gives 0x01 | 0x10 | 0x40 = 0x51.
u8 ReadLineFlags(PropertySet& drawing) {
    using namespace LineFlag;
    return FlagIf(drawing.GetBool("Line"), kLine) | FlagIf(drawing.GetBool("Line.Diagonal"), kDiagonal) |
           MatchWords(drawing.GetList("Line.Pen"),
                      {{"Color", kColorPen}, {"White", kWhitePen}, {"Inverse", kInversePen}}) |
           MatchWords(drawing.GetList("Line.Diagonal.Pen"),
                      {{"White", kDiagonalWhitePen}, {"Inverse", kDiagonalInversePen}});
}

u8 ReadBoxFlags(PropertySet& drawing) {
    using namespace BoxFlag;
    return FlagIf(drawing.GetBool("Box"), kBox) |
           MatchWords(drawing.GetList("Box.Pen"),
                      {{"Color", kColorPen}, {"White", kWhitePen}, {"Inverse", kInversePen}}) |
           MatchWords(drawing.GetList("Box.Shape"),
                      {{"Rounded", kRounded}, {"Ellipse", kEllipse}, {"Circle", kCircle}});
}

// The same words have other bits here than in BoxFlag: Rounded and Circle give 0x04 | 0x01 = 0x05,
// where the outline shapes give 0x10 | 0x20 = 0x30. The two masks must not be compared or mixed.
u8 ReadFilledShapeFlags(PropertySet& drawing) {
    using namespace FilledShapeFlag;
    return MatchWords(drawing.GetList("Box.Shape.Filled"),
                      {{"Rounded", kRounded}, {"Ellipse", kEllipse}, {"Circle", kCircle}});
}

// Find gives a position, and 0 is a match at the very start, hence the test for 0 or more.
UnsupportedBarCodes ReadUnsupportedBarCodes(PropertySet& drawing, const char* key) {
    return {.drawnAsLines = drawing.ListContains(key, "Lines"),
            .linesMentioned = drawing.GetValue(key).Find("Lines") >= 0};
}

void ReadDrawing(PropertySet& drawing, CapabilitiesData& data) {
    using namespace TransformFlag;
    data.lineFlags = ReadLineFlags(drawing);
    data.boxFlags = ReadBoxFlags(drawing);
    data.filledShapeFlags = ReadFilledShapeFlags(drawing);
    data.unsupported1D = ReadUnsupportedBarCodes(drawing, "BarCode.DrawUnsupported.1D");
    data.unsupported2D = ReadUnsupportedBarCodes(drawing, "BarCode.DrawUnsupported.2D");
    // The result is never 0: without either transform it is 0x80, and with both it is 0xE0.
    data.transformFlags = kAlwaysSet | FlagIf(drawing.GetBool("Transform.Mirror"), kMirror) |
                          FlagIf(drawing.GetBool("Transform.Inverse"), kInverse);
}

u8 ReadMethodFlags(PropertySet& method) {
    using namespace MethodFlag;
    // The restriction only picks which bit stands for static graphics, 0x10 instead of 0x08. If
    // StaticGraphics is false, neither is set.
    const bool restricted = method.ListContains("StaticGraphics.Restrictions", "NoVariableGraphics");
    return FlagIf(method.GetBool("Serialization"), kSerialization) |
           FlagIf(method.GetBool("VariableData"), kVariableData) |
           FlagIf(method.GetBool("StaticFields"), kStaticFields) |
           FlagIf(method.GetBool("StaticGraphics"), restricted ? kRestrictedStaticGraphics : kStaticGraphics) |
           FlagIf(method.GetBool("Cache.Graphic"), kCacheGraphic | kCache) |
           FlagIf(method.GetBool("Cache.Format"), kCacheFormat | kCache);
}

void ReadMethods(PropertySet& method, CapabilitiesData& data) {
    data.methodFlags = ReadMethodFlags(method);
    data.templateExport = method.GetBool("TemplateExport");
    data.serializationCountLimit = method.GetInt("Serialization.Count.Limit");
    data.serializationStepLimit = method.GetInt("Serialization.Step.Limit");
    data.serializationRolloverExpands = method.GetBool("Serialization.RolloverExpands");
    data.serializationCopies = method.GetBool("Serialization.Copies");
}

ActionModeRow ReadAction(PropertySet& features, const OString& key) {
    using namespace ActionMode;
    using namespace ActionRestriction;
    // Kept in a variable because it is searched twice: for the methods that have a bit, and for
    // "TemplateFile", which ActionRestriction has no bit for and which goes to a bool of its own.
    const StringArray restrictions = features.GetList(key + ".RestrictedMethods");
    ActionModeRow row{};
    // For the key "Action.Cut", a list of "Batch" and "Single" gives 0x02 | 0x10 = 0x12.
    row.modes = MatchWords(features.GetList(key), {{"Continuous", kContinuous},
                                                   {"Batch", kBatch},
                                                   {"Interval", kInterval},
                                                   {"Immediate", kImmediate},
                                                   {"Single", kSingle}});
    row.restrictedMethods =
        MatchWords(restrictions,
                   {{"Serialization", kSerialization}, {"StaticPage", kStaticPage}, {"VariableData", kVariableData}});
    row.restrictsTemplateFile = restrictions.FindNoCase("TemplateFile") >= 0;
    return row;
}

}  // namespace

CapabilitiesData ModelDatabase::BuildCapabilities() {
    // Starts from zeros, so what no reader fills in means unsupported.
    CapabilitiesData data{};
    SelectLevel(ModelSectionLevel::kDrawing);
    ReadDrawing(*this, data);

    SelectLevel(ModelSectionLevel::kMethod);
    ReadMethods(*this, data);

    const OString fontsPrefix = OString::FromField(modelData.fontsPrefix);
    SelectLevel(ModelSectionLevel::kBarCode);
    // The reader keeps a reference to this database and selects nothing itself, so the bar-code
    // section must stay selected until the loop ends.
    BarCodeCapabilityReader reader(*this, fontsPrefix);
    // The index is the symbology's number, which is how GetBarCode finds the entry later.
    for (int id = 0; id < kSymbologyCount; ++id) data.barCodes[id] = reader.FillEntry(static_cast<Symbology>(id));

    data.defaultFonts = GetDefaultFonts(fontsPrefix);

    SelectLevel(ModelSectionLevel::kFeatures);
    // The rows are placed by the value of the action, not by the order of the table, to suit
    // GetAction.
    for (const auto& [action, key] : kActions) data.actions[static_cast<size_t>(action)] = ReadAction(*this, key);
    return data;
}
