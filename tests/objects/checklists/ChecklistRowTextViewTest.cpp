/*
 * Checks the row text view as a panel uses it: styling from the record, the length limit, the keys
 * that lead from row to row, accessibility and loss of focus. Tests send key events to a row, then
 * read back the view, the record and the fake panel's call log. A key goes from the view to the
 * panel, which changes the record and syncs the rows, and editing then moves on by item id. Row
 * indexes can therefore mean another view after an insertion or deletion.
 */
#include "ChecklistPanelFixture.h"
#include "model/values/text/TextCharacters.h"

#include <QtGui/QAccessible>
#include <QtGui/QClipboard>
#include <QtGui/QKeyEvent>
#include <QtGui/QTextBlock>
#include <QtGui/QTextCursor>
#include <QtTest/QSignalSpy>
#include <QtTest/QTest>
#include <gtest/gtest.h>

namespace {

QTextCharFormat formatAt(const ChecklistPanelTextView &view, int position)
{
    QTextCursor cursor(view.document());
    // One past the character, as in foregroundAt, but the whole format is returned so that custom
    // properties can be read as well.
    cursor.setPosition(position + 1);
    return cursor.charFormat();
}

// Types text the way an input method delivers it, one key event per character, emoji too.
void type(QWidget &widget, const QString &text)
{
    for (const QStringView grapheme : TextCharacters::graphemes(text)) {
        // The key code is 0, so the view has to go by the event's text. QTest::keyClicks would
        // send the two halves of an emoji as separate keys, which is why it is not used for this.
        QKeyEvent press(QEvent::KeyPress, 0, Qt::NoModifier, grapheme.toString());
        QCoreApplication::sendEvent(&widget, &press);
    }
}

// Font, palette and the last argument match those in syncRows, so a call with the same text and
// state counts as no change at all.
void restyle(ChecklistRowTextView &row, const QString &text, bool checked = false,
             const std::optional<QList<QColor>> &rainbow = std::nullopt)
{
    row.applyStyle(text, checked, Fonts::system(15), FakeChecklistPanel::palette(), rainbow, 1);
}

} // namespace

TEST(ChecklistRowTextViewTest, ARainbowColoursGraphemesAndGivesTheCaretTheMiddleColour)
{
    PanelInNote fixture;
    fixture.panel->setItems({u"a b"_qs});
    ChecklistRowTextView &row = fixture.panel->row(0);
    const QList<QColor> rainbow{Qt::red, Qt::green, Qt::blue};
    restyle(row, u"a b"_qs, false, rainbow);

    // Colours are dealt out to the characters that are not white space: a takes red, b takes
    // green. The space shows the colour that b will use without using it up.
    EXPECT_EQ(foregroundAt(row, 0), QColor(Qt::red));
    EXPECT_EQ(foregroundAt(row, 1), QColor(Qt::green)) << "white space takes a colour";
    EXPECT_EQ(foregroundAt(row, 2), QColor(Qt::green)) << "but uses none";
    // The middle of three colours is the second, green.
    EXPECT_EQ(row.caretColor(), QColor(Qt::green));

    // Typed text takes its colours too, an emoji one for all its code units.
    row.beginEditing();
    type(row, u"😀c"_qs);
    EXPECT_EQ(row.currentText(), u"a b😀c"_qs);
    // The emoji is the third coloured character, so both of its code units, 3 and 4, are blue. c
    // is the fourth and wraps round to red, at position 5 because the emoji fills two positions.
    EXPECT_EQ(foregroundAt(row, 3), QColor(Qt::blue));
    EXPECT_EQ(foregroundAt(row, 4), QColor(Qt::blue));
    EXPECT_EQ(foregroundAt(row, 5), QColor(Qt::red));
}

