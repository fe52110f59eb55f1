/*
 * Checks blocks of "key=value" lines between an opening and a closing tag: which tags apply to a
 * printer, what is read from a file with damaged blocks, and what the writer puts out. The reader
 * and the tag test take the printer's model and driver names. The reading and writing tests each
 * work on a file in a temporary directory.
 */
#include "core/settings/tagged_block.h"

#include "core/library/base64.h"
#include "support/test_support.h"

namespace {

TEST(TaggedBlock, TagsApplyByModelElseByDriver) {
    // A model that is given decides alone: 'Other' rejects the tag although the driver matches.
    // Patterns ignore case, may form a list with semicolons and must cover the whole name, so
    // 'DPL' doesn't match "DPL 400".
    const std::pair<const char*, bool> cases[] = {
        {"<options>", true},
        {"<options model='x-2; dpl*'>", true},
        {"<options model='DPL 4?0'>", true},
        {"<options model='DPL'>", false},
        {"<options driver='A*'>", true},
        {"<options driver='DPL*'>", false},
        {"<options driver='abc' model='Other'>", false},
        {"<options model='' driver='xyz'>", false},
        {"<options model='unclosed>", true},
    };
    for (const auto& [tag, applies] : cases) EXPECT_EQ(OptionsTagMatches(tag, "DPL 400", "abc"), applies) << tag;
}

TEST(TaggedBlock, ReadsOnlyCompleteBlocksForThePrinter) {
    const TempDirectory directory;
    OFile file(directory.Write("in.tds",
                               "Name=outside\r\n</font>\r\n"
                               "<font type='Optional'>\r\nName=never closed\r\n"
                               "<font type='Alias' model='Other'>\r\nName=foreign\r\n</font>\r\n"
                               "  <font type='Alias'>\r\n\r\n Name=first\t\r\n=x\r\nno field\r\nSize =\r\nName=a=b\r\n"
                               "</font>\r\n<stock>\r\n</stock>\r\n<font type='RFID'>\r\nName=cut off"),
               OFile::kRead);
    // Without a printer both closed Alias blocks count. The block that is followed by another
    // opening tag and the one cut off at the end don't.
    EXPECT_EQ(ReadTaggedBlocks(file, "font").GetSize(), 2);

    const Array<TaggedBlock> blocks = ReadTaggedBlocks(file, "font", {"DPL 400", "abc"});
    ASSERT_EQ(blocks.GetSize(), 1);
    EXPECT_EQ(blocks[0].GetAttribute("type"), "Alias");
    StringArray fields;
    for (const TaggedField& field : blocks[0].GetFields()) fields.Add(field.key + '|' + field.value);
    // The split is at the first equals sign, so "a=b" stays whole. Blanks before a key go but
    // those after it stay, which is why "Size" isn't found below.
    EXPECT_EQ(fields, (StringArray{"Name|first", "Size |", "Name|a=b"}));
    // Of two fields with the same key the later one is returned.
    EXPECT_EQ(blocks[0].FindField("Name"), OString("a=b"));
    EXPECT_FALSE(blocks[0].FindField("Size"));
}

TEST(TaggedBlock, NoValueCanAddLines) {
    const TempDirectory directory;
    const ByteBuffer data = HexBytes("010203");
    {
        OFile file(directory.PathOf("out.tds"), OFile::kCreate | OFile::kWrite);
        file.SetCodePage(kCodePageUtf8);
        // The end of the scope writes the closing tag and closes the file before it is read back.
        // The block has to be declared after the file, because it goes first and still writes.
        TaggedBlockWriter block(file, "font", "type", "Bar Code");
        // Both characters of the line break become spaces, so the closing tag in the value can't
        // start a line of its own.
        block.Write("Name", L"\u20AC\r\n</font>");
        block.WriteInt("Weight", -4);
        block.WriteBool("Italic", true);
        block.WriteBlob("Data", data);
    }
    EXPECT_EQ(directory.Read("out.tds"),
              "<font type='Bar Code'>\r\nName=\xE2\x82\xAC  </font>\r\nWeight=-4\r\nItalic=true\r\nData=" +
                  std::string(EncodeBlobText(data).GetNarrow()) + "\r\n</font>\r\n\r\n");
}

}  // namespace
