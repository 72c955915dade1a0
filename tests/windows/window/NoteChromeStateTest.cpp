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
    const QUuid a = Identifier::make();
    const QUuid b = Identifier::make();
    const QUuid c = Identifier::make();
};

TEST_F(NoteChromeStateTest, ReplacingTheForcedTitlesWritesOnlyTheNotesThatEnteredOrLeft)
{
    TestDesktop &windows = startDesktop();
    NoteChromeState *first = windows.chromeStates().chromeState(a);
    EXPECT_EQ(windows.chromeStates().chromeState(a), first) << "one state per note";
    EXPECT_FALSE(first->forceTitleVisible());
    EXPECT_EQ(first->stackMembershipRevision(), 0);

    windows.chromeStates().setForceTitleVisibleNoteIDs({a, b});
    QSignalSpy aChanged(windows.chromeStates().chromeState(a), &NoteChromeState::changed);
    QSignalSpy bChanged(windows.chromeStates().chromeState(b), &NoteChromeState::changed);
    QSignalSpy cChanged(windows.chromeStates().chromeState(c), &NoteChromeState::changed);
    windows.chromeStates().setForceTitleVisibleNoteIDs({a, b});
    EXPECT_EQ(aChanged.size() + bChanged.size() + cChanged.size(), 0) << "an equal set";

    windows.chromeStates().setForceTitleVisibleNoteIDs({b, c});
    EXPECT_EQ(aChanged.size(), 1);
    EXPECT_FALSE(windows.chromeStates().chromeState(a)->forceTitleVisible());
    EXPECT_EQ(bChanged.size(), 0);
    EXPECT_EQ(cChanged.size(), 1);
    EXPECT_TRUE(windows.chromeStates().chromeState(c)->forceTitleVisible());
    EXPECT_EQ(windows.chromeStates().forceTitleVisibleNoteIDs(), (QSet<QUuid>{b, c}));
}

TEST_F(NoteChromeStateTest, ForcingTheTitleShowsItOnTheOpenWindow)
{
    const NoteRecord record = note(QStringLiteral("body"), {100, 200, 300, 400});
    seedNotes({record});
    TestDesktop &windows = startDesktop();
    ASSERT_NE(windows.window(record.id), nullptr);
    auto *root = windows.window(record.id)->findChild<NoteRootView *>();
    ASSERT_NE(root, nullptr);
    const auto titleShown = [root] {
        return root->editorSurface()->inputs().titleShown;
    };
    ASSERT_FALSE(titleShown());

    windows.chromeStates().setForceTitleVisible(true, record.id);
    EXPECT_TRUE(titleShown());
    windows.chromeStates().setForceTitleVisibleNoteIDs({});
    EXPECT_FALSE(titleShown());
}

TEST_F(NoteChromeStateTest, OneNoteHoldsTheStackTitleHover)
{
    TestDesktop &windows = startDesktop();
    windows.chromeStates().updateStackTitleHover(true, a);
    windows.chromeStates().updateStackTitleHover(true, b);
    EXPECT_FALSE(windows.chromeStates().chromeState(a)->stackTitleHovered());
    EXPECT_TRUE(windows.chromeStates().chromeState(b)->stackTitleHovered());
    EXPECT_EQ(windows.chromeStates().stackTitleHoverOwnerID(), b);

    QSignalSpy bChanged(windows.chromeStates().chromeState(b), &NoteChromeState::changed);
    windows.chromeStates().updateStackTitleHover(true, b);
    windows.chromeStates().updateStackTitleHover(false, a); // not the owner, not hovered
    EXPECT_EQ(bChanged.size(), 0);
    EXPECT_EQ(windows.chromeStates().stackTitleHoverOwnerID(), b);

    windows.chromeStates().updateStackTitleHover(false, b);
    EXPECT_FALSE(windows.chromeStates().chromeState(b)->stackTitleHovered());
    EXPECT_EQ(windows.chromeStates().stackTitleHoverOwnerID(), std::nullopt);

    // Only a note laid out in a stack can hold the chrome pinned.
    windows.chromeStates().setStackTitleChromePinned(true, c);
    EXPECT_FALSE(windows.chromeStates().chromeState(c)->stackTitleHovered());
    EXPECT_EQ(windows.chromeStates().stackTitleHoverOwnerID(), std::nullopt);
}

TEST_F(NoteChromeStateTest, TearingDownAWindowDropsItsStates)
{
    const NoteRecord record = note(QStringLiteral("body"), {100, 200, 300, 400});
    seedNotes({record});
    TestDesktop &windows = startDesktop();
    windows.chromeStates().updateStackTitleHover(true, record.id);
    const QPointer<NoteChromeState> chrome = windows.chromeStates().chromeState(record.id);
    const QPointer<NoteContentCoverState> cover =
        windows.chromeStates().contentCoverState(record.id);

    windows.closeNote(record.id, false, false);
    EXPECT_EQ(windows.chromeStates().stackTitleHoverOwnerID(), std::nullopt);
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_TRUE(!chrome && !cover);
    EXPECT_NE(windows.chromeStates().chromeState(record.id), chrome.data())
        << "a later window starts afresh";
}

} // namespace
