/*
 * Checks the sizes that cards take from their text and records, and the accent colour that objects
 * take from their note. Text widths are tested at both limits and in between by comparison, since
 * the exact width depends on the fonts installed. Folder sizes are exact, because they come from
 * stored numbers plus fixed margins.
 */
#include "model/appearance/AppDarkMode.h"
#include "model/appearance/AppearanceEnums.h"
#include "model/appearance/NoteObjectAccent.h"
#include "model/appearance/StickyColor.h"
#include "model/note/NoteRecord.h"
#include "model/objects/cards/CardSizing.h"
#include "model/objects/cards/FloatingFolderShortcut.h"

#include <cmath>
#include <gtest/gtest.h>

TEST(CardSizing, TitleAndNameWidthsStayWithinTheirRanges)
{
    // Empty text gives the minimum, and 400 wide letters are far past the maximum, so these
    // results do not depend on the font.
    EXPECT_EQ(noteReferenceTitleWidth(QString(), NoteFontStyle::System), 100);
    EXPECT_EQ(noteReferenceTitleWidth(QString(400, u'W'), NoteFontStyle::Serif), 520);
    EXPECT_EQ(folderShortcutNameWidth(QString()), 132);
    EXPECT_EQ(folderShortcutNameWidth(QString(400, u'W')), 320);

    // Between the limits the width follows the text, whole points for titles.
    const double medium =
        noteReferenceTitleWidth(QStringLiteral("Groceries for Sunday"), NoteFontStyle::System);
    EXPECT_GT(medium, 100);
    EXPECT_LT(medium, 520);
    EXPECT_EQ(medium, std::floor(medium));
    // The longer title begins with the shorter one, so it must measure wider in the same font.
    EXPECT_GT(noteReferenceTitleWidth(QStringLiteral("Groceries for Sunday and Monday"),
                                      NoteFontStyle::System),
              medium);
}

TEST(CardSizing, FolderCardSizeFromItsRecord)
{
    FloatingFolderShortcut card;
    card.widthPoints = 200;
    card.heightPoints = 50;
    // Margins add 16 each way: 200 + 16 = 216 and 50 + 16 = 66.
    EXPECT_EQ(folderShortcutPreferredSize(card), (Size{216, 66}));

    card.caption = QStringLiteral("Receipts");
    // A caption adds 20 to the height only: 66 + 20 = 86.
    EXPECT_EQ(folderShortcutPreferredSize(card), (Size{216, 86}));

    // Sizes of zero or less count as absent: fitted to the name, 44 high.
    card.widthPoints = 0;
    card.heightPoints = -3;
    // An empty caption takes no room, so the height is 44 + 16 = 60 without the extra 20.
    card.caption = QString();
    EXPECT_EQ(folderShortcutPreferredSize(card),
              (Size{folderShortcutNameWidth(card.displayName) + 16, 60}));
}

TEST(NoteObjectAccent, FollowsTheNotesTextColour)
{
    // The mode belongs to the whole app, so it is set here rather than taken from whichever test
    // ran before.
    setAppIsInDarkMode(false);
    NoteRecord note;
    note.color = StickyColor::Yellow;
    EXPECT_EQ(noteObjectAccentColor(note).hex(), StickyPalette::textHex(StickyColor::Yellow));

    note.customColorHex = QStringLiteral("3366CC");
    EXPECT_EQ(noteObjectAccentColor(note).hex(), note.textColorHex());

    // The note's own text colour wins over the one that goes with its background, and comes back
    // without the hash.
    note.customTextColorHex = QStringLiteral("#12AB34");
    EXPECT_EQ(noteObjectAccentColor(note).hex(), QStringLiteral("12AB34"));
}
