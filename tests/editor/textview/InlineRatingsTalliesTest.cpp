/*
 * Exercises star ratings and number tallies that sit in an editor's text as one U+FFFC character
 * each, with the values kept in a controller's record under the character's id. ItemEditor loads a
 * fixture with text whose attachments hold markers, plus the note's own lists, and collects every
 * list the editor reports back. The tests then act through the controllers, the mouse, keys, menus
 * or paste, and compare text, records and undo history. Reports and hold repeats run on the
 * fixture's scheduler, so a test has to run or advance it before it counts them.
 */
#include "EditorTestSupport.h"
#include "NoteHistoryDriver.h"
#include "editor/formatting/TextFormats.h"
#include "editor/inline/InlineItemText.h"
#include "editor/inline/InlineItems.h"
#include "editor/inline/RatingController.h"
#include "editor/inline/RatingGeometry.h"
#include "editor/inline/TallyController.h"
#include "editor/inline/TallyCountEditor.h"
#include "editor/inline/TallyGeometry.h"
#include "editor/inline/TallyStepHold.h"
#include "editor/paste/PasteChain.h"
#include "editor/textview/MirvoTextView.h"
#include "model/inline/InlineItemMarkers.h"
#include "model/richtext/StoredRichText.h"
#include "model/values/Identifier.h"

#include <QtCore/QMimeData>
#include <QtGui/QContextMenuEvent>
#include <QtWidgets/QApplication>
#include <gtest/gtest.h>

namespace {

// Rich text with a line of words and the items' markers where the text has U+FFFC.
AttributedText textWithItems(const QString &text, const QList<TextAttachment> &markers)
{
    AttributedText result;
    qsizetype next = 0;
    for (const QChar c : text) {
        // Markers are taken strictly in order, one for each U+FFFC, so the list needs at least as
        // many entries as the text has placeholders. QList::at does not allow an index past the
        // end, while a surplus marker is simply left out.
        if (c == AttributedText::attachmentCharacter)
            result.appendAttachment(markers.at(next++), {});
        else
            result.append(QStringView(&c, 1), {});
    }
    return result;
}

// An editor showing the text, with the note's lists and the reports they get.
struct ItemEditor
{
    // The setup lambda captures the constructor's parameters by reference, which is enough while
    // the fixture is being made. The two report callbacks live on after that, so they capture only
    // this. For the same reason an ItemEditor must stay where it was built: a copy's callbacks
    // would still append to the first object's lists.
    ItemEditor(const AttributedText &text, const QList<InlineRating> &ratings,
               const QList<InlineTally> &tallies)
        : editor(text.text(), [&](RichTextEditor &value) {
              // The markers go in inside the rich text and the records go in separately below, so
              // a test can make the two disagree or leave one of them out.
              value.richTextDataV2 = StoredRichText::richTextDataV2(text);
              value.inlineRatings = ratings;
              value.inlineTallies = tallies;
              value.onInlineRatingsChange = [this](const QList<InlineRating> &list) {
                  ratingReports.append(list);
              };
              value.onInlineTalliesChange = [this](const QList<InlineTally> &list) {
                  tallyReports.append(list);
              };
          })
    {}

    MirvoTextView &view() const { return *editor.view(); }
    RatingController &ratings() const { return view().inlineItems().ratingController(); }
    TallyController &tallies() const { return view().inlineItems().tallyController(); }
    // Turns a character position into a viewport point and asks which item of the given kind lies
    // there. The result carries the item's id and its rectangle, and it is a snapshot: ask again
    // after a change that alters the item's size.
    std::optional<InlineItems::InlineItemHit> hit(qsizetype position, AttachmentKind kind) const
    {
        return view().inlineItems().inlineItemAt(characterPoint(view(), position), kind);
    }
    // A viewport point in the middle of a tally's zone.
    QPoint tallyZonePoint(qsizetype position, TallyGeometry::Zone zone) const
    {
        const auto box = hit(position, AttachmentKind::Tally);
        EXPECT_TRUE(box);
        // The layout depends on the count as well as the font, since a larger number can make the
        // capsule wider. The count is therefore read at the time of the call, and a point kept
        // across a large change of count could miss its zone.
        const TallyGeometry::Zones zones = TallyGeometry::zones(
            tallies().count(box->id), view().baseFontSize(), box->rect.height());
        const QRectF rect = zone == TallyGeometry::Zone::Plus    ? zones.plus
                            : zone == TallyGeometry::Zone::Minus ? zones.minus
                                                                 : zones.number;
        // The zones are measured from the capsule's own corner, so the item's position is added to
        // get a viewport point.
        return (rect.center() + box->rect.topLeft()).toPoint();
    }

