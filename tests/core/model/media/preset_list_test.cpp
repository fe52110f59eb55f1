/*
 * Checks how a preset list is ordered, matched, stored in the registry, and read from text and
 * from the older binary file. The fixture loads a list before anything is stored, so it starts
 * empty, and its helpers build named presets that differ in orientation, the one number by which
 * Describe tells them apart. The tests edit this list, save it, and compare it with a newly loaded
 * or imported one. A save returns true only when something changed, so the order of edits and
 * saves matters.
 */
#include "core/model/media/preset_list.h"

#include "core/model/media/media_test_support.h"

namespace {

// "name=orientation" of every preset.
OString Describe(const PresetList& presets) {
    StringArray items;
    for (const PresetItem& preset : presets) {
        items.Add(preset.GetName() + '=' + OString::FromInt(preset.GetDevMode().GetOrientation()));
    }
    return items.Join(" ");
}

// A part of a record of the older file.
ByteBuffer Counted(std::string_view tag, Bytes content) {
    // The size stands as 32 bits between the tag and the content. An empty tag leaves only size
    // and content, the form that names and descriptions take in the older file.
    ByteBuffer bytes = ToBytes(tag);
    bytes.Append(AsBytes(static_cast<u32>(content.size())));
    bytes.Append(content);
    return bytes;
}

class Presets : public MediaTest {
protected:
    DevModeRef Oriented(int orientation) const {
        DevModeRef devMode = printer.MakeDefault();
        devMode.SetOrientation(orientation);
        devMode.Normalize(*model);
        return devMode;
    }
    std::unique_ptr<PresetItem> Make(const OString& name, int orientation) const {
        auto preset = std::make_unique<PresetItem>();
        // The name goes in last, because the finished dev mode is expected to carry the CRC of
        // that name.
        preset->SetDevMode(Oriented(orientation).Get());
        preset->SetName(name);
        return preset;
    }
    PresetItem* Add(const OString& name, int orientation, u32 flags = 0, i32 rank = 0) {
        PresetItem* preset = presets.AddReplacing(Make(name, orientation));
        preset->SetFlags(flags);
        preset->SetRank(rank);
        return preset;
    }
    PresetList Loaded() const {
        PresetList loaded;
        loaded.Load(model);
        return loaded;
    }

