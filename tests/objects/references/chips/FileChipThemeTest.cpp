/*
 * Checks the values behind a file chip without painting one: the colours and name size that the
 * theme works out from the note's text, and the labels, names and rectangles used for drawing. The
 * inputs are plain strings and numbers, so each test compares results directly. Colours are
 * compared with a small tolerance where a fraction is stored in a QColor.
 */
#include "editor/inline/files/chips/FileChipDrawing.h"
#include "editor/inline/files/chips/FileChipTheme.h"

#include <QtGui/QColor>
#include <gtest/gtest.h>

namespace {

FileChipTheme themeWithText(const QString &hex, double textOpacity = 1, double size = 18)
{
    return FileChipTheme{QStringLiteral("FFFFFF"), hex, 1, textOpacity, size};
}

} // namespace

TEST(FileChipThemeTest, InkContrastsWithTheBody)
{
    struct Case
    {
        const char *hex;
        QColor ink;
    };
    const QColor white = QColor::fromRgbF(1, 1, 1, 0.96f);
    const QColor black = QColor::fromRgbF(0, 0, 0, 0.82f);
    for (const Case &c : {Case{"1A2B3C", white}, Case{"#1A2B3C", white}, Case{"FFFFF0", black},
                          Case{"222222", white},
                          // Unreadable colours are a mid grey, whose luminance 0.5 gets white.
                          Case{"12345", white}, Case{"GGGGGG", white}, Case{"", white}}) {
        const QColor ink = themeWithText(QString::fromLatin1(c.hex)).inkColor();
        // rgb() leaves the opacity out, so the alpha is compared on its own below.
        EXPECT_EQ(ink.rgb(), c.ink.rgb()) << c.hex;
        EXPECT_NEAR(ink.alphaF(), c.ink.alphaF(), 0.005) << c.hex;
    }
}

TEST(FileChipThemeTest, HexColoursFollowOneRule)
{
    EXPECT_EQ(FileChipTheme::colorFromHex(QStringLiteral("1A2B3C")), QColor(0x1A, 0x2B, 0x3C));
    // Every # is dropped wherever it stands, and small letters count as digits.
    EXPECT_EQ(FileChipTheme::colorFromHex(QStringLiteral("#1a#2b3c")), QColor(0x1A, 0x2B, 0x3C));
    // Five digits do not make a colour and give the grey; six characters with a Z among them give
    // the same one.
    const QColor grey = FileChipTheme::colorFromHex(QStringLiteral("1A2B3"));
    EXPECT_NEAR(grey.redF(), 0.5, 0.003);
    EXPECT_EQ(grey.red(), grey.blue());
    EXPECT_EQ(FileChipTheme::colorFromHex(QStringLiteral("1A2B3Z")), grey);
}

TEST(FileChipThemeTest, AFaintTextStillDrawsAReadableChip)
{
    const FileChipTheme theme = themeWithText(QStringLiteral("1A2B3C"), 0.4);
    // The text's 0.4 is not carried over as it is: the body stays at 0.88 and the name at 0.7,
    // against 0.85 for the name under full opacity.
    EXPECT_NEAR(theme.bodyColor().alphaF(), 0.88, 0.005);
    EXPECT_NEAR(theme.nameColor().alphaF(), 0.7, 0.005);
    EXPECT_NEAR(themeWithText(QStringLiteral("1A2B3C"), 1).nameColor().alphaF(), 0.85, 0.005);
}

TEST(FileChipThemeTest, NameSizeFollowsTheNoteWithinBounds)
{
    // The name stays between 9 and 11 points: a note size of 40 still gives 11, and 8 still gives
    // 9.
    for (const auto &[base, name] : {std::pair{20.0, 11.0}, {17.0, 10.0}, {12.0, 9.0},
                                     {40.0, 11.0}, {8.0, 9.0}})
        EXPECT_EQ(themeWithText(QStringLiteral("000000"), 1, base).namePoints(), name) << base;
}

TEST(FileChipDrawingTest, LabelsAndNames)
{
    // The label is in capitals and at most four letters long, so "markdown" becomes MARK.
    for (const auto &[extension, label] :
         {std::pair{"pdf", "PDF"}, {"docx", "DOCX"}, {"markdown", "MARK"}, {"tiff", "TIFF"},
          {"", ""}})
        EXPECT_EQ(FileChipDrawing::extensionLabel(QString::fromLatin1(extension)),
                  QString::fromLatin1(label));
    // Only the last suffix goes, a leading dot does not start one, and a colon is shown as a
    // slash.
    for (const auto &[filename, shown] :
         {std::pair{"report.final.pdf", "report.final"}, {"README", "README"},
          {"a:b.txt", "a/b"}, {".bashrc", ".bashrc"}})
        EXPECT_EQ(FileChipDrawing::shownName(QString::fromLatin1(filename)),
                  QString::fromLatin1(shown));
}

TEST(FileChipDrawingTest, IconSitsCentredAtTheTopWithTheNameBelow)
{
    const QRectF chip(10, 20, FileChipDrawing::width, FileChipDrawing::height);
    // The 48 wide icon is centred in the 92 wide chip: 10 + (92 - 48) / 2 = 32. The name starts 3
    // below the icon: 20 + 58 + 3 = 81.
    EXPECT_EQ(FileChipDrawing::iconRect(chip), QRectF(32, 20, 48, 58));
    EXPECT_EQ(FileChipDrawing::nameLineRect(chip), QRectF(10, 81, 92, 14));
}
