/*
 * Pins down how pasted plain text is judged: whether it names a web host, whether it becomes a
 * link, and whether it counts as large. It also fixes the names given to converted files. The
 * functions are called directly with tables of input and expected result, without an editor or a
 * clipboard. Many rows sit right at a limit or differ from a neighbour in one property, so a
 * changed rule shows up as a single named case.
 */
#include "editor/paste/ConvertedFileName.h"
#include "editor/paste/PasteRecognition.h"

#include <gtest/gtest.h>

TEST(PasteRecognitionTest, WebHostsAreDottedNamesEndingInLetters)
{
    const struct
    {
        const char *text;
        bool host;
    } cases[] = {
        {"example.com", true},
        {"EXAMPLE.COM", true},
        {"sub.example.co.uk/path?q=1#top", true},
        {"example.com:8080/x", true},
        {"example.com?q=a b", true},
        {"example.com#frag", true},
        {"my-site.io", true},
        {"localhost", false},
        {"1.2.3.4", false},
        {"a_b.com", false},
        {"example.c", false},
        {"-example.com", false},
        {"example-.com", false},
        {"exämple.com", false},
        {"user:secret@example.com", false},
        {"", false},
        {"/example.com", false},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.text);
        EXPECT_EQ(PasteRecognition::looksLikeWebHost(QString::fromUtf8(c.text)), c.host);
    }
}

// White space around the text is dropped, but any inside it rules the link out. A bare host must
// pass as a web host and gets https in front; with http or https already written, even "localhost"
// is accepted.
TEST(PasteRecognitionTest, PastedWebLinksAreOneWordAndHttpOnly)
{
    const struct
    {
        const char *pasted;
        const char *url; // empty: no link
    } cases[] = {
        {"example.com", "https://example.com"},
        {"  example.com/a?b=c\n", "https://example.com/a?b=c"},
        {"http://example.com/x", "http://example.com/x"},
        {"https://localhost:8080", "https://localhost:8080"},
        {"ftp://example.com", ""},
        {"javascript://example.com", ""},
        {"example.com and more", ""},
        {"example.com\tb.com", ""},
        {"localhost", ""},
        {"v1.2", ""},
        {"", ""},
        {"   \n", ""},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.pasted);
        const std::optional<QUrl> url =
            PasteRecognition::pastedWebLink(QString::fromUtf8(c.pasted));
        if (*c.url == 0)
            EXPECT_FALSE(url.has_value());
        else
            EXPECT_EQ(url, QUrl(QString::fromUtf8(c.url)));
    }
}

TEST(PasteRecognitionTest, LargePastesCountCharactersParagraphsAndLines)
{
    // Twelve such lines make 12 * 59 + 11 = 719 characters, well under 1200 and without a blank
    // line, so only the line count can make them large.
    const QString line59 = QString(59, u'x');
    const auto lines = [&line59](int count) {
        QStringList list;
        for (int i = 0; i < count; ++i)
            list.append(line59);
        return list.join(u'\n');
    };
    const auto a = [](int n) {
        return QString(n, u'a');
    };

    const struct
    {
        const char *name;
        QString text;
        // Length of the selection the paste would replace; the 5000 character case shows that any
        // selection of this kind keeps a paste from being large.
        qsizetype selected;
        bool large;
    } cases[] = {
        {"1200 characters in one line", a(1200), 0, true},
        {"1199 characters in one line", a(1199), 0, false},
        {"1199 with white space around", QStringLiteral("  \n") + a(1199) + QStringLiteral("\n  "),
         0, false},
        {"with a selection", a(5000), 3, false},
        {"two paragraphs of 600", a(300) + QStringLiteral("\n \t\n") + a(297), 0, true},
        {"two paragraphs under 600", a(300) + QStringLiteral("\n\n") + a(297), 0, false},
        {"a line of other spaces parts paragraphs",
         a(300) + QStringLiteral(u"\n\u00A0\u3000\n") + a(296), 0, true},
        {"CR line ends split paragraphs", a(300) + QStringLiteral("\r\r") + a(300), 0, true},
        {"twelve non-blank lines", lines(12), 0, true},
        {"eleven non-blank lines", lines(11), 0, false},
        {"user-perceived characters, not code units: 600 flags",
         QStringLiteral("\U0001F1E9\U0001F1EA").repeated(600), 0, false},
        {"blank", QStringLiteral("   \n\n"), 0, false},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.name);
        // Separators between paragraphs count towards the 600: 300 + 2 + 297 is 599 and stays
        // small, while 300 + 4 + 296 is exactly 600 and is large. Outer white space does not
        // count, so 1199 letters with six characters around them stay small. Each flag is four
        // UTF-16 units but one perceived character, so 600 flags count as 600 and not 2400.
        EXPECT_EQ(PasteRecognition::isLargePlainTextPaste(c.text, c.selected), c.large);
    }
}

// A leading dot does not start an extension, so ".hidden" gains one instead of losing its name. An
// empty name becomes "Video" whatever the new extension is.
TEST(PasteRecognitionTest, ConvertedCopiesReplaceOnlyTheLastExtension)
{
    const struct
    {
        const char *name;
        const char *extension;
        const char *result;
    } cases[] = {
        {"clip.mov", "mp4", "clip.mp4"},
        {"photo.heic", "jpg", "photo.jpg"},
        {"archive.tar.gz", "zip", "archive.tar.zip"},
        {"notes", "txt", "notes.txt"},
        {"", "mp4", "Video.mp4"},
        {"", "jpg", "Video.jpg"},
        {".hidden", "mp4", ".hidden.mp4"},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(
            fileNameReplacingExtension(QString::fromUtf8(c.name), QString::fromUtf8(c.extension)),
            QString::fromUtf8(c.result));
    }
}
