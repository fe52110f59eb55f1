#include "core/ui/framework/viewers.h"

#include "core/library/platform.h"
#include "support/test_support.h"

namespace {

TEST(Viewers, AreStartedByFullPathWithAQuotedArgument) {
    const ViewerCommand help = GetHelpCommand("C:\\My Drivers\\dsktwenu.chm", "/base/Fonts.html");
    EXPECT_EQ(help.program, GetWindowsFilePath("hh.exe"));
    EXPECT_EQ(help.arguments, "\"C:\\My Drivers\\dsktwenu.chm::/base/Fonts.html\"");
    EXPECT_EQ(GetHelpCommand("C:\\a.chm", "").arguments, "\"C:\\a.chm\"");

    const ViewerCommand notepad = GetNotepadCommand("/p C:\\a.log");
    EXPECT_EQ(notepad.program, GetWindowsFilePath("notepad.exe"));
    EXPECT_EQ(notepad.arguments, "\"/p C:\\a.log\"");
}

TEST(Viewers, TheShellGetsOnlyDocumentsThatExist) {
    const TempDirectory folder;
    for (const char* name : {"a.txt", "a.LOG", "a.prn"})
        EXPECT_TRUE(MayOpenByAssociation(folder.Write(name, ""))) << name;
    for (const char* name : {"b.exe", "b.txt.bat", "b.log.exe", "b"}) {
        EXPECT_FALSE(MayOpenByAssociation(folder.Write(name, ""))) << name;
    }
    EXPECT_FALSE(MayOpenByAssociation(folder.PathOf("b.log")));
    EXPECT_FALSE(MayOpenByAssociation("http://example.com/a.txt"));
}

}  // namespace