TEST(ChecklistRowTextViewTest, TheFiveHundredAndFirstGraphemeIsRefusedWithABeep)
{
    PanelInNote fixture;
    // 499 emoji of two code units each and one x make 999 code units but 500 graphemes, so the
    // text is accepted only if the limit counts graphemes.
    const QString full = QString(u"😀"_qs).repeated(499) + u"x"_qs;
    fixture.panel->setItems({full});
    ChecklistRowTextView &row = fixture.panel->row(0);
    row.beginEditing();

    QTest::keyClicks(&row, u"y"_qs);
    EXPECT_EQ(row.currentText(), full);
    EXPECT_EQ(fixture.panel->beeps, 1);

    QApplication::clipboard()->setText(u"yy"_qs);
    QTextCursor cursor = row.textCursor();
    // Selects the final x, from 998 to 999. Pasting two characters over it would give 499 + 2 =
    // 501, so nothing may change, while typing one gives 499 + 1 = 500.
    cursor.setPosition(int(full.size()) - 1);
    cursor.setPosition(int(full.size()), QTextCursor::KeepAnchor);
    row.setTextCursor(cursor);
    row.paste();
    EXPECT_EQ(row.currentText(), full) << "a paste too long is refused whole, not cut";
    EXPECT_EQ(fixture.panel->beeps, 2);

    QTest::keyClicks(&row, u"z"_qs);
    EXPECT_EQ(row.currentText(), full.chopped(1) + u"z"_qs) << "a replacement to 500 is fine";
    EXPECT_EQ(fixture.panel->beeps, 2);
    // The accepted edit is also passed on to the panel as a draft holding the whole text, not just
    // the typed letter.
    EXPECT_EQ(fixture.panel->calls.last(), u"draft:"_qs + row.currentText());
}

TEST(ChecklistRowTextViewTest, ACheckedRowIsStruckThickInTheStrikethroughColour)
{
    PanelInNote fixture;
    fixture.panel->setItems({u"milk"_qs});
    ChecklistRowTextView &row = fixture.panel->row(0);
    const ChecklistPanelPalette palette = FakeChecklistPanel::palette();

    restyle(row, u"milk"_qs, true);
    QTextCharFormat format = formatAt(row, 2);
    EXPECT_EQ(format.foreground().color(), palette.completedText.toQColor());
    // The line's colour sits in a custom format property that the view paints from, so the format
    // itself is what can be checked.
    EXPECT_EQ(format.colorProperty(ChecklistPanelTextView::thickStrikethroughColorProperty),
              palette.strikethrough.toQColor());
    // Exercises the painting code without comparing pixels.
    row.grab(); // paints the line from the laid-out text

    restyle(row, u"milk"_qs, false);
    format = formatAt(row, 2);
    EXPECT_EQ(format.foreground().color(), palette.bodyText.toQColor());
    // Unchecking has to remove the property altogether; a leftover one would still be there for
    // the painting to find.
    EXPECT_FALSE(format.hasProperty(ChecklistPanelTextView::thickStrikethroughColorProperty));
}

TEST(ChecklistRowTextViewTest, AnUnchangedIdleRowIsLeftAloneWhileAnEditingRowKeepsItsText)
{
    PanelInNote fixture;
    fixture.panel->setItems({u"one"_qs});
    ChecklistRowTextView &row = fixture.panel->row(0);
    EXPECT_TRUE(row.testAttribute(Qt::WA_TransparentForMouseEvents)) << "idle rows let clicks by";

    // contentsChanged also fires when just the formatting is rewritten, so a count of 0 shows that
    // neither text nor colours were touched. setItems has already applied this very style.
    QSignalSpy changes(row.document(), &QTextDocument::contentsChanged);
    restyle(row, u"one"_qs);
    EXPECT_EQ(changes.count(), 0);

    row.beginEditing();
    EXPECT_FALSE(row.testAttribute(Qt::WA_TransparentForMouseEvents));
    QTest::keyClicks(&row, u" more"_qs);
    // A restyle can arrive in mid-edit with the record's older text. The new checked state must
    // not bring that text with it, and the caret stays at 8, the length of the typed text.
    restyle(row, u"one"_qs, true);
    EXPECT_EQ(row.currentText(), u"one more"_qs);
    EXPECT_EQ(row.textCursor().position(), 8);

    // This ends editing without the commit that Escape or Return would make, so the next restyle
    // is free to put back the record's text.
    row.stopEditing();
    restyle(row, u"one"_qs);
    EXPECT_EQ(row.currentText(), u"one"_qs) << "after editing the record's text comes back";
    EXPECT_EQ(row.document()->documentMargin(), 0) << "the text starts at the view's corner";
}

