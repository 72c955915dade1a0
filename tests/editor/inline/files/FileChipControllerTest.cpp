/*
 * Checks that the chips in the text and the file records beside them stay in step through loading,
 * deleting, undo and replacing the list, and tests hits, the signature and the menu. In the text a
 * chip is one U+FFFC character; the record with its id is held by the controller. A test changes
 * one side, calls settle() and reads the other. The list in f.stored starts as the records passed
 * in, so an unchanged list alone does not prove that a report came; f.reports counts the reports.
 */
#include "FileChipFixture.h"
#include "editor/inline/InlineItems.h"
#include "editor/textview/MirvoTextView.h"
#include "model/richtext/TextAttachment.h"

#include <QtGui/QTextBlock>
#include <QtGui/QTextLayout>

namespace {

double lineHeightAt(const MirvoTextView &view, qsizetype position)
{
    const QTextBlock block = view.document()->findBlock(int(position));
    // The layout wants an offset within its block, so the block's start is taken off. In
    // "before\n", chip, "\nafter" the chip is at 7 and its block starts at 7, which gives 0.
    const QTextLine line = block.layout()->lineForTextPosition(int(position - block.position()));
    return line.height();
}

} // namespace

// Another program's rich text brings the chip as a plain marker: the load makes it a chip
// before the history starts, and the chip keeps its 92 × 75 box at any font size.
TEST(FileChipControllerTest, ALoadedMarkerBecomesAChipOfOneSize)
{
    for (const double size : {12.0, 30.0}) {
        ChipEditor f(ChipBody().words("before\n").chip(chipA).words("\nafter"),
                     {chipRecord(chipA, "Budget.pdf")}, size);
        const qsizetype at = f.chipPosition(chipA);
        EXPECT_EQ(f.editor.formatAt(at).objectType(),
                  AttachmentKinds::objectType(AttachmentKind::File));
        EXPECT_FALSE(f.history().canUndo());
        const std::optional<QRectF> box = f.editor.view()->inlineItems().inlineItemBox(at);
        ASSERT_TRUE(box);
        EXPECT_EQ(box->size(), QSizeF(92, 75)) << size;
        // The line must be exactly as high as the chip, with no room added for the font, while the
        // plain text line stays lower even at size 30.
        EXPECT_EQ(lineHeightAt(*f.editor.view(), at), 75) << "a line holding only a chip";
        EXPECT_GT(lineHeightAt(*f.editor.view(), 0), 0);
        EXPECT_LT(lineHeightAt(*f.editor.view(), 0), 75);
    }
}

TEST(FileChipControllerTest, AMarkerWithoutARecordTakesNoRoom)
{
    // The text carries chipB but the only record is for chipA, so the marker finds no record.
    ChipEditor f(ChipBody().words("x").chip(chipB), {chipRecord(chipA, "Budget.pdf")});
    // No box at all and a box of width 0 both pass as taking no room.
    EXPECT_FALSE(f.editor.view()->inlineItems().inlineItemBox(1).has_value() &&
                 f.editor.view()->inlineItems().inlineItemBox(1)->width() > 0);
    EXPECT_FALSE(f.chips().chipHit(characterPoint(*f.editor.view(), 1)));
}

TEST(FileChipControllerTest, DeletingAChipByTypingDropsItsRecordUntilUndo)
{
    ChipEditor f(ChipBody().words("see ").chip(chipA).words(" here"),
                 {chipRecord(chipA, "Budget.pdf")});
    // "see " is four characters, so the chip is at 4 and the caret goes to 5, where Backspace
    // deletes it.
    f.editor.caret(f.chipPosition(chipA) + 1);
    f.editor.key(Qt::Key_Backspace);
    f.settle();
    EXPECT_TRUE(f.chips().attachments().isEmpty());
    EXPECT_TRUE(f.stored.isEmpty());

    f.history().undo();
    f.settle();
    EXPECT_TRUE(f.chips().chipRange(chipA));
    // Undo must bring back the complete record, not just its id, as the whole value is compared.
    EXPECT_EQ(f.stored, QList<FileAttachment>{chipRecord(chipA, "Budget.pdf")});
}

TEST(FileChipControllerTest, DeleteFileTakesTheLineAndTheRecordInOneStep)
{
    ChipEditor f(ChipBody().words("a\n").chip(chipA).words("\nb"),
                 {chipRecord(chipA, "Budget.pdf")});
    // A chip alone on its line has a range that includes the line feed after it. Deleting only the
    // character would leave "a\n\nb" with an empty line.
    EXPECT_EQ(f.chips().chipRange(chipA)->range.length, 2);
    f.chips().deleteAttachment(chipA);
    f.settle();
    EXPECT_EQ(f.editor.text(), QStringLiteral("a\nb"));
    EXPECT_TRUE(f.stored.isEmpty());
    // Undo brings the record back, and the record would lead to nothing if the file had gone.
    EXPECT_TRUE(QFile::exists(f.storedPath(chipA, "pdf"))) << "the stored file stays";

    f.history().undo();
    f.settle();
    EXPECT_EQ(f.editor.text(), QStringLiteral("a\n\uFFFC\nb"));
    EXPECT_EQ(chipIDs(f.stored), QList<QUuid>{chipA});
    // One undo restored both text and record and emptied the history, so the deletion was a single
    // step.
    EXPECT_FALSE(f.history().canUndo()) << "one step";
}

