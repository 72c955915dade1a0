/*
 * Checks how the minis for an embedded note, a document and a folder shortcut are laid out,
 * labelled, painted and clicked. Each test sets fields of the fixture's mini, builds a node tree
 * from them and reads frames, texts or pixels off that tree. Fields are set before the tree is
 * built, and a changed field is checked on a newly built one. Until takeActions() has run the
 * trees hold no button; after it a click ends up in the reported list.
 */
#include "library/minis/MiniRoundedBoxNode.h"
#include "library/minis/MiniTextLineNode.h"
#include "library/minis/MiniViewColors.h"
#include "library/minis/StructuredCardMiniView.h"
#include "library/minis/references/DocumentGlyphNode.h"
#include "library/minis/references/ReferenceMinis.h"
#include "minis/MiniCardFixture.h"
#include "minis/MiniTestSupport.h"
#include "model/previews/minis/MiniColors.h"

#include <gtest/gtest.h>
#include <limits>

namespace {

using Kind = StructuredCardPreview::Kind;
using ControlKind = FanObjectControl::Kind;

// Where a node's top-left corner lies in the image of the whole mini.
QPoint inImage(const CardNode &node, QPointF offset)
{
    // rootFrame() counts from the root of the tree, which is also the origin of the painted image.
    // toPoint() rounds to the nearest pixel: a node at (3, 3) with an offset of (5, 8.6) gives (8,
    // 12).
    return (node.rootFrame().topLeft() + offset).toPoint();
}

} // namespace

class ReferenceMinisTest : public MiniCardFixture
{
protected:
    std::unique_ptr<CardNode> noteEmbed(double width = 200)
    {
        return card(Kind::noteEmbed, ReferenceMinis::noteEmbedCard, width);
    }
    std::unique_ptr<CardNode> document()
    {
        return card(Kind::fileEmbed, ReferenceMinis::documentCard);
    }
    std::unique_ptr<CardNode> folder(double width = 200)
    {
        return card(Kind::folderShortcut, ReferenceMinis::folderShortcutCard, width);
    }

    // The one button of a mini, clicked.
    void click(CardNode &root, const QString &label)
    {
        const std::vector<CardNode *> buttons = interactiveNodes(root);
        // A failed ASSERT leaves only this helper, not the calling test, but it keeps front() from
        // running on an empty list.
        ASSERT_EQ(buttons.size(), 1u);
        EXPECT_EQ(buttons.front()->accessibleName(), label);
        EXPECT_EQ(buttons.front()->cursorAt({1, 1}), Qt::PointingHandCursor);
        buttons.front()->pointerPressed({2, 2});
        buttons.front()->pointerReleased({2, 2}, true);
    }
};

TEST_F(ReferenceMinisTest, NoteEmbedNeverGrowsBeyond196Points)
{
    mini.preview.embedTitle = QString(80, QLatin1Char('w'));
    mini.preview.caption = QStringLiteral("A caption under the embedded note");
    // The bare card comes first because takeActions() stays in force for the rest of the test.
    for (const bool acting : {false, true}) {
        if (acting)
            takeActions();
        // With 600 points on offer the bound of 196 cannot come from a lack of room; it is the
        // embed's own limit.
        std::unique_ptr<CardNode> node = noteEmbed(600);
        EXPECT_LE(node->children().front()->frame.width(), 196);
        const QStringList texts = shownTexts(*node);
        ASSERT_EQ(texts.size(), 2);
        EXPECT_TRUE(texts.front().endsWith(QChar(0x2026))) << texts.front().toStdString();
        EXPECT_EQ(texts.back(), *mini.preview.caption);
    }
}

TEST_F(ReferenceMinisTest, NoteEmbedOpensItsNoteOnlyWhenTheNoteExistsAndTheCardActs)
{
    mini.preview.embedTitle = QStringLiteral("Groceries");
    std::unique_ptr<CardNode> bare = noteEmbed();
    EXPECT_TRUE(interactiveNodes(*bare).empty());
    // Bare or as a button, the capsule keeps 3 pt of space around it.
    EXPECT_EQ(nodesOfType<MiniRoundedBoxNode>(*bare).front()->rootFrame().topLeft(), QPointF(3, 3));

    takeActions();
    std::unique_ptr<CardNode> acting = noteEmbed();
    EXPECT_EQ(shownTexts(*acting), QStringList{"Groceries"});
    EXPECT_EQ(nodesOfType<MiniRoundedBoxNode>(*acting).front()->rootFrame().topLeft(),
              QPointF(3, 3));
    click(*acting, QStringLiteral("Open Note"));
    EXPECT_EQ(reported, QList{FanObjectControl::of(ControlKind::openNoteEmbed)});

    // The card still acts and the title is still Groceries, so a missing note outranks both: it
    // has no button and shows its own label.
    mini.preview.embedIsMissing = true;
    std::unique_ptr<CardNode> missing = noteEmbed();
    EXPECT_TRUE(interactiveNodes(*missing).empty());
    EXPECT_EQ(shownTexts(*missing), QStringList{"Missing note"});
}

