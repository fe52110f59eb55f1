/*
 * Checks how sections of key=value text are parsed, converted and selected. Each test builds a
 * TestProperties from a text, which packs it into an archive and selects a section, then reads
 * through the same calls a caller would use.
 */
#include "core/model/database/property_set.h"

#include "core/model/database/zip_archive.h"
#include "support/test_models.h"

namespace {

// A property set over the files "File.d" and "Other.d", with the section "File:A" selected.
class TestProperties : public PropertySet {
public:
    explicit TestProperties(const std::string& text) {
        files.AddArchive(directory.Write("test.ddz", BuildArchive({{"File.d", text}, {"Other.d", "[A]\nkey=other"}})));
        SetArchive(&files);
        Select("File:A");
    }

private:
    // Declared before the archive, so the folder is removed only after the archive is gone.
    TempDirectory directory;
    ZipArchive files;
};

TEST(PropertySet, ReadsTheSyntax) {
    // The first "=" splits a line, but "+=" is looked for before it, so "key=a+=b" defines no
    // "key". A "+=" joins with a comma unless the old value is empty. Defaults apply in file
    // order, hence a later [.default] wins over the section's own value. Headers must match
    // exactly, including case and blanks.
    const std::pair<const char*, const char*> cases[] = {
        {"[A]\r\n \tkey = a = b \r\n", "a = b"},
        {"[A]\nkey=a\nkey=", ""},
        {"[A]\nKey=a", "absent"},
        {"key=a\n[A]", "absent"},
        {"[A]\nkey=a\n!key=b\nkey\n\n", "a"},
        {"[A]\nkey+=a\nkey += b", "a,b"},
        {"[A]\nkey=\nkey+=b", "b"},
        {"[A]\nkey=a+=b", "absent"},
        {"[A]\nkey=a\n[B]\nkey=b\n[A]\nkey+=c", "a,c"},
        {"[.default]\nkey=default\n[A]\nkey=own", "own"},
        {"[A]\nkey=own\n[.default]\nkey=default", "default"},
        {"[.default]\nkey=default\n[B]\nkey=b", "default"},
        {"[a]\nkey=a", "absent"},
        {"[A] \nkey=a", "absent"},
        {" [A]\nkey=a", "absent"},
        {"[A]\n [B]\nkey=a", "a"},
    };
    for (const auto& [text, value] : cases) EXPECT_EQ(TestProperties(text).GetValue("key", "absent"), value) << text;
}

TEST(PropertySet, ConvertsValues) {
    TestProperties set(
        "[A]\n1=YES\n2=On\n3=1\n4=tRue\n5=No\n6=OFF\n7=0\n8=false\ntwo=2\nempty=\n"
        "number= 12ab\nword=ab\nlist=a,, B,c");
    // The default passed is the opposite of the expected answer, so a word that is not recognized
    // fails the check.
    for (int i = 1; i <= 8; ++i) EXPECT_EQ(set.GetBool(OString::FromInt(i), i > 4), i <= 4) << i;
    for (const char* key : {"two", "empty", "missing"}) {
        EXPECT_TRUE(set.GetBool(key, true)) << key;
        EXPECT_FALSE(set.GetBool(key, false)) << key;
    }

    EXPECT_EQ(set.GetInt("number", 7), 12);
    // Text without leading digits counts as a value and gives 0, whereas an empty value gives the
    // default.
    EXPECT_EQ(set.GetInt("word", 7), 0);
    EXPECT_EQ(set.GetInt("empty", 7), 7);
    EXPECT_TRUE(set.HasValue("word"));
    EXPECT_FALSE(set.HasValue("empty"));

    EXPECT_EQ(set.GetList("list"), (StringArray{"a", "", " B", "c"}));
    EXPECT_TRUE(set.GetList("empty").IsEmpty());
    EXPECT_TRUE(set.ListContains("list", "C"));
    // Items keep their blanks, so " B" is not "B", while case is ignored.
    EXPECT_FALSE(set.ListContains("list", "B"));
}

TEST(PropertySet, FollowsTheSelection) {
    TestProperties set("[A]\nkey=a\n[B]\nkey=b\n[C:D]\nkey=colon");
    // A selector without a file stays in the current one, so the second "B" is sought in Other.d
    // and finds nothing. Only the first colon splits, which makes "C:D" a section of File.d.
    const std::pair<const char*, const char*> steps[] = {
        {"B", "b"}, {"Other:A", "other"}, {"B", ""}, {"file:C:D", "colon"}, {"A", "a"}, {"Missing:A", ""},
    };
    for (const auto& [selector, value] : steps) {
        set.Select(selector);
        EXPECT_EQ(set.GetValue("key"), value) << selector;
    }
    // Changing the file keeps the section A that the last step selected.
    set.SetFile("Other");
    EXPECT_EQ(set.GetValue("key"), "other");
    set.Clear();
    EXPECT_EQ(set.GetValue("key"), "other");
    set.SetArchive(nullptr);
    EXPECT_EQ(set.GetValue("key", "absent"), "absent");
}

TEST(PropertySet, ListsKeysByDescendingHash) {
    // The order follows a hash of the names instead of their place in the text, and the line
    // marked with "!" gives no key.
    EXPECT_EQ(TestProperties("[A]\na=\nb=\nc=\nd=\n!e=").GetKeys(), (StringArray{"d", "a", "b", "c"}));
}

}  // namespace
