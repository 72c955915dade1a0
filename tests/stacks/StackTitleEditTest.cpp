/*
 * Drives the in-place title editor from opening to closing with key, input method and mouse
 * events. startEditing seeds three notes, registers two of them as a stack and opens the editor
 * over the back note's title; the tests then type into the panel's QLineEdit and read the outcome
 * from the store. The open edit lives in stack.chrome.titleEditorPanel, which is null once an edit
 * has ended, so panel and field are looked up again after every opening. The member's own title
 * field stays in place underneath, hidden by a graphics effect for as long as the edit lasts.
 */
#include "StacksFixture.h"
#include "editor/title/MirvoTitleField.h"
#include "model/appearance/ColorMath.h"
#include "platform/desktop/ScreenSpace.h"
#include "stacks/NoteStack.h"
#include "stacks/StackController.h"
#include "stacks/chrome/NoteStackChromeState.h"
#include "stacks/chrome/StackTitleEditing.h"
#include "store/NoteStore.h"
#include "widgets/stackbar/StackBarPanel.h"
#include "widgets/stacktitle/StackTitleEditorPanel.h"
#include "windows/window/NoteWindow.h"

#include <QtGui/QInputMethodEvent>
#include <QtTest/QTest>
#include <QtWidgets/QApplication>
#include <QtWidgets/QGraphicsEffect>
#include <QtWidgets/QLineEdit>

// Two stacked notes with visible titles; the back one's title is edited in place.
class StackTitleEditTest : public StacksFixture
{
protected:
    NoteRecord front = note(QStringLiteral("front"), {100, 100, 300, 400});
    NoteRecord back = note(QStringLiteral("back"), {100, 120, 300, 400});
    NoteRecord other = note(QStringLiteral("other"), {600, 100, 300, 400});

    // Returns the stack with the editor already open. The order matters: titles are set before the
    // notes are seeded, made visible after the start, and the back note's title field has to exist
    // before editing can begin over it.
    NoteStack *startEditing()
    {
        front.title = QStringLiteral("Front");
        back.title = QStringLiteral("Plans");
        other.title = QStringLiteral("Alpha");
        seedNotes({front, back, other});
        startStacks();
        for (const QUuid &id : {front.id, back.id})
            store->setTitleVisible(id, true);
        scheduler.advanceSeconds(1);
        EXPECT_TRUE(processEventsUntil([this] { return titleField(back.id); }));
        NoteStack *stack = registeredStack({front.id, back.id});
        // The braces hold the press point, whether that point is unknown, the click count and
        // whether to select everything. Two clicks select the whole title, so text typed next
        // replaces it.
        controller().stackTitleEditing().beginMemberTitleEditing(
            back.id, *stack, {Point(150, 500), false, 2, false});
        return stack;
    }

    StackTitleEditorPanel *panel(NoteStack &stack) { return stack.chrome.titleEditorPanel.data(); }
    // Null when no edit is open, so callers that wait on it must test it first.
    QLineEdit *field(NoteStack &stack) { return panel(stack) ? panel(stack)->editField() : nullptr; }
    QString storedTitle() { return store->noteByID(back.id)->title; }
    QWidget *sourceField() { return titleField(back.id); }
};

TEST_F(StackTitleEditTest, TheEditorLiesOverTheMembersTitleAndHoldsTheKeyboard)
{
    NoteStack *stack = startEditing();
    ASSERT_NE(panel(*stack), nullptr);
    ASSERT_TRUE(waitUntilExposed(*panel(*stack)));
    QWidget &source = *sourceField();
    // The panel is a window of its own, so its geometry is in screen coordinates and the source
    // field's origin has to be mapped to them.
    EXPECT_EQ(panel(*stack)->geometry(),
              QRect(source.mapToGlobal(QPoint(0, 0)), source.size()));
    EXPECT_EQ(field(*stack)->text(), QStringLiteral("Plans"));
    // A double click selects the whole title, and the member's own field is hidden meanwhile.
    EXPECT_EQ(field(*stack)->selectedText(), QStringLiteral("Plans"));
    EXPECT_NE(source.graphicsEffect(), nullptr);
    // Keyboard focus can arrive later than the window's exposure, so events are processed until it
    // does.
    EXPECT_TRUE(processEventsUntil([&] { return field(*stack) && field(*stack)->hasFocus(); }));
}

