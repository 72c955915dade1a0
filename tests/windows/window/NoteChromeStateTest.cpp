/*
 * Checks the chrome states that NoteChromeStates keeps for each note: forced titles, the hover
 * over a stack's title, and the content cover. The tests change them through that one object and
 * watch the single NoteChromeState objects for their changed signal, which must stay silent when
 * nothing differs. One test follows a forced title into the inputs of the open window's editor
 * surface, and the last one follows the states through the closing of their window.
 */
#include "WindowsFixture.h"
#include "windows/chrome/NoteChromeStates.h"
#include "windows/window/NoteChromeState.h"
#include "windows/window/NoteContentCoverState.h"
#include "windows/window/NoteEditorSurface.h"
#include "windows/window/NoteRootView.h"
#include "windows/window/NoteWindow.h"

#include <QtTest/QSignalSpy>

namespace {

class NoteChromeStateTest : public WindowsFixture
{
protected:
    // The tests that use these identifiers seed no note for them, so a state must be handed out
    // for an id without a window.
    const QUuid a = Identifier::make();
    const QUuid b = Identifier::make();
    const QUuid c = Identifier::make();
};

TEST_F(NoteChromeStateTest, ReplacingTheForcedTitlesWritesOnlyTheNotesThatEnteredOrLeft)
{
    TestDesktop &windows = startDesktop();
    NoteChromeState *first = windows.room<NoteChromeStates>().chromeState(a);
    EXPECT_EQ(windows.room<NoteChromeStates>().chromeState(a), first) << "one state per note";
    EXPECT_FALSE(first->forceTitleVisible());
    EXPECT_EQ(first->stackMembershipRevision(), 0);

    // Set before the spies exist, so they start counting from the set {a, b}.
    windows.room<NoteChromeStates>().setForceTitleVisibleNoteIDs({a, b});
    QSignalSpy aChanged(windows.room<NoteChromeStates>().chromeState(a), &NoteChromeState::changed);
    QSignalSpy bChanged(windows.room<NoteChromeStates>().chromeState(b), &NoteChromeState::changed);
    QSignalSpy cChanged(windows.room<NoteChromeStates>().chromeState(c), &NoteChromeState::changed);
    windows.room<NoteChromeStates>().setForceTitleVisibleNoteIDs({a, b});
    EXPECT_EQ(aChanged.size() + bChanged.size() + cChanged.size(), 0) << "an equal set";

    // From {a, b} to {b, c}: a leaves and c enters, one signal each, while b is in both sets and
    // must hear nothing.
    windows.room<NoteChromeStates>().setForceTitleVisibleNoteIDs({b, c});
    EXPECT_EQ(aChanged.size(), 1);
    EXPECT_FALSE(windows.room<NoteChromeStates>().chromeState(a)->forceTitleVisible());
    EXPECT_EQ(bChanged.size(), 0);
    EXPECT_EQ(cChanged.size(), 1);
    EXPECT_TRUE(windows.room<NoteChromeStates>().chromeState(c)->forceTitleVisible());
    EXPECT_EQ(windows.room<NoteChromeStates>().forceTitleVisibleNoteIDs(), (QSet<QUuid>{b, c}));
}

TEST_F(NoteChromeStateTest, ForcingTheTitleShowsItOnTheOpenWindow)
{
    const NoteRecord record = note(QStringLiteral("body"), {100, 200, 300, 400});
    seedNotes({record});
    TestDesktop &windows = startDesktop();
    ASSERT_NE(windows.window(record.id), nullptr);
    auto *root = windows.window(record.id)->findChild<NoteRootView *>();
    ASSERT_NE(root, nullptr);
    // Reads the inputs anew at each call, so one lambda serves before and after the change.
    const auto titleShown = [root] {
        return root->editorSurface()->inputs().titleShown;
    };
    ASSERT_FALSE(titleShown());

    windows.room<NoteChromeStates>().setForceTitleVisible(true, record.id);
    EXPECT_TRUE(titleShown());
    // Replacing the whole set with an empty one also clears a title that was forced for a single
    // note.
    windows.room<NoteChromeStates>().setForceTitleVisibleNoteIDs({});
    EXPECT_FALSE(titleShown());
}

TEST_F(NoteChromeStateTest, OneNoteHoldsTheStackTitleHover)
{
    TestDesktop &windows = startDesktop();
    // Hover has one owner at a time: b takes it over without a having reported its end, and a's
    // state must drop by itself.
    windows.room<NoteChromeStates>().updateStackTitleHover(true, a);
    windows.room<NoteChromeStates>().updateStackTitleHover(true, b);
    EXPECT_FALSE(windows.room<NoteChromeStates>().chromeState(a)->stackTitleHovered());
    EXPECT_TRUE(windows.room<NoteChromeStates>().chromeState(b)->stackTitleHovered());
    EXPECT_EQ(windows.room<NoteChromeStates>().stackTitleHoverOwnerID(), b);

    QSignalSpy bChanged(windows.room<NoteChromeStates>().chromeState(b), &NoteChromeState::changed);
    windows.room<NoteChromeStates>().updateStackTitleHover(true, b);
    windows.room<NoteChromeStates>().updateStackTitleHover(false, a); // not the owner, not hovered
    EXPECT_EQ(bChanged.size(), 0);
    EXPECT_EQ(windows.room<NoteChromeStates>().stackTitleHoverOwnerID(), b);

    // Only the owner's own end of hover clears the ownership.
    windows.room<NoteChromeStates>().updateStackTitleHover(false, b);
    EXPECT_FALSE(windows.room<NoteChromeStates>().chromeState(b)->stackTitleHovered());
    EXPECT_EQ(windows.room<NoteChromeStates>().stackTitleHoverOwnerID(), std::nullopt);

    // Only a note laid out in a stack can hold the chrome pinned.
    windows.room<NoteChromeStates>().setStackTitleChromePinned(true, c);
    EXPECT_FALSE(windows.room<NoteChromeStates>().chromeState(c)->stackTitleHovered());
    EXPECT_EQ(windows.room<NoteChromeStates>().stackTitleHoverOwnerID(), std::nullopt);
}

TEST_F(NoteChromeStateTest, TearingDownAWindowDropsItsStates)
{
    const NoteRecord record = note(QStringLiteral("body"), {100, 200, 300, 400});
    seedNotes({record});
    TestDesktop &windows = startDesktop();
    // The note owns the hover when its window closes, so the teardown has an ownership to give up.
    windows.room<NoteChromeStates>().updateStackTitleHover(true, record.id);
    const QPointer<NoteChromeState> chrome =
        windows.room<NoteChromeStates>().chromeState(record.id);
    const QPointer<NoteContentCoverState> cover =
        windows.room<NoteChromeStates>().contentCoverState(record.id);

    windows.closeNote(record.id, false, false);
    EXPECT_EQ(windows.room<NoteChromeStates>().stackTitleHoverOwnerID(), std::nullopt);
    // The ownership is gone at once, but the state objects are checked only after deferred
    // deletions have run, since no event loop does that here.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_TRUE(!chrome && !cover);
    // The old pointer is null by now, so this asks that a new state is made for the same id.
    EXPECT_NE(windows.room<NoteChromeStates>().chromeState(record.id), chrome.data())
        << "a later window starts afresh";
}

} // namespace