    // Before the editor: its first reports arrive while it is made.
    QList<QList<InlineRating>> ratingReports;
    QList<QList<InlineTally>> tallyReports;
    // Declared last, so it is destroyed first: its callbacks write to the two lists above, which
    // have to exist for as long as the editor does.
    EditorFixture editor;
};

const QUuid firstID = *Identifier::parse(u"0A1B2C3D-0000-4000-8000-0000000000A1");
const QUuid secondID = *Identifier::parse(u"0A1B2C3D-0000-4000-8000-0000000000A2");

} // namespace

TEST(InlineRatingsTalliesTest, TypingAfterAnItemCarriesNoObjectOrIdentity)
{
    // The format an item's character has, loaded with more identities than one item would carry,
    // so that a single pass through the sanitizer shows whether each of them is dropped.
    QTextCharFormat item = InlineItemText::itemFormat({}, AttachmentKind::Rating, firstID);
    // The number itself does not matter, because the test only looks for the property to be gone.
    item.setProperty(QTextFormat::ObjectIndex, 3);
    for (const TextAttribute key : {TextAttribute::TallyId, TextAttribute::FootnoteId,
                                    TextAttribute::ChecklistId, TextAttribute::CodeBlockId})
        TextFormats::set(item, key, Identifier::text(secondID));
    item.setFontItalic(true);
    const QTextCharFormat typed = TextFormats::typingSanitized(item, std::nullopt);
    EXPECT_FALSE(typed.hasProperty(QTextFormat::ObjectType));
    EXPECT_FALSE(typed.hasProperty(QTextFormat::ObjectIndex));
    // Walks the registry instead of a fixed list, so a newly registered attribute with the
    // InlineObjectId flag is checked as well. It passes trivially if the format above never set
    // it, so a new kind of id has to be added to the loop that fills the format too.
    for (const AttributeSpec &spec : TextAttributeRegistry::all()) {
        if (spec.has(InlineObjectId)) {
            EXPECT_FALSE(TextFormats::has(typed, spec.key)) << spec.name.data();
        }
    }
    EXPECT_TRUE(typed.fontItalic()) << "the rest of the typing stays";

    // Text typed right after a loaded rating is plain text.
    ItemEditor f(
        textWithItems(QStringLiteral("Mood \uFFFC"),
                      {InlineItemMarkers::ratingMarker(InlineRating{firstID, 3, false, 5, false})}),
        {InlineRating{firstID, 3, false, 5, false}}, {});
    // The item is character 5, after the four letters and the space, so position 6 is directly
    // behind it, where typing could pick up the item's format. The typed letters then start at
    // index 6.
    f.editor.caret(6);
    f.editor.type(QStringLiteral("ok"));
    EXPECT_EQ(f.editor.text(), QStringLiteral("Mood \uFFFCok"));
    EXPECT_FALSE(f.editor.has(6, TextAttribute::RatingId));
    EXPECT_NE(f.editor.formatAt(6).objectType(),
              AttachmentKinds::objectType(AttachmentKind::Rating));
}