TEST_F(StackTitleEditTest, TypingStopsAtFortyCharactersButNeverCutsAComposition)
{
    NoteStack *stack = startEditing();
    QLineEdit *edit = field(*stack);
    ASSERT_NE(edit, nullptr);
    const QString forty(40, QLatin1Char('a'));
    // 39 characters leave room for one more: of "bc" only the "b" goes in, giving 40 characters
    // with the caret at 40.
    edit->setText(forty.left(39));
    edit->setCursorPosition(39);
    QTest::keyClicks(edit, QStringLiteral("bc"));
    EXPECT_EQ(edit->text(), forty.left(39) + QLatin1Char('b'));
    EXPECT_EQ(edit->cursorPosition(), 40);

    // Composing past the limit shows everything; only the committed text is cut.
    edit->setText(forty.left(39));
    edit->setCursorPosition(39);
    QInputMethodEvent composing(QStringLiteral("\u304b\u306a"), {});
    QApplication::sendEvent(edit, &composing);
    // Text being composed is not yet part of the field's text, so the length stays 39 although two
    // characters are in composition.
    EXPECT_EQ(edit->text(), forty.left(39));
    EXPECT_EQ(edit->displayText().size(), 39);
    QInputMethodEvent committing;
    // Two characters are committed where one fits. The first is kept, 39 + 1 = 40, and the second
    // is cut.
    committing.setCommitString(QStringLiteral("\u304b\u306a"));
    QApplication::sendEvent(edit, &committing);
    EXPECT_EQ(edit->text(), forty.left(39) + QStringLiteral("\u304b"));
    EXPECT_EQ(edit->cursorPosition(), 40);
}

TEST_F(StackTitleEditTest, ReturnTabAndBacktabWriteTheTitleAndEscapeWritesNothing)
{
    const struct
    {
        Qt::Key key;
        QString stored;
    } cases[] = {{Qt::Key_Return, QStringLiteral("Plan")},
                 {Qt::Key_Tab, QStringLiteral("Plan")},
                 {Qt::Key_Backtab, QStringLiteral("Plan")},
                 {Qt::Key_Escape, QStringLiteral("Plans")}};
    NoteStack *stack = startEditing();
    for (const auto &c : cases) {
        SCOPED_TRACE(QTest::toString(c.key));
        // An earlier round may have stored "Plan". Going back to "Plans" keeps the Escape row
        // meaningful, since it expects the title from before the edit.
        store->updateNote(back.id, true, [](NoteRecord &r) { r.title = QStringLiteral("Plans"); });
        // The first round uses the editor that startEditing opened; later rounds find it closed
        // and open another.
        if (!panel(*stack))
            controller().stackTitleEditing().beginMemberTitleEditing(
                back.id, *stack, {Point(150, 500), false, 2, false});
        // A guarded pointer, which turns null when the panel is destroyed. The stack's own pointer
        // is cleared earlier and could not show that.
        QPointer<StackTitleEditorPanel> editor = panel(*stack);
        ASSERT_NE(editor, nullptr);
        // The whole title is selected, so this replaces it. Typing at the end instead would give
        // "PlansPlan".
        QTest::keyClicks(editor->editField(), QStringLiteral("Plan"));
        QTest::keyClick(editor->editField(), c.key);
        EXPECT_EQ(storedTitle(), c.stored);
        EXPECT_EQ(panel(*stack), nullptr);
        EXPECT_FALSE(editor && editor->isVisible());
        // With the effect gone, the member's own title field can be seen again.
        EXPECT_EQ(sourceField()->graphicsEffect(), nullptr);
        auto *source = qobject_cast<QLineEdit *>(sourceField());
        // The store has the title at once, but the member's field may take it over only after
        // further events.
        EXPECT_TRUE(processEventsUntil([&] { return source->text() == c.stored; }))
            << source->text().toStdString();
        // The closed panel is deleted through a deferred event, which is delivered here so that
        // the null check below holds.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        EXPECT_TRUE(editor.isNull());
    }
}

