/*
 * Checks how a note's context panel opens from a right click in its text and how it closes again.
 * Clicks and keys are sent as Qt events to the real widgets, and the desktop's map of open
 * popovers tells whether a panel counts as open. Closing has two stages: the panel leaves the map
 * and the close is reported at once, while the widget is deleted later, after the scheduler has
 * moved on and Qt has delivered the deferred delete.
 */
#include "NoteTextViewDriver.h"
#include "WindowsFixture.h"
#include "editor/textview/reach/TextViewSelection.h"
#include "popover/insert/InsertCell.h"
#include "windows/context/NoteContextPopovers.h"
#include "windows/panels/ContextMenuPanel.h"
#include "windows/window/NoteChromeEvents.h"

#include <QtGui/QContextMenuEvent>
#include <QtGui/QTextCursor>
#include <QtTest/QSignalSpy>
#include <QtTest/QTest>
#include <QtWidgets/QApplication>
#include <QtWidgets/QPushButton>
#include <QtWidgets/QTextEdit>

using namespace Qt::StringLiterals;

class NoteContextPanelTest : public WindowsFixture
{
protected:
    void SetUp() override
    {
        WindowsFixture::SetUp();
        record = note(u"alpha beta gamma"_s, {100, 200, 330, 480});
        seedNotes({record});
        startDesktop();
        // A fatal failure in SetUp() keeps the test body from running, so the tests can use the
        // text view without checking it.
        ASSERT_TRUE(textView());
    }

    MirvoTextView *textView() const { return textViewOf(desktop->window(record.id)); }

    // A right click on the glyph of the character at the index.
    void rightClickOnCharacter(qsizetype index)
    {
        MirvoTextView &view = *textView();
        QTextCursor cursor(textEditOf(view).document());
        cursor.setPosition(int(index));
        // The cursor rectangle is a thin bar in front of the character, in viewport coordinates;
        // three pixels to the right lands on the glyph itself.
        const QPoint point = textEditOf(view).cursorRect(cursor).center() + QPoint(3, 0);
        QContextMenuEvent request(QContextMenuEvent::Mouse, point,
                                  textEditOf(view).viewport()->mapToGlobal(point));
        QApplication::sendEvent(textEditOf(view).viewport(), &request);
    }

    // Null once the note has no open panel, even if the closed widget still exists.
    ContextMenuPanel *panel() const { return desktop->contextPopovers().value(record.id); }

    NoteRecord record;
};

TEST_F(NoteContextPanelTest, ARightClickInTheMiddleOfPlainTextOpensTheNotesPanel)
{
    // Index 8 in "alpha beta gamma" is the "t" of "beta", a spot inside a word.
    rightClickOnCharacter(8);
    EXPECT_EQ(QApplication::activePopupWidget(), nullptr) << "no menu of the text's own";
    ASSERT_TRUE(panel());
    EXPECT_TRUE(panel()->isVisible());
    EXPECT_EQ(selectedRange(*textView()).length, 0) << "the click selects nothing";
}

TEST_F(NoteContextPanelTest, EscapeAPressIntoTheNoteOrAChoiceClosesThePanelAndReportsItOnce)
{
    QSignalSpy closed(&desktop->chromeEvents(), &NoteChromeEvents::contextPopoverDidClose);
    // Whoever hears the close finds the panel no longer open.
    QList<bool> stillOpenWhenHeard;
    QObject::connect(&desktop->chromeEvents(), &NoteChromeEvents::contextPopoverDidClose,
                     desktop.get(), [&](const QUuid &id) {
                         stillOpenWhenHeard.append(bool(desktop->contextPopovers().value(id)));
                     });
    // Three ways to close: Escape in the panel, a left press in the note's text, and clicking the
    // panel's "Text Box" cell. Each gets a newly opened panel.
    const std::function<void(ContextMenuPanel &)> closers[] = {
        [](ContextMenuPanel &open) { QTest::keyClick(&open, Qt::Key_Escape); },
        [this](ContextMenuPanel &) {
            QTest::mouseClick(textEditOf(*textView()).viewport(), Qt::LeftButton, {},
                              QPoint(40, 200));
        },
        [](ContextMenuPanel &open) {
            for (InsertCell *cell : open.findChildren<InsertCell *>())
                if (cell->text() == u"Text Box"_s)
                    cell->click();
        },
    };
    int expected = 0;
    for (const auto &close : closers) {
        SCOPED_TRACE(expected);
        desktop->room<NoteContextPopovers>().presentContextPopoverCentered(record.id, false);
        // A QPointer turns null when its object is deleted, which is how the end of the widget is
        // seen below.
        const QPointer<ContextMenuPanel> open = panel();
        ASSERT_TRUE(open);
        close(*open);
        ++expected;
        // Checked before any time passes: the report and the removal from the map do not wait for
        // the fade.
        EXPECT_EQ(closed.size(), expected);
        EXPECT_FALSE(panel());
        // Past the fade of a closing Escape or press.
        scheduler.advanceSeconds(0.2);
        // deleteLater() takes effect only when its event is delivered, and no event loop is
        // running here to do so.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        EXPECT_FALSE(open);
        EXPECT_EQ(closed.size(), expected) << "reported once, not again when deleted";
    }
    EXPECT_EQ(stillOpenWhenHeard, (QList<bool>{false, false, false}));
    // Only the third closer inserts anything, so there is exactly one text box.
    EXPECT_EQ(stored(record.id).floatingTextBoxes.size(), 1) << "the choice still acts";
}