TEST(ChecklistRowTextViewTest, ReturnContinuesInAnEmptySiblingOrAddsARow)
{
    PanelInNote fixture;
    FakeChecklistPanel &panel = *fixture.panel;
    panel.setItems({u"a"_qs, QString()});
    const QUuid second = panel.record_.items.at(1).id;

    // Both rows have indent 0 and the second is empty, so emptySiblingAfter finds it and no item
    // is inserted.
    panel.row(0).beginEditing();
    QTest::keyClick(&panel.row(0), Qt::Key_Return);
    EXPECT_EQ(panel.record_.items.size(), 2) << "the empty row below is used";
    EXPECT_FALSE(panel.row(0).isCurrentlyEditing());
    EXPECT_TRUE(panel.itemTextView(second)->isCurrentlyEditing());

    // This row is the last, so there is no sibling to continue in and insertItemAfter runs
    // instead.
    QTest::keyClick(panel.itemTextView(second), Qt::Key_Return);
    // Asserted, not just expected, since row(2) below would otherwise reach past the end of the
    // list.
    ASSERT_EQ(panel.record_.items.size(), 3) << "Return in an empty row adds one";
    EXPECT_TRUE(panel.row(2).isCurrentlyEditing());

    QTest::keyClicks(&panel.row(2), u"typed"_qs);
    QTest::keyClick(&panel.row(2), Qt::Key_Escape);
    EXPECT_FALSE(panel.row(2).isCurrentlyEditing());
    EXPECT_EQ(panel.record_.items.at(2).text, u"typed"_qs) << "Escape keeps the text";
}

TEST(ChecklistRowTextViewTest, ReturnAtTheItemLimitOnlyEndsEditing)
{
    PanelInNote fixture;
    FakeChecklistPanel &panel = *fixture.panel;
    QStringList texts;
    // Fills the list to the 200 items at which insertItemAfter refuses. The last row is the one to
    // use, as it has no row below to continue in.
    for (int i = 0; i < 200; ++i)
        texts << QString::number(i);
    panel.setItems(texts);
    panel.row(199).beginEditing();
    QTest::keyClick(&panel.row(199), Qt::Key_Return);
    EXPECT_EQ(panel.record_.items.size(), 200);
    // With no new id to move to, the view must still leave editing instead of ignoring the key.
    EXPECT_FALSE(panel.row(199).isCurrentlyEditing());
}

TEST(ChecklistRowTextViewTest, TabMakesASubtaskAndShiftTabPromotesItKeepingTheCaret)
{
    PanelInNote fixture;
    FakeChecklistPanel &panel = *fixture.panel;
    panel.setItems({u"parent"_qs});
    panel.row(0).beginEditing();
    // Tab asks the panel for a subtask, which goes in directly below the parent with indent 1, and
    // editing moves to it.
    QTest::keyClick(&panel.row(0), Qt::Key_Tab);
    ASSERT_EQ(panel.record_.items.size(), 2);
    EXPECT_EQ(panel.record_.items.at(1).indent, 1);
    // Holding this reference through the next steps works because the item is never dropped: a
    // refused subtask and an outdent both leave the views in place.
    ChecklistRowTextView &subtask = panel.row(1);
    EXPECT_TRUE(subtask.isCurrentlyEditing());

    QTest::keyClick(&subtask, Qt::Key_Tab);
    EXPECT_EQ(panel.record_.items.size(), 2) << "a subtask gets no subtask";
    EXPECT_TRUE(subtask.isCurrentlyEditing());

    QTest::keyClicks(&subtask, u"kid"_qs);
    // Position 1 of 3 is neither the start nor the end, so a caret that was reset either way would
    // be noticed.
    subtask.setCaretPosition(1);
    QTest::keyClick(&subtask, Qt::Key_Backtab, Qt::ShiftModifier);
    EXPECT_EQ(panel.record_.items.at(1).indent, 0);
    // The fake does not store drafts, so finding the text here shows that it was committed on the
    // way.
    EXPECT_EQ(panel.record_.items.at(1).text, u"kid"_qs);
    EXPECT_TRUE(subtask.isCurrentlyEditing());
    EXPECT_EQ(subtask.textCursor().position(), 1);
}

