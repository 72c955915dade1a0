/*
 * Checks the keys and secondary clicks a note window answers itself, and those it leaves to the
 * widget with the focus. One table-driven test gives each shortcut its own window, prepares it,
 * presses the key on the native window and waits for the effect. The others follow the order in
 * which Escape acts, undo from a panel's button, the short menu of a locked note, Return on the
 * scroll area and a new-note key set by the user. The fixture's adjustShell must be set before the
 * notes are opened, because opening them starts the desktop.
 */
#include "AskedOwner.h"
#include "FamilyStacks.h"
#include "NoteHistoryDriver.h"
#include "NoteTextViewDriver.h"
#include "TestShell.h"
#include "TestSupport.h"
#include "WindowsFixture.h"
#include "editor/NoteFindBar.h"
#include "editor/formatting/TextFormats.h"
#include "editor/textview/reach/NoteTextViewLookup.h"
#include "editor/textview/reach/TextViewPlacement.h"
#include "editor/textview/reach/TextViewText.h"
#include "windows/manager/CodeBlockSearch.h"
#include "windows/manager/rooms/shell/ShellDeletion.h"
#include "windows/manager/rooms/shell/ShellStacks.h"
#include "windows/panels/ContextMenuPanel.h"
#include "windows/services/PeekedOutMembers.h"
#include "windows/window/NoteWindow.h"

#include <QtCore/QMimeData>
#include <QtGui/QClipboard>
#include <QtGui/QGuiApplication>
#include <QtGui/QWindow>
#include <QtTest/QSignalSpy>
#include <QtTest/QTest>
#include <QtWidgets/QAbstractButton>
#include <QtWidgets/QApplication>
#include <QtWidgets/QLineEdit>
#include <QtWidgets/QMenu>
#include <QtWidgets/QScrollArea>
#include <QtWidgets/QTextEdit>

namespace {

// A peeked-out member goes home at the first request.
class KeyTableStacks final : public PeekedOutMembers
{
public:
    // Counts into a number owned by the fixture, since the object itself is handed to the shell
    // and the tests keep no hold on it.
    explicit KeyTableStacks(int &returns) : m_returns(returns) {}
    bool returnPeekedNoteIfOut(const QUuid &) override
    {
        // Answers true for whatever note is asked about, so a test need not peek a note out before
        // sending it home.
        ++m_returns;
        return true;
    }

private:
    int &m_returns;
};

class NoteWindowKeyTableTest : public WindowsFixture
{
protected:
    void SetUp() override
    {
        WindowsFixture::SetUp();
        // Only stored here and run when the desktop starts, so a test can still wrap it, as the
        // one for the locked note does.
        adjustShell = [this](TestShell &shell) {
            installFamilyStacks(shell, nullptr, std::make_shared<KeyTableStacks>(peekReturns));
        };
    }

    // Notes side by side, each with its window shown and its text focused.
    QList<NoteWindow *> openNotes(qsizetype count, bool focusText = true)
    {
        QList<NoteRecord> notes;
        // Each window starts 60 to the right of the one before, at 40, 100, 160 and so on. Being
        // 330 wide they overlap, so a test has to activate the window it wants.
        for (qsizetype i = 0; i < count; ++i)
            notes.append(note(QStringLiteral("note %1").arg(i), {40.0 + 60 * i, 100, 330, 480}));
        seedNotes(notes);
        startDesktop();
        // The launch opens the windows past its first few on later turns.
        scheduler.runDue();
        QList<NoteWindow *> windows;
        for (const NoteRecord &record : notes) {
            NoteWindow *window = desktop->window(record.id);
            EXPECT_NE(window, nullptr);
            EXPECT_TRUE(QTest::qWaitForWindowExposed(window));
            if (focusText)
                window->textView()->setFocus();
            windows.append(window);
        }
        return windows;
    }

    static MirvoTextView &text(NoteWindow &window) { return *asNoteTextView(window.textView()); }

    static bool findBarShown(NoteWindow &window)
    {
        // There may be no bar at all for this text, so a missing bar and a hidden one both count
        // as not shown.
        const NoteFindBar *bar = NoteFindBar::of(text(window));
        return bar && bar->isVisible();
    }

    int peekReturns = 0;
};

} // namespace