TEST_F(StackTitleEditTest, ACommittedTitleIsKeptDistinctFromTheOtherNotes)
{
    NoteStack *stack = startEditing();
    // The note called "Alpha" differs only in case and is not in this stack, yet the title still
    // counts as taken and gets the suffix: "alpha" becomes "alpha 2".
    QTest::keyClicks(field(*stack), QStringLiteral("alpha"));
    controller().stackTitleEditing().finishTitleEditing(*stack);
    EXPECT_EQ(storedTitle(), QStringLiteral("alpha 2"));
    EXPECT_EQ(panel(*stack), nullptr);
}

namespace {

// Counts the presses that reach a widget past the application's own filters.
class PressCounter : public QObject
{
public:
    int presses = 0;

protected:
    bool eventFilter(QObject *, QEvent *event) override
    {
        // The comparison adds 1 for a press and 0 for other events. Returning false then lets the
        // watched widget have the event as usual.
        presses += event->type() == QEvent::MouseButtonPress;
        return false;
    }
};

// Sends the press through QApplication, so filters on the application see it before those on the
// widget. A press they consume never reaches a PressCounter. The local and global positions name
// the same spot.
void pressAt(QWidget &widget)
{
    QMouseEvent press(QEvent::MouseButtonPress, QPointF(20, 20), widget.mapToGlobal(QPointF(20, 20)),
                      Qt::LeftButton, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(&widget, &press);
}

} // namespace

TEST_F(StackTitleEditTest, APressElsewhereCommitsAndOnlyTheStacksOwnPressGoesNoFurther)
{
    NoteStack *stack = startEditing();
    QWidget &member = *desktop->window(front.id);
    QWidget &loose = *desktop->window(other.id);
    PressCounter memberPresses, loosePresses;
    member.installEventFilter(&memberPresses);
    loose.installEventFilter(&loosePresses);

    QTest::keyClicks(field(*stack), QStringLiteral("Plan"));
    pressAt(member);
    EXPECT_EQ(storedTitle(), QStringLiteral("Plan"));
    EXPECT_EQ(panel(*stack), nullptr);
    // The press on a fellow member ended the edit and was consumed by that, so the member window
    // never saw it.
    EXPECT_EQ(memberPresses.presses, 0);

    controller().stackTitleEditing().beginMemberTitleEditing(back.id, *stack,
                                                             {Point(150, 500), false, 2, false});
    QTest::keyClicks(field(*stack), QStringLiteral("Later"));
    pressAt(loose);
    EXPECT_EQ(storedTitle(), QStringLiteral("Later"));
    // A note outside the stack still gets the press that ended the edit.
    EXPECT_EQ(loosePresses.presses, 1);

    // The stack's bar is its own too.
    const std::unique_ptr<StackBarPanel> bar = controller().makeStackBarPanel(*stack);
    // The test keeps ownership of the bar; chrome is only pointed at it so that the stack has a
    // bar for this part.
    stack->chrome.stackBarPanel = bar.get();
    PressCounter barPresses;
    bar->installEventFilter(&barPresses);
    controller().stackTitleEditing().beginMemberTitleEditing(back.id, *stack,
                                                             {Point(150, 500), false, 2, false});
    QTest::keyClicks(field(*stack), QStringLiteral("Bar"));
    pressAt(*bar);
    EXPECT_EQ(storedTitle(), QStringLiteral("Bar"));
    EXPECT_EQ(panel(*stack), nullptr);
    EXPECT_EQ(barPresses.presses, 0);
}

TEST_F(StackTitleEditTest, OnlyASingleClickWhereThePressWasPlacesTheCaret)
{
    // The caret is placed only when the point is known, there was one click and no full selection
    // was asked for. Each of the other three rows breaks exactly one of these conditions.
    const struct
    {
        bool locationUnknown;
        int clickCount;
        bool selectAll;
        bool caretPlaced;
    } cases[] = {{false, 1, false, true},
                 {true, 1, false, false},
                 {false, 1, true, false},
                 {false, 2, false, false}};
    NoteStack *stack = startEditing();
    for (const auto &c : cases) {
        SCOPED_TRACE(testing::Message() << c.locationUnknown << c.clickCount << c.selectAll);
        // Ends the edit left by startEditing or by the round before, so every round opens a new
        // one. Nothing was typed, so the title stays "Plans".
        controller().stackTitleEditing().finishTitleEditing(*stack);
        auto *title = qobject_cast<QLineEdit *>(sourceField());
        ASSERT_NE(title, nullptr);
        // The middle of the member's field, turned into the screen point the editor expects. The
        // same local point later tells where the caret should be.
        const QPoint local = title->rect().center();
        const Point at = ScreenSpace::fromQt(QPointF(title->mapToGlobal(local)));
        controller().stackTitleEditing().beginMemberTitleEditing(
            back.id, *stack, {at, c.locationUnknown, c.clickCount, c.selectAll});
        QLineEdit *edit = field(*stack);
        ASSERT_NE(edit, nullptr);
        if (c.caretPlaced) {
            // The edit field lies letter on letter over the member's own.
            EXPECT_FALSE(edit->hasSelectedText());
            EXPECT_EQ(edit->cursorPosition(), title->cursorPositionAt(local));
        } else {
            // When no caret can be placed, the fallback is the whole title selected.
            EXPECT_EQ(edit->selectedText(), QStringLiteral("Plans"));
        }
    }
}

TEST_F(StackTitleEditTest, TheMembersWindowGoingCommits)
{
    NoteStack *stack = startEditing();
    QTest::keyClicks(field(*stack), QStringLiteral("Gone"));
    // No events are processed between hiding the window and the checks, so the commit has to
    // happen during the hide itself.
    desktop->window(back.id)->hide();
    EXPECT_EQ(storedTitle(), QStringLiteral("Gone"));
    EXPECT_EQ(panel(*stack), nullptr);
}

TEST_F(StackTitleEditTest, TheEditorFollowsTheMembersWindow)
{
    NoteStack *stack = startEditing();
    ASSERT_NE(panel(*stack), nullptr);
    // Moves the window by 30 in both directions. The panel may follow a little later, so its
    // geometry is polled and the panel looked up again each time.
    placeWindow(back.id, {130, 150, 300, 400});
    QWidget &source = *sourceField();
    EXPECT_TRUE(processEventsUntil([&] {
        return panel(*stack) &&
               panel(*stack)->geometry() == QRect(source.mapToGlobal(QPoint(0, 0)), source.size());
    }));
}

TEST_F(StackTitleEditTest, ATuckedMemberWithoutAStripIsNotEdited)
{
    // startEditing is not used here, because it would open the editor before the stack could be
    // marked as compressed.
    front.title = QStringLiteral("Front");
    back.title = QStringLiteral("Plans");
    seedNotes({front, back});
    startStacks();
    store->setTitleVisible(back.id, true);
    scheduler.advanceSeconds(1);
    ASSERT_TRUE(processEventsUntil([this] { return titleField(back.id); }));
    NoteStack *stack = registeredStack({front.id, back.id});
    // Marked by hand, without any strip being made for the member, so there is no visible title
    // for an editor to lie over.
    stack->isCompressed = true;
    controller().stackTitleEditing().beginMemberTitleEditing(back.id, *stack,
                                                             {Point(150, 500), false, 2, false});
    // A refused start must leave no trace: no panel, and no effect hiding the member's own field.
    EXPECT_EQ(panel(*stack), nullptr);
    EXPECT_EQ(sourceField()->graphicsEffect(), nullptr);
}

TEST_F(StackTitleEditTest, TheEditedTitleTakesTheNotesOutlineColoursLetterByLetter)
{
    // Set before startEditing, which seeds the store from this record.
    back.color = StickyColor::Nord;
    NoteStack *stack = startEditing();
    auto *edit = qobject_cast<MirvoTitleField *>(field(*stack));
    ASSERT_NE(edit, nullptr);
    const QStringList outline = store->noteByID(back.id)->outlineColors().value_or(QStringList());
    // The checks below read the first two outline colours.
    ASSERT_GE(outline.size(), 2);
    QTest::keyClicks(edit, QStringLiteral("a b"));
    const QList<QTextLayout::FormatRange> &runs = edit->colorRuns();
    // "a b" gives one run per character: "a", the space and "b". Run 2 therefore takes outline
    // colour 1, not 2, because the space does not move the sequence on.
    ASSERT_EQ(runs.size(), 3);
    const auto colourOf = [&](int run) { return runs.at(run).format.foreground().color(); };
    EXPECT_EQ(colourOf(0), ColorMath::colorFromHex(outline.at(0)).toQColor());
    // The space takes a colour without using up a step.
    EXPECT_EQ(colourOf(2), ColorMath::colorFromHex(outline.at(1)).toQColor());
}