TEST(ChecklistRowTextViewTest, ArrowsLeaveTheRowOnlyFromItsEdgeLines)
{
    PanelInNote fixture;
    FakeChecklistPanel &panel = *fixture.panel;
    panel.setItems({u"first"_qs, u"second"_qs});
    panel.row(0).beginEditing();
    // adjacentItemID gives nothing above index 0, so the row has nowhere to go and must not stop
    // editing.
    QTest::keyClick(&panel.row(0), Qt::Key_Up);
    EXPECT_TRUE(panel.row(0).isCurrentlyEditing()) << "nothing above the first row";

    // Each text fits on one line, which is both the first and the last, so a single arrow key
    // leaves the row.
    QTest::keyClick(&panel.row(0), Qt::Key_Down);
    EXPECT_FALSE(panel.row(0).isCurrentlyEditing());
    EXPECT_TRUE(panel.row(1).isCurrentlyEditing());
    EXPECT_EQ(panel.row(1).textCursor().position(), 0);

    QTest::keyClick(&panel.row(1), Qt::Key_Up);
    EXPECT_TRUE(panel.row(0).isCurrentlyEditing());
    // 5 is the length of "first"; going down lands at 0 instead.
    EXPECT_EQ(panel.row(0).textCursor().position(), 5) << "up lands at the end";
}

TEST(ChecklistRowTextViewTest, BackspaceInAnEmptyRowDeletesItUnlessItIsTheOnlyOne)
{
    PanelInNote fixture;
    FakeChecklistPanel &panel = *fixture.panel;
    panel.setItems({QString()});
    panel.row(0).beginEditing();
    // The missing log entry shows that the view itself holds back for a sole row, without asking
    // the panel to refuse.
    QTest::keyClick(&panel.row(0), Qt::Key_Backspace);
    EXPECT_EQ(panel.record_.items.size(), 1);
    EXPECT_FALSE(panel.calls.contains(u"delete"_qs));

    // A fresh list makes fresh views, so row(0) is looked up again from here on.
    panel.setItems({QString(), u"next"_qs});
    panel.row(0).beginEditing();
    panel.declinesDeletion = true;
    QTest::keyClick(&panel.row(0), Qt::Key_Backspace);
    EXPECT_EQ(panel.record_.items.size(), 2);
    EXPECT_TRUE(panel.row(0).isCurrentlyEditing()) << "a declined deletion keeps editing";

    panel.declinesDeletion = false;
    // The deleted row's view waits for the event loop, while row(0) already means the item that
    // moved up. Its caret goes to 0, not to the end of "next".
    QTest::keyClick(&panel.row(0), Qt::Key_Backspace);
    ASSERT_EQ(panel.record_.items.size(), 1);
    EXPECT_TRUE(panel.row(0).isCurrentlyEditing());
    EXPECT_EQ(panel.row(0).textCursor().position(), 0) << "the next row starts at its start";
}