TEST(InlineRatingsTalliesTest, GeometryOfStarsAndTallyZones)
{
    // Sizes 13 and 9 are both checked because no single ratio gives both results: 13 to 14 is a
    // growth of about 8 percent, 9 to 11 about 22 percent.
    EXPECT_EQ(RatingGeometry::starSize(13), 14);
    EXPECT_EQ(RatingGeometry::width(5, 13), 88);
    EXPECT_EQ(RatingGeometry::starSize(9), 11);
    const QList<QRectF> stars = RatingGeometry::starRects(5, 13, 20);
    ASSERT_EQ(stars.size(), 5);
    // One unit inside the third star is still its left half, so the value is two whole stars and a
    // half. The centre of the fifth star, below, already counts as its right half and gives the
    // full 5. A point that hits no star gives no value, which differs from a value of 0.
    EXPECT_EQ(RatingGeometry::starValueAt(stars, QPointF(stars[2].left() + 1, 5)), 2.5);
    EXPECT_EQ(RatingGeometry::starValueAt(stars, QPointF(stars[4].center().x(), 5)), 5.0);
    EXPECT_EQ(RatingGeometry::starValueAt(stars, QPointF(2, 5)), std::nullopt);

    EXPECT_EQ(TallyGeometry::buttonWidth(13), 12);
    const TallyGeometry::Zones zones = TallyGeometry::zones(7, 13, 20);
    using Zone = TallyGeometry::Zone;
    // Three neighbouring points pin the border between minus and number: 21 is still minus, 22
    // belongs to neither, 23 is already the number. A change in button width or divider moves
    // these points and must be followed here.
    EXPECT_EQ(TallyGeometry::zoneAt(zones, QPointF(21, 5)), Zone::Minus);
    EXPECT_EQ(TallyGeometry::zoneAt(zones, QPointF(22, 5)), std::nullopt);
    EXPECT_EQ(TallyGeometry::zoneAt(zones, QPointF(23, 5)), Zone::Number);
    EXPECT_EQ(zones.plus.right(), TallyGeometry::width(7, 13)) << "the plus zone ends the capsule";
    // Compares the largest count with the smallest, to show that the capsule grows with its number
    // instead of clipping it.
    EXPECT_GT(TallyGeometry::width(999'999'999, 13), TallyGeometry::width(0, 13));
}

TEST(InlineRatingsTalliesTest, ItemsSitOnTheDescenderAtTheirOwnSize)
{
    ItemEditor f(
        textWithItems(QStringLiteral("x\uFFFC"),
                      {InlineItemMarkers::ratingMarker(InlineRating{firstID, 0, false, 5, false})}),
        {InlineRating{firstID, 0, false, 5, false}}, {});
    const auto box = f.hit(1, AttachmentKind::Rating);
    ASSERT_TRUE(box);
    EXPECT_EQ(box->id, firstID);
    // Width and height come from the view's base font: the width from the star count and the font
    // size, the height from the line height.
    EXPECT_EQ(box->rect.width(), RatingGeometry::width(5, f.view().baseFontSize()));
    EXPECT_EQ(box->rect.height(), TextFormats::lineHeight(f.view().baseFont()));

    // A new maximum is a new width, without a format rewrite or a text change.
    const qint64 stamp = f.view().contentChangeStamp();
    f.ratings().setMaximum(firstID, 3);
    // Looks the item up again, because box still holds the rectangle measured for five stars.
    EXPECT_EQ(f.hit(1, AttachmentKind::Rating)->rect.width(),
              RatingGeometry::width(3, f.view().baseFontSize()));
    EXPECT_EQ(f.view().contentChangeStamp(), stamp);
}

