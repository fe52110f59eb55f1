#include "core/ui/report/report_writers.h"

#include "support/test_support.h"

namespace {

std::string Saved(void (*save)(OutputStream&, ReportSections), u32 codePage = 1252) {
    const ReportSection section = {
        "R&d {1}",
        {"[B]Drives[/b]", "", "Name:\t" + EscapeMarkup(L"<a&\"b\"> [b]\\{\u00E9\u0416}\n\U0001F600"),
         "[i]x[/i][u] [y"}};
    const TempDirectory directory;
    OFile file(directory.PathOf("report"), OFile::kCreate | OFile::kWrite);
    file.SetCodePage(codePage);
    save(file, {&section, 1});
    file.Close();
    return directory.Read("report");
}

TEST(ReportWriters, Html) {
    const std::string html = Saved(SaveHtml);
    EXPECT_TRUE(
        html.starts_with("<html>\r\n<head>\r\n<meta http-equiv='Content-Type' content='text/html; charset=UTF-8'>"));
    EXPECT_EQ(
        html.substr(html.find("<tr>")),
        "<tr>\r\n<td colspan='2'><h1>R&amp;d {1}</h1></td>\r\n</tr>\r\n"
        "<tr><td colspan='2' height='2' bgcolor='black'></td></tr>\r\n"
        "<tr><td colspan='2' height='10'></td></tr>\r\n"
        "<tr><td valign='top' colspan='2'><b>Drives</b></td></tr>\r\n"
        "<tr><td height='10'></td></tr>\r\n"
        "<tr><td valign='top'>Name:</td><td>&lt;a&amp;&quot;b&quot;&gt; [b]\\{\xC3\xA9\xD0\x96} &#128512;</td></tr>\r\n"
        "<tr><td valign='top' colspan='2'>x [y</td></tr>\r\n"
        "<tr><td>&nbsp;</td></tr>\r\n</table>\r\n</body>\r\n</html>\r\n");
}

TEST(ReportWriters, Rtf) {
    EXPECT_EQ(Saved(SaveRtf, 1251),
              "{\\rtf1\\ansi\\ansicpg1251\\deff0\r\n{\\fonttbl\r\n{\\f0\\fswiss\\fprq2\\fcharset204 Verdana;}\r\n"
              "{\\f1\\fswiss\\fprq2\\fcharset204 Arial;}\r\n}\r\n\\viewkind4\\uc1"
              "\\pard\\fi-2880\\li2880\\tx2880\\tx8640\\ul\\b\\f1\\fs24 R&d \\{1\\}"
              "\\tab\\tab\\ulnone\\b0\\f0\\fs20\\par\\pard\\fi-2880\\li2880\\tx2880\\fs8\\par\\fs20 \r\n"
              "\\b Drives\\b0\\par\r\n\\par\r\n"
              "Name:\\tab <a&\"b\"> [b]\\\\\\{\\u233?\xC6\\} \\u-10179?\\u-8704?\\par\r\n"
              "x [y\\par\r\n\\par\r\n}\r\n");
    EXPECT_NE(Saved(SaveRtf, kCodePageSystem).find("\\u233?\\u1046?"), std::string::npos);
}

TEST(ReportWriters, Text) {
    EXPECT_EQ(Saved(SaveText), "R&D {1}\r\n" + std::string(75, '-') + "\r\n\r\nDRIVES\r\n\r\nName:" +
                                   std::string(24, ' ') + "<a&\"b\"> [b]\\{\xE9?} ??\r\nx [y\r\n\r\n");
}

}  // namespace
