#include "model/appearance/NoteTheme.h"
#include "model/appearance/StickyColor.h"
#include "model/library/stacks/StackThumbnailLook.h"
#include "model/note/record/NoteRecord.h"

#include <gtest/gtest.h>

TEST(StackThumbnailLookTest, TheExcerptDropsAttachmentMarksAndNeverSplitsACharacter)
{
    EXPECT_EQ(StackThumbnailLook::excerpt(u"a\uFFFCb\uFFFC"), u"ab");
    const QString long1000(1000, u'x');
    EXPECT_EQ(StackThumbnailLook::excerpt(long1000), QString(160, u'x'));
    // An emoji whose two units would straddle unit 160 is left out whole.
    const QString straddling = QString(159, u'x') + QStringLiteral("😀") + u"tail";
    EXPECT_EQ(StackThumbnailLook::excerpt(straddling), QString(159, u'x'));
    // A letter and its combining mark stay together.
    const QString marked = QString(159, u'x') + u"e\u0301" + u"tail";
    EXPECT_EQ(StackThumbnailLook::excerpt(marked), QString(159, u'x'));
    // The marks are removed before cutting.
    const QString withMarks = QString(10, QChar::ObjectReplacementCharacter) + QString(160, u'y');
    EXPECT_EQ(StackThumbnailLook::excerpt(withMarks), QString(160, u'y'));
}

TEST(StackThumbnailLookTest, ColoursFollowTheCustomColourThenTheNotesDarkMode)
{
    NoteRecord yellow;
    yellow.color = StickyColor::Yellow;
    const QString darkPaper = StickyPalette::darkPaperHex(StickyColor::Yellow).value();
    EXPECT_EQ(StackThumbnailLook::colors(yellow, true),
              (StackThumbnailColors{darkPaper, darkPaper,
                                    StickyPalette::darkAccentHex(StickyColor::Yellow).value()}));
    EXPECT_EQ(StackThumbnailLook::colors(yellow, false),
              (StackThumbnailColors{StickyPalette::topHex(StickyColor::Yellow),
                                    StickyPalette::headerHex(StickyColor::Yellow),
                                    StickyPalette::textHex(StickyColor::Yellow)}));

    // A theme has no dark paper: its header stays.
    const StickyColor theme = StickyPalette::listedThemes().front();
    NoteRecord themed;
    themed.color = theme;
    EXPECT_EQ(StackThumbnailLook::colors(themed, true).headerHex, StickyPalette::headerHex(theme));

    // A custom hex that is not six digits is ignored; a valid one decides, text colour first.
    yellow.customColorHex = QStringLiteral("#12345");
    EXPECT_EQ(StackThumbnailLook::colors(yellow, false).paperHex,
              StickyPalette::topHex(StickyColor::Yellow));
    yellow.customColorHex = QStringLiteral("#336699");
    yellow.customTextColorHex = QStringLiteral("FFEEDD");
    const NoteTheme custom = NoteTheme::fromCustomHex(u"336699");
    EXPECT_EQ(StackThumbnailLook::colors(yellow, true),
              (StackThumbnailColors{custom.topHex, custom.headerHex, QStringLiteral("FFEEDD")}));
}
