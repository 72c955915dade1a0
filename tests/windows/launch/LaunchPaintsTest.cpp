#include "NoteTextViewDriver.h"
#include "WindowsFixture.h"
#include "editor/textview/reach/TextViewSelection.h"
#include "editor/textview/reach/TextViewText.h"
#include "model/values/Identifier.h"
#include "windows/launch/LaunchSequence.h"
#include "windows/manager/LastViewedNote.h"
#include "windows/window/NoteEditorSurface.h"
#include "windows/window/reach/NoteWindowPaints.h"
#include "windows/window/reach/NoteWindowTextView.h"
#include "windows/window/reach/NoteWindowWidget.h"

#include <QtCore/QElapsedTimer>
#include <QtCore/QHash>
#include <QtCore/QScopeGuard>
#include <QtWidgets/QApplication>
#include <algorithm>

namespace {

// Counts, per note window, the times its activation or focus changed once it had been
// painted: this platform activates every window it shows, and the caret that comes and goes
// with the keyboard is a change the window has to paint.
class ActivationChanges final : public QObject
{
public:
    ActivationChanges() { qApp->installEventFilter(this); }
    ~ActivationChanges() override { qApp->removeEventFilter(this); }
    int after(const NoteWindow *window) const { return m_changes.value(window); }

protected:
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        const QEvent::Type type = event->type();
        if (type != QEvent::WindowActivate && type != QEvent::WindowDeactivate &&
            type != QEvent::FocusIn && type != QEvent::FocusOut)
            return false;
        const auto *widget = qobject_cast<QWidget *>(watched);
        const auto *window = widget ? asNoteWindow(widget->window()) : nullptr;
        if (window && noteWindowPaintCount(*window) > 0)
            ++m_changes[window];
        return false;
    }

private:
    QHash<const NoteWindow *, int> m_changes;
};

class LaunchPaintsTest : public WindowsFixture
{
protected:
    // More notes than the launch opens at once, overlapping down the screen: plain ones, one
    // with its title shown and one longer than its window.
    QList<NoteRecord> seedLaunch()
    {
        QList<NoteRecord> notes;
        const qsizetype count = LaunchSequence::launchWindowsOpenedAtOnce + 4;
        for (qsizetype i = 0; i < count; ++i)
            notes.append(note(QStringLiteral("Note %1\nMilk, eggs and bread.").arg(i),
                              {40.0 + 30 * double(i), 500.0 - 15 * double(i), 300, 330}));
        notes[1].text = QStringLiteral("A long note\n").repeated(80);
        seedNotes(notes);
        defaults.setValue(LastViewedNote::lastUsedNoteKey, Identifier::text(notes[0].id));
        return notes;
    }

    void showTitleOf(const QUuid &noteID)
    {
        AppPreferences preferences = store->preferences();
        preferences.notesWithVisibleTitles.append(noteID);
        store->setPreferences(preferences);
    }

    // Runs the launch's turns until every window has been painted, then lets what the launch
    // left for later run out: animations take real time, so there is no condition to wait for
    // but the time they would take. Each turn lets the windows paint before the launch's next
    // step runs.
    void settle(TestDesktop &windows, const QList<NoteRecord> &notes)
    {
        ASSERT_TRUE(processEventsUntil([&] {
            QCoreApplication::processEvents();
            scheduler.runDue();
            return !windows.room<LaunchSequence>().isReopeningAtLaunch() &&
                   std::ranges::all_of(notes, [&](const NoteRecord &note) {
                       const NoteWindow *shown = windows.window(note.id);
                       return shown && noteWindowPaintCount(*shown) > 0;
                   });
        }));
        QElapsedTimer later;
        later.start();
        while (later.elapsed() < 600) {
            scheduler.runDue();
            QCoreApplication::processEvents(QEventLoop::AllEvents, 20);
        }
    }
};

} // namespace

TEST_F(LaunchPaintsTest, EachWindowIsPaintedOnceWithItsCaretAtTheEndOfItsText)
{
    const QList<NoteRecord> notes = seedLaunch();
    const ActivationChanges activations;
    // A blinking caret is a change to paint, not one the launch makes.
    const int flashTime = QApplication::cursorFlashTime();
    QApplication::setCursorFlashTime(0);
    const auto restoreFlash =
        qScopeGuard([flashTime] { QApplication::setCursorFlashTime(flashTime); });
    TestDesktop &windows = startDesktop(false);
    showTitleOf(notes[2].id);
    showTitleOf(notes.constLast().id);
    windows.start();
    settle(windows, notes);

    for (const NoteRecord &note : notes) {
        const NoteWindow &shown = *windows.window(note.id);
        EXPECT_GE(noteWindowPaintCount(shown), 1);
        EXPECT_LE(noteWindowPaintCount(shown), 1 + activations.after(&shown))
            << note.text.left(8).toStdString();
        const auto *text = asTextView(noteWindowTextView(&shown));
        ASSERT_NE(text, nullptr);
        EXPECT_EQ(selectedRange(*text), (TextRange{textLength(*text), 0}));
        EXPECT_EQ(noteText(*text), note.text);
    }
}

TEST_F(LaunchPaintsTest, TheLaunchsEditorsWaitUntilTheirWindowsAreSeenAndNoneWaitsAfter)
{
    const QList<NoteRecord> notes = seedLaunch();
    TestDesktop &windows = startDesktop(false);
    windows.start();
    const auto surfaceOf = [&](const NoteRecord &note) {
        const QWidget *shown = windows.windowWidget(note.id);
        return shown ? shown->findChild<NoteEditorSurface *>() : nullptr;
    };
    qsizetype opened = 0;
    for (const NoteRecord &note : notes) {
        if (const NoteEditorSurface *surface = surfaceOf(note)) {
            ++opened;
            EXPECT_TRUE(surface->isEditorWaiting()) << note.text.left(8).toStdString();
            EXPECT_EQ(textViewIn(*surface), nullptr);
        }
    }
    EXPECT_EQ(opened, LaunchSequence::launchWindowsOpenedAtOnce);
    // Nor do the later turn's, the last of them too: seen as the last window opens.
    qsizetype builtBeforeSeen = -1;
    const QMetaObject::Connection watch = windows.onWindowsChanged([&] {
        if (builtBeforeSeen < 0 && windows.openWindowIDs().size() == notes.size())
            builtBeforeSeen = std::ranges::count_if(notes, [&](const NoteRecord &note) {
                return textViewIn(*surfaceOf(note)) != nullptr;
            });
    });
    scheduler.runDue();
    QObject::disconnect(watch);
    EXPECT_EQ(builtBeforeSeen, 0);

    settle(windows, notes);
    for (const NoteRecord &note : notes) {
        NoteEditorSurface *surface = surfaceOf(note);
        ASSERT_NE(surface, nullptr);
        EXPECT_FALSE(surface->isEditorWaiting()) << note.text.left(8).toStdString();
        ASSERT_NE(textViewIn(*surface), nullptr);
        EXPECT_EQ(noteText(*textViewIn(*surface)), note.text);
    }
}