TEST_F(NoteWindowKeyTableTest, EachKeyOfTheTableReachesItsCommandThroughTheWindow)
{
    // The rows capture these two by reference: the search callback fills the first, and the second
    // is taken anew before each key.
    MirvoTextView *searched = nullptr;
    qsizetype notesBefore = 0;
    // Finds the window by id at the moment of the check and dereferences it, so only rows whose
    // window is still open may use it.
    const auto textOf = [this](const QUuid &id) -> MirvoTextView & {
        return text(*desktop->window(id));
    };
    const auto typed = [](NoteWindow &window) {
        QTest::keyClicks(window.textView(), QStringLiteral("xy"));
        // Ends the undo step, so the key under test finds the typing as one finished step.
        letTheUndoStepClose();
    };
    const auto typedAndUndone = [typed](NoteWindow &window) {
        typed(window);
        noteHistory(text(window)).undo();
    };
    // Offers the same word as RTF and as plain text. A plain paste would insert it too, so the row
    // has to look at the bold format and not just at the text. The clipboard takes ownership of
    // the data.
    const auto rtfOnClipboard = [](NoteWindow &) {
        auto *data = new QMimeData;
        data->setData(QStringLiteral("text/rtf"), R"({\rtf1\ansi {\b Bold}})");
        data->setText(QStringLiteral("Bold"));
        QGuiApplication::clipboard()->setMimeData(data);
    };
    const auto findBarOf = [this](const QUuid &id) {
        return findBarShown(*desktop->window(id));
    };
    const struct
    {
        const char *name;
        Qt::Key key;
        Qt::KeyboardModifiers modifiers;
        // May be left empty when the freshly opened note will do.
        std::function<void(NoteWindow &)> prepare;
        // Asked again and again until it holds or the time runs out, so it must change nothing. It
        // gets the id and not the window, which may be gone by then.
        std::function<bool(const QUuid &)> done;
    } rows[] = {
        {"Ctrl+F opens the find bar", Qt::Key_F, Qt::ControlModifier, {}, findBarOf},
        {"bits beyond Shift, Ctrl, Alt and Meta are not compared",
         Qt::Key_F,
         Qt::ControlModifier | Qt::KeypadModifier,
         {},
         findBarOf},
        {"Ctrl+Alt+F is not the find key",
         Qt::Key_F,
         Qt::ControlModifier | Qt::AltModifier,
         {},
         [&](const QUuid &id) {
             return !findBarOf(id);
         }},
        {"Ctrl+Shift+F searches the code blocks",
         Qt::Key_F,
         Qt::ControlModifier | Qt::ShiftModifier,
         {},
         [&](const QUuid &id) {
             // The added Shift must lead to the search for this very view, and must not open the
             // find bar as well.
             return searched == &textOf(id) && !findBarOf(id);
         }},
        {"Ctrl+Shift+V pastes keeping the formatting", Qt::Key_V,
         Qt::ControlModifier | Qt::ShiftModifier, rtfOnClipboard,
         [&](const QUuid &id) {
             const MirvoTextView &view = textOf(id);
             const qsizetype at = noteText(view).indexOf(QStringLiteral("Bold"));
             // The index is -1 when nothing was pasted, which has to be ruled out before a format
             // is read at that place.
             return at >= 0 &&
                    TextFormats::isBold(TextFormats::formatAt(*textEditOf(view).document(), at));
         }},
        {"Ctrl+Z undoes the typing", Qt::Key_Z, Qt::ControlModifier, typed,
         [&](const QUuid &id) {
             return !noteText(textOf(id)).contains(QStringLiteral("xy"));
         }},
        {"Ctrl+Shift+Z redoes it", Qt::Key_Z, Qt::ControlModifier | Qt::ShiftModifier,
         typedAndUndone,
         [&](const QUuid &id) {
             return noteText(textOf(id)).contains(QStringLiteral("xy"));
         }},
        {"Ctrl+M minimises the note",
         Qt::Key_M,
         Qt::ControlModifier,
         {},
         [this](const QUuid &id) {
             return desktop->minimizedNotes().contains(id);
         }},
        {"Ctrl+N makes a new note",
         Qt::Key_N,
         Qt::ControlModifier,
         {},
         [&](const QUuid &) {
             return store->notes().size() == notesBefore + 1;
         }},
        {"Ctrl+W closes the note",
         Qt::Key_W,
         Qt::ControlModifier,
         {},
         [this](const QUuid &id) {
             return !desktop->window(id);
         }},
    };
    // One window for each row, because a row may close, minimise or edit its note; row i works in
    // window i.
    const QList<NoteWindow *> windows = openNotes(std::size(rows));
    // Set only now, as the room is reached through the desktop that openNotes has started.
    desktop->room<CodeBlockSearch>().openCodeBlockSearch = [&searched](MirvoTextView &view) {
        searched = &view;
    };
    for (qsizetype i = 0; i < qsizetype(std::size(rows)); ++i) {
        const auto &row = rows[i];
        SCOPED_TRACE(row.name);
        NoteWindow &window = *windows.at(i);
        // Copied out before the key is pressed, since Ctrl+W closes the window that holds it.
        const QUuid id = *window.noteID;
        // Keys reach the window the user works in.
        window.activateWindow();
        ASSERT_TRUE(processEventsUntil([&] { return window.isActiveWindow(); }));
        window.textView()->setFocus();
        if (row.prepare)
            row.prepare(window);
        // Counted afresh for each row, so the new-note row compares with the moment just before
        // its own key.
        notesBefore = store->notes().size();
        // Sent to the native window and not to the text view, so that the key passes through the
        // window's own handling first.
        QTest::keyClick(window.windowHandle(), row.key, row.modifiers);
        scheduler.runDue();
        EXPECT_TRUE(processEventsUntil([&] { return row.done(id); }, 2000));
    }
}