TEST(ChecklistRowTextViewTest, AccessibilityNamesTheRowAndSumsUpItsSubtasks)
{
    PanelInNote fixture;
    FakeChecklistPanel &panel = *fixture.panel;
    // One parent and three rows that become its subtasks below. The padding shows that names are
    // trimmed, and the lone space counts as empty.
    panel.setItems({u"  plan  "_qs, u"a"_qs, u"b"_qs, u" "_qs});
    for (qsizetype i = 1; i < 4; ++i)
        panel.record_.items[i].indent = 1;
    panel.record_.items[1].isChecked = true;
    // The record was changed behind the views' backs, so they need a sync to take on the checked
    // state.
    panel.syncRows();

    EXPECT_EQ(panel.row(0).accessibleName(), u"plan"_qs);
    // One of the three subtasks is checked, hence 1 of 3. The parent's own state is reported
    // separately as unchecked.
    EXPECT_EQ(panel.row(0).accessibilityValue(),
              u"Unchecked, 1 of 3 subtasks complete, Subtasks expanded"_qs);
    EXPECT_EQ(panel.row(0).accessibilityActionNames(),
              (QStringList{u"Toggle Checklist Item"_qs, u"Edit Text"_qs, u"Add Subtask"_qs,
                           u"Collapse Subtasks"_qs, u"Item Options"_qs}));
    EXPECT_EQ(panel.row(3).accessibleName(), u"Subtask: Empty checklist item"_qs);
    EXPECT_EQ(panel.row(1).accessibilityValue(), u"1"_qs);
    EXPECT_TRUE(panel.row(1).accessibilityActionNames().contains(u"Promote to Item"_qs));

    QAccessibleInterface *access = QAccessible::queryAccessibleInterface(&panel.row(1));
    ASSERT_TRUE(access);
    EXPECT_EQ(access->role(), QAccessible::CheckBox);
    EXPECT_TRUE(access->state().checked);
    EXPECT_TRUE(panel.row(0).performAccessibilityAction(u"Add Subtask"_qs));
    // The new subtask goes in right below the parent and pushes the others down, so row(2) is now
    // the item "a", which was row(1).
    EXPECT_EQ(panel.record_.items.size(), 5);

    EXPECT_TRUE(panel.row(2).performPress());
    panel.row(2).beginEditing();
    EXPECT_FALSE(panel.row(2).performPress()) << "no toggling while editing";
    // While editing, the row presents itself as a text field, so the item's name and its actions
    // give way.
    EXPECT_EQ(panel.row(2).accessibleName(), u"Checklist item text"_qs);
    EXPECT_TRUE(panel.row(2).accessibilityActionNames().isEmpty());
}

TEST(ChecklistRowTextViewTest, AGonePanelLeavesAnInertRow)
{
    auto note = std::make_unique<QWidget>();
    auto *panel = new FakeChecklistPanel(note.get());
    panel->setItems({u"left"_qs});
    // The row is a child of the note, not of the panel, so it outlives the panel. A row made by
    // syncRows would be destroyed along with it.
    auto *row = new ChecklistRowTextView(*panel, panel->record_.items.at(0).id, note.get());
    row->beginEditing();
    delete panel;

    QTest::keyClick(row, Qt::Key_Tab);
    EXPECT_TRUE(row->isCurrentlyEditing()) << "Tab is swallowed";
    // There is no host left to toggle anything, so the press has to report failure rather than
    // reach for the panel.
    EXPECT_FALSE(row->performPress());
    QTest::keyClick(row, Qt::Key_Return);
    EXPECT_FALSE(row->isCurrentlyEditing()) << "Return only stops editing";
}

TEST(ChecklistRowTextViewTest, LosingTheFocusCommitsOnceOnTheNextTurn)
{
    PanelInNote fixture;
    FakeChecklistPanel &panel = *fixture.panel;
    panel.setItems({u"a"_qs});
    ChecklistRowTextView &row = panel.row(0);
    row.beginEditing();
    // Without the focus at this point, moving it to the note would not be a loss and the rest
    // would prove nothing.
    ASSERT_TRUE(row.hasFocus());
    QTest::keyClicks(&row, u"b"_qs);

    fixture.note->setFocus();
    // The commit waits for the event loop, so the row is still editing right after the focus has
    // moved; processEvents lets it happen.
    EXPECT_TRUE(row.isCurrentlyEditing());
    QCoreApplication::processEvents();
    EXPECT_FALSE(row.isCurrentlyEditing());
    // The filter leaves out the begin and draft entries. One entry means that ending the edit does
    // not commit a second time.
    EXPECT_EQ(panel.calls.filter(u"commit:"_qs), QStringList{u"commit:ab"_qs});
}
