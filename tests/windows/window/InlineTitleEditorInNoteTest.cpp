/*
 * Types into a note, then opens a title editor over its text view and checks two things: Ctrl+Z
 * undoes only the editor's own typing, and finishing the floating object edits ends the editor and
 * hands over its text. The note has an undo step of its own by then, which an undo sent to the
 * wrong place would take back.
 */
#include "NoteTextViewDriver.h"
#include "TestSupport.h"
#include "WindowsFixture.h"
#include "editor/textview/reach/TextViewObjectCommands.h"
#include "editor/textview/reach/TextViewText.h"
#include "widgets/InlineTitleEditor.h"
#include "windows/window/NoteWindow.h"

#include <QtGui/QWindow>
#include <QtTest/QSignalSpy>
#include <QtTest/QTest>
#include <QtWidgets/QTextEdit>

using namespace Qt::StringLiterals;

namespace {

class InlineTitleEditorInNoteTest : public WindowsFixture
{};

} // namespace

TEST_F(InlineTitleEditorInNoteTest, UndoStaysInTheEditorAndFlushingEndsIt)
{
    const NoteRecord record = note(u"note"_s, {40, 100, 330, 480});
    seedNotes({record});
    startDesktop();
    scheduler.runDue();
    NoteWindow &window = *desktop->window(record.id);
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));
    MirvoTextView &text = *asTextView(window.textView());
    textEditOf(text).setFocus();
    QTest::keyClicks(&textEditOf(text), u"xy"_s);
    letTheUndoStepClose();
    const QString before = noteText(text);

    auto *editor = new InlineTitleEditor(textEditOf(text).viewport());
    QSignalSpy focusLost(editor, &InlineTitleEditor::focusLost);
    editor->setText(u"Clicker"_s);
    editor->show();
    editor->setFocus(Qt::MouseFocusReason);
    editor->end(false);
    QTest::keyClicks(editor, u" 2"_s);
    // Sent to the native window and not to the editor, so the keyboard focus decides which widget
    // gets the undo.
    QTest::keyClick(window.windowHandle(), Qt::Key_Z, Qt::ControlModifier);
    EXPECT_EQ(editor->text(), u"Clicker"_s);
    EXPECT_EQ(noteText(text), before) << "the note's history is untouched";

    // The blank after the 3 is typed on purpose: the text handed over below is "Clicker 3",
    // without it.
    QTest::keyClicks(editor, u" 3 "_s);
    finishFloatingObjectEdits(text, true, true);
    ASSERT_EQ(focusLost.size(), 1);
    EXPECT_EQ(focusLost.first().first().toString(), u"Clicker 3"_s);
}