    PresetList presets = Loaded();
};

TEST_F(Presets, AreOrderedByRankThenNameAndKeepOneOfAName) {
    Add("b", 0);
    Add("Current", 0, PresetItem::kCurrentSettings, 20);
    Add("Base", 0, PresetItem::kModelDefaults, 10);
    Add("a", 0);
    Add("b", 1);
    // Both clash with "a" and become "a 2" and "a 3", whereas the second "b" above took the place
    // of the first.
    for (const int orientation : {2, 3}) presets.AddRenaming(Make("a", orientation), true);
    presets.Sort();
    EXPECT_EQ(Describe(presets), "Current=0 Base=0 a=0 a 2=2 a 3=3 b=1");

    // A renamed preset is traced back by its new name.
    EXPECT_EQ(presets.GetTail()->GetPrev()->GetDevMode().GetPresetNameCrc(),
              Make("a 3", 0)->GetDevMode().GetPresetNameCrc());
}

TEST_F(Presets, TheMatchingOneIsFoundByNameThenBySettings) {
    const PresetItem* current = Add("Current", 1, PresetItem::kCurrentSettings);
    const PresetItem* defaults = Add("Defaults", 0, PresetItem::kModelDefaults);
    const PresetItem* first = Add("First", 1);
    const PresetItem* wide = Add("Wide", 1);

    EXPECT_EQ(presets.FindMatching(wide->GetDevMode()), wide);
    EXPECT_EQ(presets.FindMatching(current->GetDevMode()), current);
    // Without a name only the settings count, and First is preferred to Current, which has the
    // same orientation.
    EXPECT_EQ(presets.FindMatching(Oriented(1)), first);
    // The name leads to Wide, but its orientation is 1 and not 0, so the settings decide and
    // Defaults is found.
    EXPECT_EQ(presets.FindMatching(Make("Wide", 0)->GetDevMode()), defaults);
    EXPECT_EQ(presets.FindMatching(Oriented(2)), current);
}

TEST_F(Presets, OnlyUserPresetsAreStored) {
    Add("Current", 0, PresetItem::kCurrentSettings, 20);
    PresetItem* wide = Add("Wide", 1);
    // This ideograph and the later one are both "?" in code page 1252, so the second save notices
    // the edit only if it compares wide text.
    wide->SetDescription(L"\u4E00");
    ASSERT_TRUE(presets.Save(model));
    EXPECT_FALSE(PresetList(presets).Save(model));
    EXPECT_EQ(ValueNames("Presets:").Join("|"), "Preset 01: DEVMODE|Preset 01: Description|Preset 01: Name|Total");

    wide->SetDescription(L"\u4E8C");
    ASSERT_TRUE(presets.Save(model));
    EXPECT_EQ(Loaded().GetHash(), wide->GetHash(0));

    presets.Remove(wide);
    ASSERT_TRUE(presets.Save(model));
    EXPECT_EQ(ValueNames("Presets:").Join("|"), "Total");
    EXPECT_EQ(store.GetDword("Presets:Total"), 0);
}

TEST_F(Presets, AFailedSaveIsTriedAgain) {
    Add("Wide", 1);
    BlockNodesUnder("DATA:");
    EXPECT_FALSE(presets.Save(model));
    store.Delete("DATA:", true);
    // A save of an unchanged list returns false too, so this passes only if the failed save did
    // not mark the presets as stored.
    EXPECT_TRUE(presets.Save(model));
    EXPECT_EQ(Describe(Loaded()), "Wide=1");
}

TEST_F(Presets, DamagedEntriesAreDropped) {
    // The count before each call serves as the orientation: Cut=0, Tiny=1, Twice=2, Again=3, in
    // entries 01 to 04.
    for (const char* name : {"Cut", "Tiny", "Twice", "Again"}) Add(name, presets.GetCount());
    ASSERT_TRUE(presets.Save(model));
    store.SetBinary("Presets:Preset 01:: DEVMODE", Oriented(0).GetBytes().first(1499));
    store.SetByte("Presets:Preset 02:: DEVMODE", 1);
    // Entry 04 held Again. Two entries now share a name, and the later one, with orientation 3,
    // wins.
    store.SetString("Presets:Preset 04:: Name", "Twice");
    store.SetDword("Presets:Total", UINT32_MAX);
    EXPECT_EQ(Describe(Loaded()), "Twice=3");
}

TEST_F(Presets, TravelAsText) {
    Add("Current", 0, PresetItem::kCurrentSettings);
    PresetItem* wide = Add("Wide", 3);
    // The line break becomes two spaces, so the closing tag stays inside the description's line
    // and does not end the block.
    wide->SetDescription("One\r\n</preset>");
    const OString text = Export(presets, 1);
    EXPECT_EQ(text, "<preset>\r\nName=Wide\r\nDescription=One  </preset>\r\nData=" +
                        EncodeBlobText(Counted("DM32", wide->GetDevMode().GetBytes())) + "\r\n</preset>\r\n\r\n");

    PresetList imported;
    ASSERT_EQ(imported.ReadText(OpenText(text), model), 1);
    wide->SetDescription("One  </preset>");
    EXPECT_EQ(imported.GetHash(), wide->GetHash(0));
}

TEST_F(Presets, TextBlocksNeedASoundDevMode) {
    const auto block = [](const OString& attributes, const OString& name, Bytes blob) {
        return "<preset" + attributes + ">\nName=" + name + "\nData=" + EncodeBlobText(blob) + "\n</preset>\n";
    };
    Add("Kept", 1);
    Add("Replaced", 1);
    const ByteBuffer wide = Counted("DM32", Oriented(2).GetBytes());
    const ByteBuffer ansi = Counted("DM16", ToAnsiBytes(Oriented(3)));
    // Kept must stay at 1, because the blocks that name it are refused: no data, data one byte
    // short in either format, a model default, and another model.
    const OString text = "<preset>\nName=Kept\n</preset>\n" + block("", "Kept", Bytes(wide).first(wide.size() - 1)) +
                         block("", "Kept", Bytes(ansi).first(ansi.size() - 1)) +
                         block(" default='TRUE'", "Kept", wide) + block(" model='Other'", "Kept", wide) +
                         block("", "Replaced", wide) + block("", "Ansi", ansi) +
                         block("", "Unknown", Counted("DN32", Oriented(2).GetBytes()));
    EXPECT_EQ(presets.ReadText(OpenText(text), model), 3);
    // The tag of the last block is not recognized, yet its preset is added, with orientation 0
    // instead of the 2 in its data.
    EXPECT_EQ(Describe(presets), "Ansi=3 Kept=1 Replaced=2 Unknown=0");
}

TEST_F(Presets, TheOlderFileGivesItsWholeRecords) {
    // A lone dev mode brings no name, so the preset is named after the file, here up to the first
    // dot.
    EXPECT_EQ(presets.ReadLegacyFile(OpenFile(Counted("DM32", Oriented(1).GetBytes()), "Single.old.dm"), model), 1);

    ByteBuffer content;
    const auto addRecord = [&](std::string_view tag, Bytes devMode, std::string_view name) {
        content.Append(Counted(tag, devMode));
        content.Append(Counted("", ToBytes(name)));
        content.Append(Counted("", ToBytes("About")));
    };
    addRecord("DM32", Oriented(2).GetBytes(), "Odd");
    // The count matches these 300 bytes, so the reader can step over the bad dev mode to the next
    // record.
    addRecord("DM32", Oriented(2).GetBytes().first(300), "Damaged");
    addRecord("DM16", ToAnsiBytes(Oriented(3)), "Ansi");
    content.Append(Counted("DM32", Oriented(2).GetBytes()));
    content.Append(HexBytes("FFFFFFFF 41"));
    EXPECT_EQ(presets.ReadLegacyFile(OpenFile(content), model), 2);
    EXPECT_EQ(Describe(presets), "Ansi=3 Odd=2 Single=1");
    EXPECT_EQ(presets.GetHead()->GetDescription(), "About");
}

}  // namespace