TEST(InlineRatingsTalliesTest, RatingsChangeAsOneUndoStepEachAndReportOncePerTurn)
{
    ItemEditor f(AttributedText(QStringLiteral("Mood")), {}, {});
    f.editor.caret(4);
    // The caret follows a letter, so two characters go in, a space and the item. The text grows
    // from 4 to 6 characters and the caret ends behind the item at 6.
    const std::optional<QUuid> id = f.ratings().insertRating();
    ASSERT_TRUE(id);
    EXPECT_EQ(f.editor.text(), QStringLiteral("Mood \uFFFC")) << "a space after a letter";
    EXPECT_EQ(f.view().selectedRange(), (TextRange{6, 0}));
    EXPECT_EQ(noteHistory(f.view()).undoActionName(), QStringLiteral("Add Rating"));

    // No scheduler call comes between the insertion and these two changes, so all three fall into
    // one turn and the single report below already shows their combined result.
    f.ratings().setValue(*id, 3.5);
    f.ratings().setGold(*id, true);
    f.editor.scheduler.runDue();
    ASSERT_EQ(f.ratingReports.size(), 1) << "one report a turn, with the last list";
    // The record keeps whole stars and the half apart: 3.5 is stored as 3 with hasHalfStar set.
    // QList::value gives a default record when the list is empty, so an empty report fails the
    // comparison here instead of breaking the index rule.
    EXPECT_EQ(f.ratingReports.last().value(0).value, 3);
    EXPECT_TRUE(f.ratingReports.last().value(0).hasHalfStar);
    EXPECT_TRUE(f.ratingReports.last().value(0).isGold);

    // A click on the value shown clears it.
    f.ratings().clickStar(*id, 3.5);
    EXPECT_EQ(f.ratings().find(*id)->displayedValue(), 0);

    // Deleting the character by typing takes the record in the same step.
    endUndoStep();
    f.editor.caret(6);
    f.editor.key(Qt::Key_Backspace);
    EXPECT_TRUE(f.ratings().items().isEmpty());
    // The undo has to bring back the record together with the character, under the same id and
    // with its other settings. Gold is checked because a record rebuilt from the id alone would
    // lose it.
    f.view().undo();
    ASSERT_EQ(f.ratings().items().size(), 1);
    EXPECT_EQ(f.ratings().items().first().id, *id);
    EXPECT_TRUE(f.ratings().items().first().isGold);

    // Goes back through every step that is left. The space added with the rating must go too, or
    // the text would end as "Mood" with a trailing blank.
    while (noteHistory(f.view()).canUndo())
        f.view().undo();
    EXPECT_EQ(f.editor.text(), QStringLiteral("Mood"));
    EXPECT_TRUE(f.ratings().items().isEmpty());
}

TEST(InlineRatingsTalliesTest, ClickingAStarSetsItsHalfAndTheMenuActsOnTheRating)
{
    ItemEditor f(
        textWithItems(QStringLiteral("\uFFFC"),
                      {InlineItemMarkers::ratingMarker(InlineRating{firstID, 0, false, 5, false})}),
        {InlineRating{firstID, 0, false, 5, false}}, {});
    const auto box = f.hit(0, AttachmentKind::Rating);
    ASSERT_TRUE(box);
    // Index 2 is the third star. Its rectangle is relative to the item, so the item's corner is
    // added below, and two units from its left edge lies in the half that stands for 2.5.
    const QRectF third =
        RatingGeometry::starRects(5, f.view().baseFontSize(), box->rect.height()).at(2);
    const QPointF leftHalf = box->rect.topLeft() + QPointF(third.left() + 2, third.center().y());
    QTest::mouseClick(f.view().viewport(), Qt::LeftButton, {}, leftHalf.toPoint());
    EXPECT_EQ(f.ratings().find(firstID)->displayedValue(), 2.5);
    // The same point again: its value is already shown, so the second click clears the rating to
    // 0. The menu below relies on this, since it finds Clear Rating disabled.
    QTest::mouseClick(f.view().viewport(), Qt::LeftButton, {}, leftHalf.toPoint());
    EXPECT_EQ(f.ratings().find(firstID)->displayedValue(), 0);

    // The test owns the menu it gets and frees it through the unique_ptr.
    std::unique_ptr<QMenu> menu(f.view().inlineItems().ratingMenuAt(leftHalf));
    ASSERT_TRUE(menu);
    EXPECT_EQ(menuTitles(*menu),
              (QStringList{"Stars · 5", "Gold Stars", "-", "Clear Rating", "-", "Delete Rating"}));
    EXPECT_FALSE(menuItem(*menu, "Clear Rating")->isEnabled());
    // The first entry, titled with the current maximum, opens a submenu, and its fifth entry sets
    // the maximum to 10. The index depends on the order of that submenu.
    menu->actions().first()->menu()->actions().at(4)->trigger();
    EXPECT_EQ(f.ratings().find(firstID)->maximum, 10);
    // Removes the record and its character together, which leaves the text without any characters.
    menuItem(*menu, "Delete Rating")->trigger();
    EXPECT_TRUE(f.ratings().items().isEmpty());
    EXPECT_EQ(f.editor.text(), QString());
    // The id no longer has a record. The result is still a menu, only without entries, so a caller
    // can test for emptiness rather than for null.
    std::unique_ptr<QMenu> empty(f.ratings().ratingMenu(firstID, nullptr));
    EXPECT_TRUE(empty->actions().isEmpty());
}