TEST_F(NoteWindowKeyTableTest, EscapeClosesTheFindBarBeforeItSendsAPeekedNoteHome)
{
    NoteWindow &window = *openNotes(1).first();
    QTest::keyClick(window.windowHandle(), Qt::Key_F, Qt::ControlModifier);
    ASSERT_TRUE(findBarShown(window));
    NoteFindBar &bar = *NoteFindBar::of(text(window));
    EXPECT_EQ(window.focusWidget(), static_cast<QWidget *>(bar.field()));

    // In the find field the paste that keeps formatting is not the note's.
    QGuiApplication::clipboard()->setText(QStringLiteral("pasted"));
    QTest::keyClick(window.windowHandle(), Qt::Key_V, Qt::ControlModifier | Qt::ShiftModifier);
    EXPECT_FALSE(noteText(text(window)).contains(QStringLiteral("pasted")));
    // Ctrl+Z in the find field must leave this text as it is, although the same key undoes the
    // note when its text has the focus.
    const QString before = noteText(text(window));
    QTest::keyClicks(bar.field(), QStringLiteral("ab"));
    QTest::keyClick(window.windowHandle(), Qt::Key_Z, Qt::ControlModifier);
    EXPECT_EQ(bar.field()->text(), QString()) << "the field undoes its own typing";
    EXPECT_EQ(noteText(text(window)), before);

    // Escape acts in two steps. The first press closes the bar and gives the focus back to the
    // text, with peekReturns still at 0; only the second sends the note home and makes it 1.
    QTest::keyClick(window.windowHandle(), Qt::Key_Escape);
    EXPECT_FALSE(findBarShown(window));
    EXPECT_EQ(peekReturns, 0);
    EXPECT_EQ(window.focusWidget(), window.textView());

    QTest::keyClick(window.windowHandle(), Qt::Key_Escape);
    EXPECT_EQ(peekReturns, 1);
    QTest::keyClick(window.windowHandle(), Qt::Key_Escape, Qt::ShiftModifier);
    EXPECT_EQ(peekReturns, 1) << "Shift+Escape is not the cancel key";
}

TEST_F(NoteWindowKeyTableTest, CtrlZOnAButtonOfTheNotesPanelUndoesTheNoteThenBeeps)
{
    NoteWindow &window = *openNotes(1).first();
    const QString before = noteText(text(window));
    QTest::keyClicks(window.textView(), QStringLiteral("x"));
    letTheUndoStepClose();
    ASSERT_NE(noteText(text(window)), before);

    // On the rim below the title band, which has the title menu.
    QTest::mouseClick(window.windowHandle(), Qt::RightButton, {}, QPoint(4, 200));
    // Turns null if the panel is destroyed, so neither the wait nor the code after it is left with
    // a dangling pointer.
    QPointer<ContextMenuPanel> panel;
    ASSERT_TRUE(processEventsUntil([&] {
        panel = desktop->contextPopovers().value(*window.noteID);
        return panel && panel->isVisible();
    }));
    int beeps = 0;
    panel->beep = [&beeps] {
        ++beeps;
    };
    // Any button will do: what matters is that the focus is on a widget with no typing of its own
    // to undo.
    auto *button = panel->findChild<QAbstractButton *>();
    ASSERT_NE(button, nullptr);
    button->setFocus();

    // The first press takes back the x and stays silent. The second finds the history empty, so it
    // beeps once and leaves the text alone.
    QTest::keyClick(button, Qt::Key_Z, Qt::ControlModifier);
    EXPECT_EQ(noteText(text(window)), before);
    EXPECT_EQ(beeps, 0);

    QTest::keyClick(button, Qt::Key_Z, Qt::ControlModifier);
    EXPECT_EQ(beeps, 1) << "nothing left to undo";
    EXPECT_EQ(noteText(text(window)), before);
    panel->close();
}

