// Printer fonts that not every printer of a model has: font packs from the model data, and fonts the user describes.
#pragma once

#include "core/model/fonts/font_values.h"
#include "core/model/fonts/record_collection.h"

class OFile;
class OutputStream;
class PrinterModel;
class SettingsKey;

struct OptionalFont {
    enum class Category : u16 { kPredefined, kCustom };
    static constexpr u32 kDefaultLocation = '*';

    const OString& GetName() const { return name; }
    bool HasName() const { return !name.IsEmpty(); }
    const OString& GetDescription() const { return description; }
    bool HasDescription() const { return !description.IsEmpty(); }
    const OString& GetFileName() const { return fileName; }
    const OString& GetFontId() const { return fontId; }
    bool IsCustom() const { return category == Category::kCustom; }
    bool IsBitmap() const { return type == FontType::kBitmap; }
    // From the model data's word: whatever is not "Bitmap" is scalable.
    void SetTypeFromName(const OString& typeName);

    // In points.
    double GetBaseSize() const { return baseSize / 10.0; }
    void SetBaseSize(double points) { baseSize = PointsToTenths(points); }
    // As factors: 1.0 is 100 %.
    float GetNominalWidth() const { return FixedToFactor(nominalWidth); }
    float GetHorizontalRatio() const { return FixedToFactor(horizontalRatio); }
    float GetVerticalRatio() const { return FixedToFactor(verticalRatio); }
    void SetNominalWidth(double factor) { nominalWidth = FactorToFixed(factor); }
    void SetHorizontalRatio(double factor) { horizontalRatio = FactorToFixed(factor); }
    void SetVerticalRatio(double factor) { verticalRatio = FactorToFixed(factor); }

    u32 ComputeHash(u32 seed) const;
    bool Differs(const OptionalFont& other) const { return ComputeHash(0) != other.ComputeHash(0); }
    // The values of the node at the key's base path.
    void Read(const SettingsKey& key);
    void Write(const SettingsKey& key) const;

    OString name;
    OString provider;
    FontType type = FontType::kTrueType;
    Category category = Category::kPredefined;
    OString description;
    OString characterSet;
    OString fileName;
    OString fontId;
    OString fontGroup;
    u32 location = kDefaultLocation;

    // Stored for custom fonts only.
    u16 codePage = static_cast<u16>(GetACP());
    u16 sourceCodePage = codePage;  // What the encoding table maps from.
    OString screenFont = "Arial";
    bool italic = false;
    u32 weight = FW_NORMAL;
    u32 nominalWidth = kFixedOne;
    u32 horizontalRatio = kFixedOne;
    u32 verticalRatio = kFixedOne;

    // Stored for custom bitmap fonts only.
    u32 baseSize = kDefaultPointSize;
    WordArray encodingTable;
};

class OptionalFontList : public HashedCollection<OptionalFont> {
public:
    Array<OptionalFont*> CollectPredefined() const;

    void Load(const PrinterModel& model);
    // Writes nothing unless the list has changed.
    void Save(const PrinterModel& model);

    // Each gives the number of blocks. A font that is read replaces the listed one of its name.
    int WriteText(OutputStream& stream) const;
    int ReadText(OFile& file, const PrinterModel& model);
};