TEST(InlineRatingsTalliesTest, HoldingPlusStepsOnTheClockAndUndoesAsOne)
{
    ItemEditor f(textWithItems(QStringLiteral("Push-ups \uFFFC"),
                               {InlineItemMarkers::tallyMarker(InlineTally{firstID, 3})}),
                 {}, {InlineTally{firstID, 3}});
    ASSERT_EQ(f.tallies().count(firstID), 3) << "adopted from its marker";
    // Loading may have queued reports. They are delivered and thrown away here, so that the counts
    // below cover the hold alone.
    f.editor.scheduler.runDue();
    f.tallyReports.clear();
    QWidget *viewport = f.view().viewport();
    // The item is character 9, after the eight characters of the word and a space.
    const QPoint plus = f.tallyZonePoint(9, TallyGeometry::Zone::Plus);

    QTest::mousePress(viewport, Qt::LeftButton, {}, plus);
    EXPECT_EQ(f.tallies().count(firstID), 4) << "a step at once";
    EXPECT_EQ(f.tallies().pressedZone(), TallyGeometry::Zone::Plus);
    // The times checked from here are measured from the press. The count goes 3 to 4 at once, to 5
    // at 0.4 s and to 6 at 0.48 s; a further 0.16 s holds two more repeats, at 0.56 s and 0.64 s,
    // which makes 8. Each threshold is tested just before and exactly at its time, so the advances
    // must keep their order and size.
    f.editor.scheduler.advanceSeconds(0.39);
    EXPECT_EQ(f.tallies().count(firstID), 4);
    f.editor.scheduler.advanceSeconds(0.01);
    EXPECT_EQ(f.tallies().count(firstID), 5) << "the first repeat at 0.4 s";
    f.editor.scheduler.advanceSeconds(0.079);
    EXPECT_EQ(f.tallies().count(firstID), 5);
    f.editor.scheduler.advanceSeconds(0.001);
    EXPECT_EQ(f.tallies().count(firstID), 6);
    f.editor.scheduler.advanceSeconds(0.16);
    EXPECT_EQ(f.tallies().count(firstID), 8);
    EXPECT_TRUE(f.tallyReports.isEmpty()) << "no report while held";
    QTest::mouseRelease(viewport, Qt::LeftButton, {}, plus);
    EXPECT_EQ(f.tallies().pressedTallyID(), std::nullopt);
    f.editor.scheduler.advanceSeconds(1);
    EXPECT_EQ(f.tallies().count(firstID), 8) << "nothing after the release";
    // The five steps of the hold come out as one report with the final count.
    ASSERT_EQ(f.tallyReports.size(), 1);
    EXPECT_EQ(f.tallyReports.first().first().count, 8);

    f.view().undo();
    EXPECT_EQ(f.tallies().count(firstID), 3) << "one undo for the whole hold";
    // The hold was the only step in the history, as loading the note adds none.
    EXPECT_FALSE(noteHistory(f.view()).canUndo());
}

