/*
 * Checks which calls LibraryView::openNotes makes for a set of notes and when the opened windows
 * come forward. Stacked notes open with their stack first; of the rest, one or two open singly and
 * three go into one openMany. Coming forward is scheduled, so the tests move the fixture's
 * scheduler by hand.
 */
#include "LibraryViewFixture.h"

namespace {

class LibraryViewOpeningTest : public LibraryViewFixture
{
protected:
    void SetUp() override
    {
        LibraryViewFixture::SetUp();
        a = addNote(QStringLiteral("A"));
        b = addNote(QStringLiteral("B"));
        c = addNote(QStringLiteral("C"));
        locked = addNote(QStringLiteral("L"), false, true);
    }

    QUuid a, b, c, locked;
};

TEST_F(LibraryViewOpeningTest, NotesOpenWithTheirStackOneByOneOrTogetherAndALockedOneAsksFirst)
{
    struct Case
    {
        const char *name;
        QList<QUuid> ids;
        QStringList calls;
    };
    services->stacked = {b};
    services->unlocked = {};
    // The reason shown to the user follows the recorded call, so the wording is checked along with
    // the note.
    const QString unlock = call("unlock", {locked}) + u" Unlock to open this note";
    // Stacked notes are taken out before the rest are counted: {a, b, c} with b stacked leaves
    // two, which open singly. A locked note asks for its unlock only when it is requested alone.
    const QList<Case> cases{
        {"stacked", {b}, {call("openWithStack", {b})}},
        {"two", {c, a}, {call("openWindow", {c}), call("openWindow", {a})}},
        {"three", {a, c, locked}, {call("openMany", {a, c, locked})}},
        {"stacked leaves two",
         {a, b, c},
         {call("openWithStack", {b}), call("openWindow", {a}), call("openWindow", {c})}},
        {"locked", {locked}, {unlock, call("openWindow", {locked})}},
        {"locked beside another",
         {locked, a},
         {call("openWindow", {locked}), call("openWindow", {a})}},
        {"none", {}, {}},
    };
    for (const Case &test : cases) {
        SCOPED_TRACE(test.name);
        services->calls.clear();
        view->openNotes(test.ids);
        EXPECT_EQ(calls(), test.calls);
    }

    services->calls.clear();
    services->stacked = {locked};
    view->openNotes({locked});
    EXPECT_EQ(calls(), (QStringList{call("openWithStack", {locked}), unlock}))
        << "a locked note asked for alone is offered its unlock, stacked too";
    services->calls.clear();
    view->openNotes({locked, a});
    EXPECT_EQ(calls(), (QStringList{call("openWithStack", {locked}), call("openWindow", {a})}));

    services->calls.clear();
    services->stacked = {};
    services->unlocked = {locked};
    view->openNotes({locked});
    EXPECT_EQ(calls(), QStringList{call("openWindow", {locked})}) << "unlocked already";
}

TEST_F(LibraryViewOpeningTest, OpenedWindowsComeForwardInOrderAShortWhileLaterSkippingClosedOnes)
{
    // All three get an openWindow call, but b has no window by the time they come forward and is
    // skipped.
    services->withWindow = {a, c}; // b's window closed meanwhile
    view->openNotes({a, b, c});
    services->calls.clear();
    scheduler.advanceSeconds(0.1);
    EXPECT_TRUE(calls().isEmpty());
    // Nothing may happen at 0.1 seconds and both calls must have been made by 0.12, which pins the
    // delay between the two.
    scheduler.advanceSeconds(0.02);
    EXPECT_EQ(calls(), (QStringList{call("front", {a}), call("front", {c})}));

    // A library closed before then brings nothing forward.
    services->calls.clear();
    view->openNotes({c});
    // The call is already scheduled when the view goes, and must be dropped with it.
    view.reset();
    scheduler.advanceSeconds(1);
    EXPECT_EQ(calls(), QStringList{call("openWindow", {c})});
}

} // namespace