TEST_F(ReferenceMinisTest, NoteEmbedIsFilledWithThePaperOrTheMutedLook)
{
    const struct
    {
        // Each case needs a value here, because the failure messages dereference the optional. The
        // second has only five digits and is no colour, so a middle grey is expected. The third
        // has a valid paper which the missing note ignores: 255 - 0.05 * (255 - 40) = 244.25,
        // shown as 244.
        std::optional<QString> paper;
        bool missing;
        QColor fill;
    } cases[] = {
        {QStringLiteral("#FFEE00"), false, QColor(255, 238, 0)},
        {QStringLiteral("FFEE0"), false, QColor(128, 128, 128)},
        // The text colour (40, 40, 40) at 0.05 on white.
        {QStringLiteral("#FFEE00"), true, QColor(244, 244, 244)},
    };
    for (const auto &c : cases) {
        mini.preview.embedBottomHex = c.paper;
        mini.preview.embedIsMissing = c.missing;
        std::unique_ptr<CardNode> node = noteEmbed();
        const QImage image = paintedOnWhite(*node);
        const CardNode &capsule = *nodesOfType<MiniRoundedBoxNode>(*node).front();
        // In the capsule's leading padding, clear of its symbol and outline.
        const QColor shown =
            image.pixelColor(inImage(capsule, QPointF(5, capsule.frame.height() / 2)));
        EXPECT_NEAR(shown.red(), c.fill.red(), 1) << c.paper->toStdString();
        EXPECT_NEAR(shown.green(), c.fill.green(), 1) << c.paper->toStdString();
        EXPECT_NEAR(shown.blue(), c.fill.blue(), 1) << c.paper->toStdString();
    }
}

TEST_F(ReferenceMinisTest, DocumentShowsItsExtensionOnTheSheetAndItsNameInAFixedBox)
{
    mini.inWrapRow = true;
    mini.preview.fileName = QStringLiteral("Holiday photos from the summer by the sea.heics");
    // Five small letters go in and HEIC comes out, so the glyph both shortens the extension and
    // puts it in capitals.
    mini.preview.fileExt = QStringLiteral("heics");
    std::unique_ptr<CardNode> node = document();
    DocumentGlyphNode &glyph = *nodesOfType<DocumentGlyphNode>(*node).front();
    EXPECT_EQ(glyph.frame.size(), QSizeF(32, 39));
    EXPECT_EQ(shownTexts(glyph), QStringList{"HEIC"});
    // A dark accent takes light ink.
    EXPECT_EQ(glyph.ink(), (Rgb{1, 1, 1, 0.96}));

    // The extension on the sheet is a text line too and comes earlier in the tree, which is why
    // the name is taken from the back.
    const std::vector<MiniTextLineNode *> lines = nodesOfType<MiniTextLineNode>(*node);
    MiniTextLineNode &name = *lines.back();
    // Cut in the middle: its start and its end both show.
    const QString shown = name.shownText();
    EXPECT_TRUE(shown.startsWith(QStringLiteral("Hol"))) << shown.toStdString();
    EXPECT_TRUE(shown.endsWith(QStringLiteral("sea"))) << shown.toStdString();
    EXPECT_TRUE(shown.contains(QChar(0x2026))) << shown.toStdString();
    EXPECT_EQ(name.parent->frame.size(), QSizeF(64, 13));
    // The bare stack: 3 pt of space, the glyph over the name box, 3 pt apart.
    EXPECT_EQ(node->frame.size(), QSizeF(64 + 6, 39 + 3 + 13 + 6));

    mini.preview.fileExt.reset();
    std::unique_ptr<CardNode> blank = document();
    EXPECT_TRUE(nodesOfType<DocumentGlyphNode>(*blank).front()->children().empty());
}

