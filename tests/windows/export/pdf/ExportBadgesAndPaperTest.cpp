/*
 * Checks the decisions behind an exported page before anything is drawn: which badges a note earns
 * and where their circles go, which paper colours it gets, and whether a document counts as
 * redacted. The helpers are called directly on small hand-built notes, colours and documents, so
 * no PDF is written here. The hex parser is held to literal colours in one test, and the paper
 * test then uses that parser to work out what it expects from the palette and the theme.
 */
#include "model/appearance/NoteTheme.h"
#include "model/appearance/StickyColor.h"
#include "model/note/record/NoteRecord.h"
#include "windows/export/pdf/ExportNoteChecks.h"
#include "windows/export/pdf/ExportPaper.h"
#include "windows/export/pdf/PDFExportBadge.h"

#include <QtGui/QTextCursor>
#include <QtGui/QTextDocument>
#include <gtest/gtest.h>

namespace {

NoteReminder exportBadgeReminder(bool enabled)
{
    NoteReminder reminder{QUuid::createUuid()};
    reminder.isEnabled = enabled;
    return reminder;
}

} // namespace

// Reminders share a single badge however many there are, and it sits between pin and lock.
TEST(ExportBadges, pinThenReminderThenLock)
{
    NoteRecord note;
    EXPECT_TRUE(exportNoteBadges(note).isEmpty());
    note.isPinned = true;
    note.isLocked = true;
    // One enabled reminder is enough for the active badge, even behind a disabled one. The
    // silenced badge needs reminders of which none is enabled.
    note.reminders = {exportBadgeReminder(false), exportBadgeReminder(true)};
    EXPECT_EQ(exportNoteBadges(note),
              (QList{PDFExportBadge::pin, PDFExportBadge::reminderActive, PDFExportBadge::locked}));
    note.isPinned = false;
    note.reminders = {exportBadgeReminder(false)};
    EXPECT_EQ(exportNoteBadges(note),
              (QList{PDFExportBadge::reminderSilenced, PDFExportBadge::locked}));
}

// Circles are 18 wide and 26 apart, and the first badge is leftmost on both sides. On the right
// the row is laid out back from the inset: 572 - 36 - 18 = 518 for the last circle, 518 - 26 = 492
// for the one before.
TEST(ExportBadges, circlesKeepTheirOrderOnEitherSide)
{
    EXPECT_EQ(exportBadgeCircles(2, false, 572, 36, 49),
              (QList{QRectF(492, 49, 18, 18), QRectF(518, 49, 18, 18)}));
    EXPECT_EQ(exportBadgeCircles(3, true, 572, 36, 49),
              (QList{QRectF(36, 49, 18, 18), QRectF(62, 49, 18, 18), QRectF(88, 49, 18, 18)}));
    EXPECT_EQ(exportBadgeCircles(2, false, 500, 12, 13),
              (QList{QRectF(444, 13, 18, 18), QRectF(470, 13, 18, 18)}));
}

TEST(ExportPaper, hexStringsOfSixDigitsElseMidGrey)
{
    EXPECT_EQ(exportPaperColorFromHex(u"#FF8000"), QColor(255, 128, 0));
    EXPECT_EQ(exportPaperColorFromHex(u"##ff8000"), QColor(255, 128, 0));
    // QColor compares 16-bit channels, so this must be built from 0.5: a grey made from 128 holds
    // 0x8080 instead of 0x8000 and would not be equal.
    const QColor grey = QColor::fromRgbF(0.5f, 0.5f, 0.5f);
    // The last two are six characters long and would pass a length check, but a sign or a space is
    // no hex digit.
    for (const QStringView bad : {u"FF80", u"FF80000", u"GG0000", u"", u"+FFFFF", u" FFFFF"})
        EXPECT_EQ(exportPaperColorFromHex(bad), grey) << bad.toString().toStdString();
}

TEST(ExportPaper, customThemeThenDarkPaperThenPalette)
{
    NoteRecord note;
    note.color = StickyColor::Yellow;
    const ExportPaperColours plain = exportPaperColours(note, false);
    EXPECT_EQ(plain.top, exportPaperColorFromHex(StickyPalette::topHex(note.color)));
    EXPECT_EQ(plain.bottom, exportPaperColorFromHex(StickyPalette::bottomHex(note.color)));
    EXPECT_EQ(plain.tint, exportPaperColorFromHex(StickyPalette::textHex(note.color)));

    // Dark paper is flat: top and bottom take the same colour.
    const ExportPaperColours dark = exportPaperColours(note, true);
    const QColor darkPaper = exportPaperColorFromHex(*StickyPalette::darkPaperHex(note.color));
    EXPECT_EQ(dark.top, darkPaper);
    EXPECT_EQ(dark.bottom, darkPaper);
    EXPECT_EQ(dark.tint, exportPaperColorFromHex(*StickyPalette::darkAccentHex(note.color)));

    note.customColorHex = QStringLiteral("#3366CC");
    const NoteTheme theme = NoteTheme::fromCustomHex(*note.validCustomColorHex());
    // The dark flag stays on here to show that a custom colour wins over dark paper.
    const ExportPaperColours custom = exportPaperColours(note, true);
    EXPECT_EQ(custom.top, exportPaperColorFromHex(theme.topHex));
    EXPECT_EQ(custom.bottom, exportPaperColorFromHex(theme.bottomHex));
    EXPECT_EQ(custom.tint, exportPaperColorFromHex(theme.textHex));
    // A custom text colour replaces the theme's tint.
    note.customTextColorHex = QStringLiteral("#112233");
    EXPECT_EQ(exportPaperColours(note, false).tint, QColor(0x11, 0x22, 0x33));
}

// Fractions below 0 or above 1 give the end colours, and the alpha of 100 on the blue is dropped.
TEST(ExportPaper, mixIsClampedAndOpaque)
{
    const QColor red(255, 0, 0), blue(0, 0, 255, 100);
    EXPECT_EQ(interpolatedPaperColor(red, blue, -1), QColor(255, 0, 0));
    EXPECT_EQ(interpolatedPaperColor(red, blue, 2), QColor(0, 0, 255));
    const QColor half = interpolatedPaperColor(red, blue, 0.5);
    EXPECT_NEAR(half.redF(), 0.5, 0.01);
    EXPECT_NEAR(half.blueF(), 0.5, 0.01);
    EXPECT_EQ(half.alpha(), 255);
}

// A background alone does not redact, as the grey run shows; one black run among others is enough.
TEST(ExportNoteChecks, aBlackBackgroundRunRedactsTheNote)
{
    QTextDocument document;
    EXPECT_FALSE(ExportNoteChecks::holdsRedaction(document));
    QTextCursor cursor(&document);
    cursor.insertText(QStringLiteral("plain "));
    EXPECT_FALSE(ExportNoteChecks::holdsRedaction(document));
    QTextCharFormat grey;
    grey.setBackground(QColor(128, 128, 128));
    cursor.insertText(QStringLiteral("marked "), grey);
    EXPECT_FALSE(ExportNoteChecks::holdsRedaction(document));
    QTextCharFormat black;
    black.setBackground(Qt::black);
    cursor.insertText(QStringLiteral("secret"), black);
    EXPECT_TRUE(ExportNoteChecks::holdsRedaction(document));
}