// A chip copied within the note shares its record; deleting one copy must not take the
// record, and so the file, from the other.
TEST(FileChipControllerTest, DeleteFileKeepsARecordAnotherChipCarries)
{
    ChipEditor f(ChipBody().chip(chipA).words(" and ").chip(chipA),
                 {chipRecord(chipA, "Budget.pdf")});
    f.chips().deleteAttachment(chipA);
    f.settle();
    // Of two chips with the same id the first one is deleted.
    EXPECT_EQ(f.editor.text(), QStringLiteral(" and \uFFFC"));
    EXPECT_EQ(chipIDs(f.chips().attachments()), QList<QUuid>{chipA});
    EXPECT_EQ(chipIDs(f.stored), QList<QUuid>{chipA});
    // " and " takes positions 0 to 4, so the remaining chip is at 5.
    EXPECT_TRUE(f.chips().chipHit(characterPoint(*f.editor.view(), 5)));
}

TEST(FileChipControllerTest, ApplyingKeepsTheFirstOfEachIDAndSkipsAnEqualList)
{
    ChipEditor f(ChipBody().chip(chipA).chip(chipB),
                 {chipRecord(chipA, "a.pdf"), chipRecord(chipB, "b.pdf")});
    // Compared with the count so far rather than with 0, as reports from the load do not matter
    // here.
    const int before = f.reports;
    f.chips().applyAttachments(f.chips().attachments());
    f.settle();
    EXPECT_EQ(f.reports, before);
    EXPECT_FALSE(f.history().canUndo());

    // The new order B, A is taken over. The third entry repeats chipB's id and is dropped, so
    // "b.pdf" wins over "other.pdf".
    f.chips().applyAttachments({chipRecord(chipB, "b.pdf"), chipRecord(chipA, "a.pdf"),
                                chipRecord(chipB, "other.pdf")});
    f.settle();
    EXPECT_EQ(f.stored, (QList<FileAttachment>{chipRecord(chipB, "b.pdf"),
                                               chipRecord(chipA, "a.pdf")}));
}

TEST(FileChipControllerTest, TheSignatureFollowsIDsAndColoursButNotNames)
{
    ChipEditor f(ChipBody().chip(chipA), {chipRecord(chipA, "a.pdf")});
    FileAttachmentController &chips = f.chips();
    const QString signature = chips.currentSignature();
    // The id comes first, then the theme's values split by bars; the change below shows the text
    // colour in the second place and the text opacity in the fourth.
    EXPECT_EQ(signature, Identifier::text(chipA) + u"::FFFFFF|333333|1.0|1.0|18.0");
    chips.setAttachments({chipRecord(chipA, "renamed.pdf")});
    EXPECT_EQ(chips.currentSignature(), signature);
    // The theme is changed in place and nothing is called to announce it, so the signature has to
    // be worked out from the current values.
    chips.theme->textHex = QStringLiteral("FF0000");
    chips.theme->textOpacity = 0.85;
    EXPECT_EQ(chips.currentSignature(), Identifier::text(chipA) + u"::FFFFFF|FF0000|1.0|0.85|18.0");
}

TEST(FileChipControllerTest, ARangeAtTheEndHasNoLineFeed)
{
    ChipEditor f(ChipBody().words("x").chip(chipA), {chipRecord(chipA, "a.pdf")});
    const std::optional<FileAttachmentController::ChipRange> range = f.chips().chipRange(chipA);
    ASSERT_TRUE(range);
    // The chip is the last character, so its range has length 1 instead of the 2 it has with a
    // line feed behind it.
    EXPECT_EQ(range->range, (TextRange{1, 1}));
    EXPECT_FALSE(range->includesNewline);
}

TEST(FileChipControllerTest, OnlyThePointsOfTheChipHitIt)
{
    ChipEditor f(ChipBody().words("x").chip(chipA), {chipRecord(chipA, "a.pdf")});
    const QRectF box = *f.editor.view()->inlineItems().inlineItemBox(1);
    const auto hit = f.chips().chipHit(box.center());
    ASSERT_TRUE(hit);
    EXPECT_EQ(hit->id, chipA);
    EXPECT_EQ(hit->rect, box);
    // A point on the same line but 20 past the chip's right edge belongs to no chip.
    EXPECT_FALSE(f.chips().chipHit(QPointF(box.right() + 20, box.center().y())));
}

TEST(FileChipControllerTest, TheMenuHoldsTheChipsActions)
{
    ChipEditor f(ChipBody().chip(chipA), {chipRecord(chipA, "a.pdf")});
    // The caller owns the returned menu, so it is held in a unique_ptr.
    std::unique_ptr<QMenu> menu(f.chips().showContextMenu(chipA, f.editor.view()));
    EXPECT_EQ(menuTitles(*menu),
              (QStringList{"Open", "-", "Copy", "Show in Folder", "Save As…", "-", "Rename", "-",
                           "Delete File"}));
    menuItem(*menu, "Delete File")->trigger();
    f.settle();
    EXPECT_TRUE(f.stored.isEmpty());
}