TEST_F(ReferenceMinisTest, FileStandsWhereItsObjectStandsOutByUpToSixteenPointsWithoutCaption)
{
    mini.preview.fileName = QStringLiteral("Report.pdf");
    mini.preview.caption = QStringLiteral("Quarterly");
    // The column of 70 points is centred on sourceX times the width, so it starts at sourceX * 300
    // - 35: 150 - 35 = 115 for 0.5 and 285 - 35 = 250 for 0.95. The start is then held between -16
    // and 246. NaN has its own case because it compares false with any bound.
    const struct
    {
        double sourceX;
        double x;
    } cases[] = {
        {0.95, 246},                                     // 250, bounded by 300 - 70 + 16
        {0, -16},                                        // 16 points out on the left
        {-2, -16},                                       // as 0
        {std::numeric_limits<double>::quiet_NaN(), -16}, // as 0
        {0.5, 115},                                      // centred
    };
    for (const auto &c : cases) {
        mini.preview.sourceX = c.sourceX;
        std::unique_ptr<CardNode> node = card(Kind::fileEmbed, ReferenceMinis::documentCard, 300);
        EXPECT_EQ(node->frame.width(), 300);
        const CardNode &column = *node->children().front();
        EXPECT_EQ(column.frame.width(), 70);
        EXPECT_DOUBLE_EQ(column.frame.x(), c.x) << c.sourceX;
        // The only text is the name without its .pdf. No extension is set, so the sheet is blank,
        // and the caption set above does not appear in this tree.
        EXPECT_EQ(shownTexts(*node), QStringList{"Report"});
    }
}

TEST_F(ReferenceMinisTest, NoteEmbedStandsWhereItsObjectStands)
{
    mini.preview.embedTitle = QStringLiteral("Groceries");
    // Centred on the right edge, half of the embed would stick out. Unlike a document it gets no
    // 16 extra points, so it is pushed back until it ends at exactly 300.
    mini.preview.sourceX = 1;
    std::unique_ptr<CardNode> node = noteEmbed(300);
    EXPECT_EQ(node->frame.width(), 300);
    EXPECT_DOUBLE_EQ(node->children().front()->frame.right(), 300);

    // In a wrap row sourceX no longer counts, although it is still 1, and the embed starts at 0.
    mini.inWrapRow = true;
    EXPECT_EQ(noteEmbed(300)->children().front()->frame.x(), 0);
}

TEST_F(ReferenceMinisTest, DocumentAndFolderOpenTheirAttachment)
{
    mini.preview.fileName = QStringLiteral("Projects");
    EXPECT_TRUE(interactiveNodes(*document()).empty());
    EXPECT_TRUE(interactiveNodes(*folder()).empty());

    takeActions();
    click(*document(), QStringLiteral("Preview"));
    click(*folder(), QStringLiteral("Open Folder"));
    // Both minis report the same control and differ only in the label of their button. The inner
    // parentheses keep the commas of the braced list from splitting the macro's arguments.
    EXPECT_EQ(reported, (QList{FanObjectControl::of(ControlKind::openAttachment),
                               FanObjectControl::of(ControlKind::openAttachment)}));
}

TEST_F(ReferenceMinisTest, FolderCapsuleIsNeverCutAndItsCaptionNeverWidensIt)
{
    mini.inWrapRow = true;
    mini.preview.fileName = QStringLiteral("Quarterly reports");
    mini.preview.caption = QString(60, QLatin1Char('c'));
    // The capsule needs more than 60 points for its name and runs past the offer instead of being
    // cut. The mini takes the capsule's width, and the caption of 60 letters is cut to fit it.
    std::unique_ptr<CardNode> node = folder(60);
    const CardNode &capsule = *nodesOfType<MiniRoundedBoxNode>(*node).front();
    EXPECT_GT(capsule.frame.width(), 60);
    EXPECT_EQ(node->frame.width(), capsule.frame.width());
    const QStringList texts = shownTexts(*node);
    ASSERT_EQ(texts.size(), 2);
    EXPECT_EQ(texts.front(), QStringLiteral("Quarterly reports"));
    EXPECT_TRUE(texts.back().endsWith(QChar(0x2026)));
}

TEST_F(ReferenceMinisTest, FolderStandingAloneKeepsItsPlaceFromTheNote)
{
    // No file name is set, so the label falls back to Folder. The capsule is pushed back from the
    // edge until it ends at 300.
    mini.preview.sourceX = 1;
    std::unique_ptr<CardNode> node = folder(300);
    EXPECT_EQ(shownTexts(*node), QStringList{"Folder"});
    EXPECT_EQ(node->frame.width(), 300);
    const CardNode &capsule = *nodesOfType<MiniRoundedBoxNode>(*node).front();
    EXPECT_DOUBLE_EQ(capsule.rootFrame().right(), 300);
}
