/*
 * Checks a note window's editor while its frame is changed by setFlightFrame and when it is reset
 * after that. Freezing keeps the content at its size under a cover widget until it is released; a
 * reset puts the caret and the scroll at the start and holds the scroll there for a short while.
 * Most tests open one note of 200 lines, long enough to scroll, and the repeated scroll checks run
 * only as the test advances the fixture's scheduler.
 */
#include "NoteTextViewDriver.h"
#include "WindowsFixture.h"
#include "editor/textview/MirvoScrollView.h"
#include "editor/textview/TextScrollGuard.h"
#include "editor/textview/reach/TextViewTiming.h"
#include "windows/window/NoteEditorFlightReset.h"
#include "windows/window/NoteWindow.h"

#include <QtCore/QEvent>
#include <QtWidgets/QLayout>
#include <QtWidgets/QScrollBar>
#include <QtWidgets/QTextEdit>

namespace {

// Counts the paint events its widget receives.
class PaintCounter final : public QObject
{
public:
    // Qt drops the filter when the counter is destroyed, so a counter on the stack may go before
    // its widget.
    explicit PaintCounter(QWidget &widget) { widget.installEventFilter(this); }
    int paints = 0;

protected:
    bool eventFilter(QObject *, QEvent *event) override
    {
        // Adds 1 for a paint event and 0 for another kind; the false below lets the widget still
        // handle the event.
        paints += event->type() == QEvent::Paint;
        return false;
    }
};

} // namespace

class NoteWindowFlightTest : public WindowsFixture
{
protected:
    NoteWindow &openLongNote()
    {
        QStringList lines;
        for (int i = 0; i < 200; ++i)
            lines.append(QStringLiteral("line %1").arg(i));
        const NoteRecord record = note(lines.join(u'\n'), {100, 100, 300, 400});
        seedNotes({record});
        startDesktop();
        NoteWindow &window = *desktop->window(record.id);
        EXPECT_TRUE(waitUntilExposed(window));
        return window;
    }

    static MirvoTextView &view(NoteWindow &window) { return *asTextView(window.textView()); }
    static QTextEdit &text(NoteWindow &window) { return textEditOf(view(window)); }
    static QScrollBar &scrollBar(NoteWindow &window)
    {
        return *window.findChild<MirvoScrollView *>()->verticalScrollBar();
    }
};

TEST_F(NoteWindowFlightTest, AResetBringsTheCaretAndScrollToTheStartAndUndoesALaterScroll)
{
    NoteWindow &window = openLongNote();
    QScrollBar &bar = scrollBar(window);
    ASSERT_GT(bar.maximum(), 0);
    QTextCursor end(text(window).document());
    end.movePosition(QTextCursor::End);
    text(window).setTextCursor(end);
    bar.setValue(bar.maximum() / 2);

    window.resetEditorAfterFlight();
    EXPECT_EQ(text(window).textCursor().position(), 0);
    EXPECT_EQ(bar.value(), bar.minimum());
    EXPECT_GT(TextScrollGuard::of(view(window)).suppressScrollToVisibleUntil(),
              systemUptime(view(window)) + 1);

    // The resizing frame scrolls it again; the next check puts it back.
    bar.setValue(bar.maximum() / 2);
    // The scroll made at 0 s is undone by 0.05 s and the one made then by 0.95 s. The third, made
    // at 0.95 s, still stands at 1.95 s, so the user's own scrolling is left alone from then on.
    scheduler.advanceSeconds(0.05);
    EXPECT_EQ(bar.value(), bar.minimum());
    bar.setValue(bar.maximum() / 3);
    scheduler.advanceSeconds(0.9);
    EXPECT_EQ(bar.value(), bar.minimum());
    bar.setValue(bar.maximum() / 3);
    scheduler.advanceSeconds(1);
    EXPECT_EQ(bar.value(), bar.maximum() / 3);
}

TEST_F(NoteWindowFlightTest, ContentWithoutANoteScrollViewIsLeftAloneAndNothingWaits)
{
    startDesktop();
    QWidget plain;
    // The running desktop may have work of its own waiting, so the count is compared with this one
    // and not with zero.
    const qsizetype pending = scheduler.pendingCount();
    resetNoteEditorAfterFlight(plain, scheduler);
    EXPECT_EQ(scheduler.pendingCount(), pending);
}

TEST_F(NoteWindowFlightTest, FrozenContentHoldsTheLayoutUnderAPictureUntilReleased)
{
    NoteWindow &window = openLongNote();
    QWidget *content = window.contentView();
    ASSERT_TRUE(content);
    const QSize before = content->size();
    window.setContentFrozen(true);
    // A second freeze must not lay a second cover over the first, as one release has to uncover
    // the content.
    window.setContentFrozen(true);
    EXPECT_EQ(window.findChildren<QWidget *>(QStringLiteral("frozen-content-cover")).size(), 1);
    window.setFlightFrame(Rect(100, 100, 500, 600));
    ASSERT_TRUE(processEventsUntil([&] { return window.width() == 500; }));
    EXPECT_EQ(content->size(), before);
    EXPECT_EQ(window.findChild<QWidget *>(QStringLiteral("frozen-content-cover"))->size(),
              window.size());

    window.setContentFrozen(false);
    EXPECT_FALSE(window.isContentFrozen());
    EXPECT_TRUE(window.findChildren<QWidget *>(QStringLiteral("frozen-content-cover")).isEmpty());
    EXPECT_EQ(content->size(), window.size());
}

TEST_F(NoteWindowFlightTest, FrozenContentIsNotPaintedUnderItsPictureAsTheWindowGrows)
{
    NoteWindow &window = openLongNote();
    window.setContentFrozen(true);
    PaintCounter cover(*window.findChild<QWidget *>(QStringLiteral("frozen-content-cover")));
    // A text edit paints on its viewport, so the filter has to sit there to see its paint events.
    PaintCounter content(*text(window).viewport());
    window.setFlightFrame(Rect(100, 100, 500, 600));
    // A painted cover proves that painting took place; without it a count of 0 for the text would
    // mean nothing.
    ASSERT_TRUE(processEventsUntil([&] { return cover.paints > 0; }));
    EXPECT_EQ(content.paints, 0);
}

TEST_F(NoteWindowFlightTest, ContentReplacedOrAWindowClosedWhileFrozenIsReleasedSafely)
{
    NoteWindow &window = openLongNote();
    window.setContentFrozen(true);
    // Leaves the window frozen with its content gone, so the release finds no content to give the
    // window's size to.
    delete window.contentView();
    window.setContentFrozen(false);
    EXPECT_FALSE(window.isContentFrozen());
}

TEST_F(NoteWindowFlightTest, AWindowClosedWithItsContentFrozenGoesCleanly)
{
    NoteWindow &window = openLongNote();
    window.setContentFrozen(true);
    ASSERT_TRUE(window.isContentFrozen());
    // Destroys the desktop inside the test body, while the cover is still in place, so trouble on
    // the way shows up in this test.
    desktop.reset();
}