TEST_F(NoteWindowKeyTableTest, ASecondaryClickOnALockedNoteOffersOnlyUnlockNote)
{
    AskedOwner owner;
    // Kept so that it can be called first: assigning adjustShell replaces the fixture's own
    // adjustment, and the family stacks would be lost with it.
    const auto stacks = adjustShell;
    adjustShell = [&](TestShell &shell) {
        stacks(shell);
        shell.deletion.authentication = &owner;
    };
    NoteWindow &window = *openNotes(1, false).first();
    const QUuid id = *window.noteID;
    // Sealed after the window has opened, so the note becomes locked in a live window.
    store->updateNote(id, [this](NoteRecord &record) { record = sealedNote(record, crypto); });
    QSignalSpy willOpen(&window, &NoteWindow::contextMenuWillOpen);

    // In the band and below it, with either secondary button.
    for (const bool inBand : {true, false}) {
        SCOPED_TRACE(inBand ? "in the band" : "below it");
        // The first pass clicks the right button at height 10, the second the middle button at
        // height 300, so two clicks cover both places and both buttons.
        QTest::mouseClick(window.windowHandle(), inBand ? Qt::RightButton : Qt::MiddleButton, {},
                          QPoint(150, inBand ? 10 : 300));
        QMenu *menu = nullptr;
        ASSERT_TRUE(processEventsUntil([&menu] {
            // The menu opens on its own time, so it is picked up as the active popup; a popup that
            // is no QMenu leaves this null and the wait goes on.
            menu = qobject_cast<QMenu *>(QApplication::activePopupWidget());
            return menu != nullptr;
        }));
        ASSERT_EQ(menu->actions().size(), 1);
        QAction *unlock = menu->actions().first();
        EXPECT_EQ(unlock->text(), QStringLiteral("Unlock Note"));
        EXPECT_TRUE(unlock->isEnabled());
        unlock->trigger();
        menu->close();
        EXPECT_FALSE(desktop->contextPopovers().value(id)) << "a locked note opens no panel";
    }
    ASSERT_TRUE(processEventsUntil([&] { return !owner.reasons.isEmpty(); }));
    EXPECT_EQ(owner.reasons, QStringList{QStringLiteral("Unlock note")})
        << "the second request waits for the first";
    // Both clicks announce their menu, even though only one request has reached the owner.
    EXPECT_EQ(willOpen.count(), 2);
    // The shell holds a pointer to the local owner, so the desktop has to go before this test
    // returns.
    desktop.reset();
}

TEST_F(NoteWindowKeyTableTest, ReturnWithTheScrollViewFocusedPutsTheCaretInTheText)
{
    NoteWindow &window = *openNotes(1, false).first();
    MirvoTextView &view = text(window);
    // The note was opened without focusing its text, and the scroll area now takes the keyboard,
    // so Return has a focus to move.
    enclosingScrollArea(view)->setFocus();
    QTest::keyClick(window.windowHandle(), Qt::Key_Return);
    EXPECT_TRUE(processEventsUntil([&] { return window.focusWidget() == &textEditOf(view); }));
    EXPECT_FALSE(noteText(view).contains(u'\n')) << "the key itself types nothing";
}

TEST_F(NoteWindowKeyTableTest, AUserDefinedNewNoteKeyMakesOneNoteAndFreesCtrlN)
{
    NoteWindow &window = *openNotes(1).first();
    AppPreferences preferences = store->preferences();
    // The command bit stands for Ctrl and the option bit for Alt, as the events below show, so
    // this asks for Ctrl+Alt+N.
    preferences.newNoteLocalShortcut = {
        45, CapturedShortcut::optionBit | CapturedShortcut::commandBit, QStringLiteral("n")};
    store->setPreferences(preferences);
    const qsizetype before = store->notes().size();
    // Built by hand to set the auto-repeat flag and to see the answer of performKeyEquivalent:
    // true when the window takes the key, false when it leaves it to the views.
    const auto newNoteKey = [](Qt::KeyboardModifiers modifiers, bool autoRepeat) {
        return QKeyEvent(QEvent::KeyPress, Qt::Key_N, modifiers, QString(), autoRepeat);
    };

    // The repeat is still taken, so it goes no further, but it adds no note; the same key without
    // the repeat flag then makes exactly one.
    EXPECT_TRUE(
        window.performKeyEquivalent(newNoteKey(Qt::ControlModifier | Qt::AltModifier, true)));
    EXPECT_EQ(store->notes().size(), before) << "a held key's repeats make nothing";
    EXPECT_TRUE(
        window.performKeyEquivalent(newNoteKey(Qt::ControlModifier | Qt::AltModifier, false)));
    EXPECT_EQ(store->notes().size(), before + 1);

    scheduler.advanceSeconds(1);
    EXPECT_FALSE(window.performKeyEquivalent(newNoteKey(Qt::ControlModifier, false)));
    EXPECT_EQ(store->notes().size(), before + 1) << "Ctrl+N goes on to the views";
}