TEST(InlineRatingsTalliesTest, AHoldEndsAtTheLimitsOnLeavingAndOnAKey)
{
    ItemEditor f(
        textWithItems(QStringLiteral("\uFFFC \uFFFC"),
                      {InlineItemMarkers::tallyMarker(InlineTally{firstID, 0}),
                       InlineItemMarkers::tallyMarker(InlineTally{secondID, 999'999'998})}),
        {}, {InlineTally{firstID, 0}, InlineTally{secondID, 999'999'998}});
    QWidget *viewport = f.view().viewport();
    const QPoint minus = f.tallyZonePoint(0, TallyGeometry::Zone::Minus);
    QTest::mousePress(viewport, Qt::LeftButton, {}, minus);
    f.editor.scheduler.advanceSeconds(1);
    EXPECT_EQ(f.tallies().count(firstID), 0);
    // Two states have to be told apart. While the button is down the hold object is still there
    // but inactive, so it can be asked; after a key has ended the hold, further down, the getter
    // itself gives null.
    EXPECT_FALSE(f.view().inlineItems().tallyStepHold()->isActive()) << "ended at the first repeat";
    QTest::mouseRelease(viewport, Qt::LeftButton, {}, minus);
    EXPECT_FALSE(noteHistory(f.view()).canUndo()) << "nothing changed, nothing to undo";

    const QPoint plus = f.tallyZonePoint(2, TallyGeometry::Zone::Plus);
    QTest::mousePress(viewport, Qt::LeftButton, {}, plus);
    // The press alone takes the count from 999,999,998 to the upper limit, so the repeats in the
    // next second have nothing to add. The one change that was made is still a step that can be
    // undone.
    EXPECT_EQ(f.tallies().count(secondID), 999'999'999);
    f.editor.scheduler.advanceSeconds(1);
    EXPECT_EQ(f.tallies().count(secondID), 999'999'999);
    QTest::mouseRelease(viewport, Qt::LeftButton, {}, plus);
    f.view().undo();
    EXPECT_EQ(f.tallies().count(secondID), 999'999'998);

    // Dragging out of the widened button stops the repeats with the button still down.
    const QPoint firstPlus = f.tallyZonePoint(0, TallyGeometry::Zone::Plus);
    QTest::mousePress(viewport, Qt::LeftButton, {}, firstPlus);
    // A move names no button as its cause but lists the left one as held, which is how Qt
    // describes a drag. The point lies 40 below the press, outside the button, before the first
    // repeat is due, so only the step from the press counts and the tally stays at 1.
    QMouseEvent away(QEvent::MouseMove, QPointF(firstPlus + QPoint(0, 40)),
                     viewport->mapToGlobal(QPointF(firstPlus + QPoint(0, 40))), Qt::NoButton,
                     Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(viewport, &away);
    f.editor.scheduler.advanceSeconds(1);
    EXPECT_EQ(f.tallies().count(firstID), 1);
    QTest::mouseRelease(viewport, Qt::LeftButton, {}, firstPlus);

    // Escape ends a hold and goes no further; another key ends it and is typed.
    QTest::mousePress(viewport, Qt::LeftButton, {}, minus);
    const QString before = f.editor.text();
    // No release is sent after this press or the next one, so the hold has to end without it.
    f.editor.key(Qt::Key_Escape);
    EXPECT_FALSE(f.view().inlineItems().tallyStepHold());
    EXPECT_EQ(f.editor.text(), before);
    QTest::mousePress(viewport, Qt::LeftButton, {}, minus);
    f.editor.caret(1);
    f.editor.type(QStringLiteral("k"));
    EXPECT_FALSE(f.view().inlineItems().tallyStepHold());
    // The letter lands at index 1, directly behind the first item, which shows that the key was
    // passed on to the text after it ended the hold.
    EXPECT_EQ(f.editor.text(), QStringLiteral("\uFFFCk \uFFFC"));
}

TEST(InlineRatingsTalliesTest, TheCountEditorTakesDigitsOnly)
{
    const struct
    {
        const char16_t *text;
        // The digits in their ASCII form, or nullopt when the input as a whole is refused; bad
        // characters are not picked out. Blanks at the ends are dropped but one between digits is
        // not, and full-width or Arabic-Indic digits are converted. A fraction sign has a numeric
        // value but is not a decimal digit. Ten digits are refused, which fits the limit of
        // 999,999,999.
        std::optional<QString> digits;
    } cases[] = {
        {u"12", QStringLiteral("12")},
        {u" 7 ", QStringLiteral("7")},
        {u"\uFF11\uFF12", QStringLiteral("12")},
        {u"\u0663", QStringLiteral("3")},
        {u"", QString()},
        {u"12a", std::nullopt},
        {u"-1", std::nullopt},
        {u"1 2", std::nullopt},
        {u"\u00BD", std::nullopt},
        {u"1234567890", std::nullopt},
    };
    for (const auto &c : cases)
        EXPECT_EQ(TallyCountEditor::sanitizedDigits(QString::fromUtf16(c.text)), c.digits)
            << QString::fromUtf16(c.text).toStdString();

    ItemEditor f(textWithItems(QStringLiteral("\uFFFC"),
                               {InlineItemMarkers::tallyMarker(InlineTally{firstID, 5})}),
                 {}, {InlineTally{firstID, 5}});
    // A click on the number, unlike one on the buttons, opens the count editor, which is then
    // found through active().
    QTest::mouseClick(f.view().viewport(), Qt::LeftButton, {},
                      f.tallyZonePoint(0, TallyGeometry::Zone::Number));
    TallyCountEditor *editor = TallyCountEditor::active();
    ASSERT_TRUE(editor);
    EXPECT_EQ(f.tallies().editingTallyID(), firstID);
    EXPECT_EQ(editor->text(), QStringLiteral("5"));
    // The first key replaces the 5 instead of following it, so the field opens with its text
    // selected. The letter is refused because "12a" would not pass the digit check, and the field
    // keeps "12".
    QTest::keyClicks(editor, QStringLiteral("12a"));
    EXPECT_EQ(editor->text(), QStringLiteral("12"));
    // Escape drops what was typed: the count stays 5 even though the field shows 12.
    QTest::keyClick(editor, Qt::Key_Escape);
    EXPECT_EQ(f.tallies().count(firstID), 5);
    EXPECT_EQ(f.tallies().editingTallyID(), std::nullopt);

    editor = TallyCountEditor::begin(f.view(), firstID, QRectF(0, 0, 30, 20));
    ASSERT_TRUE(editor);
    editor->selectAll();
    // Delivers both full-width digits in a single key event, as text that belongs to no particular
    // key, and expects them in ASCII form in the field.
    QTest::sendKeyEvent(QTest::Click, editor, Qt::Key_unknown, QStringLiteral("\uFF11\uFF12"), {});
    EXPECT_EQ(editor->text(), QStringLiteral("12"));
    // Return writes the field to the tally as an edit of its own in the undo history.
    QTest::keyClick(editor, Qt::Key_Return);
    EXPECT_EQ(f.tallies().count(firstID), 12);
    EXPECT_EQ(noteHistory(f.view()).undoActionName(), QStringLiteral("Edit Tally"));

    // An emptied field changes nothing.
    editor = TallyCountEditor::begin(f.view(), firstID, QRectF(0, 0, 30, 20));
    editor->clear();
    QTest::keyClick(editor, Qt::Key_Return);
    EXPECT_EQ(f.tallies().count(firstID), 12);
    // No tally in this note has the second id, so there is nothing to edit and no editor is made.
    EXPECT_EQ(TallyCountEditor::begin(f.view(), secondID, QRectF()), nullptr);
}

TEST(InlineRatingsTalliesTest, MarkersRoundTripWithTheListsWinningAndCopiesGettingFreshIDs)
{
    // The stored marker is stale (count 1), the note's list says 4; a second character for the
    // same tally and a rating only its marker knows come along.
    ItemEditor f(
        textWithItems(QStringLiteral("a\uFFFCb\uFFFCc\uFFFC"),
                      {InlineItemMarkers::tallyMarker(InlineTally{firstID, 1}),
                       InlineItemMarkers::tallyMarker(InlineTally{firstID, 1}),
                       InlineItemMarkers::ratingMarker(InlineRating{secondID, 2, false, 7, true})}),
        {}, {InlineTally{firstID, 4}});
    f.editor.scheduler.runDue();
    const QList<InlineTally> &tallies = f.tallies().items();
    ASSERT_EQ(tallies.size(), 2);
    // The list's count of 4 wins over the marker's 1. The second character cannot share the id,
    // because each item needs its own record, so it gets a new id and starts from the winning
    // values, not from its stale marker.
    EXPECT_EQ(tallies[0], (InlineTally{firstID, 4}));
    EXPECT_NE(tallies[1].id, firstID);
    EXPECT_EQ(tallies[1].count, 4) << "the copy keeps the values";
    ASSERT_EQ(f.ratings().items().size(), 1);
    // The note's rating list was given empty, so this record can only have come from its marker,
    // and it keeps the marker's id because nothing else uses it.
    EXPECT_EQ(f.ratings().items().first(), (InlineRating{secondID, 2, false, 7, true}));
    // Both lists now differ from what the note handed in, so each kind is reported, once.
    EXPECT_EQ(f.tallyReports.size(), 1);
    EXPECT_EQ(f.ratingReports.size(), 1);
    EXPECT_FALSE(noteHistory(f.view()).canUndo()) << "loading is no edit";

    // Leaving the editor, every item carries its record as it is now.
    f.tallies().step(firstID, 1);
    // The markers are written anew from the records: the first one was loaded with 1, the record
    // went to 4 and then 5, and 5 is what leaves. The second marker carries the id it was given on
    // loading.
    const AttributedText out = f.view().inlineItems().contentWithInlineMarkers();
    ASSERT_EQ(out.attachments().size(), 3);
    EXPECT_EQ(InlineItemMarkers::tally(out.attachments()[0].attachment), (InlineTally{firstID, 5}));
    EXPECT_EQ(InlineItemMarkers::tally(out.attachments()[1].attachment)->id, tallies[1].id);
    EXPECT_EQ(InlineItemMarkers::rating(out.attachments()[2].attachment)->maximum, 7);

    // Pasting the text back into the same note makes independent copies.
    endUndoStep();
    f.editor.caret(f.view().textLength());
    // The first two characters are the letter and the tally with count 5. Its id is already in use
    // in this note, so the pasted tally gets a third id while its count is kept.
    ASSERT_TRUE(f.view().pasteChain().insertPastedText(out.mid(0, 2), QMimeData()));
    ASSERT_EQ(f.tallies().items().size(), 3);
    EXPECT_EQ(f.tallies().items()[2].count, 5);
    // A set drops equal values, so a size of 3 proves that no two tallies share an id.
    EXPECT_EQ(QSet<QUuid>(
                  {f.tallies().items()[0].id, f.tallies().items()[1].id, f.tallies().items()[2].id})
                  .size(),
              3);
    f.view().undo();
    EXPECT_EQ(f.tallies().items().size(), 2) << "the paste and its record in one step";
}

TEST(InlineRatingsTalliesTest, TheTextMenuAddsAndRemovesTalliesAfterTheSelection)
{
    ItemEditor f(AttributedText(QStringLiteral("Push-ups")), {}, {});
    // The whole word is selected and the request below points at a character inside it, so the
    // menu that opens is the one for a selection.
    f.view().setSelectedRange(TextRange{0, 8});
    const QPoint onText = characterPoint(f.view(), 2);
    QContextMenuEvent request(QContextMenuEvent::Mouse, onText,
                              f.view().viewport()->mapToGlobal(onText));
    QApplication::sendEvent(f.view().viewport(), &request);
    // The menu is found as a child of the view after sendEvent has returned, so the handler must
    // open it without waiting for it to close.
    QMenu *menu = f.view().findChild<QMenu *>();
    ASSERT_TRUE(menu);
    // In the selection's menu, after its first item.
    EXPECT_EQ(menuTitles(*menu).mid(0, 6), (QStringList{"Open in New Note", "-", "Add Tally",
                                                        "Add Rating", "Add Footnote", "-"}));
    menuItem(*menu, "Add Tally")->trigger();
    menu->close();
    EXPECT_EQ(f.editor.text(), QStringLiteral("Push-ups \uFFFC"));
    ASSERT_EQ(f.tallies().items().size(), 1);
    // The word takes up indexes 0 to 7 and the added space is 8, so the tally is character 9.
    EXPECT_TRUE(f.editor.has(9, TextAttribute::TallyId));

    // An empty selection directly before the tally is enough to count as being at it: the menu
    // offers removal in place of adding, while the other two kinds can still be added.
    f.view().setSelectedRange(TextRange{9, 0});
    QMenu near;
    f.view().inlineItems().insertInlineItemMenuItems(near);
    EXPECT_EQ(menuTitles(near), (QStringList{"Remove Tally", "Add Rating", "Add Footnote"}));
    menuItem(near, "Remove Tally")->trigger();
    // Only the item's character is removed. The space that was added with it stays, and the
    // expected text at the end of the test still has it.
    EXPECT_EQ(f.editor.text(), QStringLiteral("Push-ups "));
    EXPECT_TRUE(f.tallies().items().isEmpty());

    // With text selected the tally follows it and the text stays.
    f.view().setSelectedRange(TextRange{0, 4});
    QMenu selected;
    f.view().inlineItems().insertInlineItemMenuItems(selected);
    menuItem(selected, "Add Tally")->trigger();
    // The space and the tally go in behind the selected "Push" instead of replacing it, and no
    // blank is added between the tally and the text that follows.
    EXPECT_EQ(f.editor.text(), QStringLiteral("Push \uFFFC-ups "));
}
