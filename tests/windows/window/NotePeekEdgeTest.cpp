#include "FamilyStacks.h"
#include "TestShell.h"
#include "WindowsFixture.h"
#include "windows/chrome/PeekEdgeGlyphPair.h"
#include "windows/chrome/ReturnGlyphButton.h"
#include "windows/services/PeekedOutMembers.h"
#include "windows/services/StackMembership.h"
#include "windows/window/NoteRootView.h"
#include "windows/window/NoteWindow.h"

#include <QtTest/QTest>
#include <QtWidgets/QAbstractButton>
#include <QtWidgets/QApplication>

using namespace Qt::StringLiterals;

namespace {

// A stack that holds one note peeked out of it, and records what is asked of it.
class OnePeekedNoteStack final : public StackMembership, public PeekedOutMembers
{
public:
    // Both pointers are borrowed and read at each call, so a later change to the fixture's peeked
    // ID takes effect without a new stack.
    explicit OnePeekedNoteStack(QUuid *peeked, QStringList *calls)
        : m_peeked(peeked), m_calls(calls)
    {}
    // Answers true or nothing, never false: a note other than the peeked one is unknown to this
    // stack, not a member lying in its pile.
    std::optional<bool> peekedOutState(const QUuid &noteID) const override
    {
        return noteID == *m_peeked ? std::optional(true) : std::nullopt;
    }
    bool returnPeekedNoteIfOut(const QUuid &noteID) override { return record(u"return"_s, noteID); }
    void showPeekedMemberMenu(const QUuid &noteID) override { record(u"peeked menu"_s, noteID); }

private:
    // Logs the call before it compares the ID, so a request for the wrong note still shows up in
    // the list.
    bool record(const QString &call, const QUuid &noteID)
    {
        m_calls->append(call);
        return noteID == *m_peeked;
    }
    QUuid *m_peeked;
    QStringList *m_calls;
};

class NotePeekEdgeTest : public WindowsFixture
{
protected:
    // The note's peek arrow and close glyph; none while the note has never peeked out.
    PeekEdgeGlyphPair *open(const NoteRecord &record, bool peeked)
    {
        seedNotes({record});
        // Without this the ID stays null and matches no stored note, so the stack knows nothing of
        // the one that is opened.
        if (peeked)
            peekedID = record.id;
        // Must be set before startDesktop(), which builds the shell this hook changes. One object
        // is passed twice because it plays both roles, membership and peeked-out members.
        adjustShell = [this](TestShell &shell) {
            const auto stack = std::make_shared<OnePeekedNoteStack>(&peekedID, &calls);
            installFamilyStacks(shell, stack, stack);
        };
        startDesktop();
        // The stacks come back on the launch's next turn.
        scheduler.runDue();
        // The arrow stands on the close-button edge when the pile lies away from the badges.
        AppPreferences preferences = store->preferences();
        preferences.chromeBadgesOnLeft = true;
        store->setPreferences(preferences);
        window = desktop->window(record.id);
        EXPECT_TRUE(QTest::qWaitForWindowExposed(window));
        scheduler.runDue();
        return window->findChild<NoteRootView *>()->peekEdgePair();
    }

    QUuid peekedID;
    QStringList calls;
    NoteWindow *window = nullptr;
};

} // namespace

TEST_F(NotePeekEdgeTest, APeekedNotesCloseButtonOffersToLeaveTheStack)
{
    const NoteRecord record = note(u"peeked"_s, {100, 100, 330, 480});
    PeekEdgeGlyphPair *peekEdge = open(record, true);
    ASSERT_NE(peekEdge, nullptr);
    PeekEdgeGlyphPair &pair = *peekEdge;
    ASSERT_TRUE(processEventsUntil([&] { return pair.isVisible(); }));
    ASSERT_TRUE(pair.closeButton());

    pair.closeButton()->click();
    // The list is compared whole, so an extra request or a second menu would fail here as well.
    EXPECT_EQ(calls, QStringList{u"peeked menu"_s}) << "its stack's menu asks first";
    EXPECT_TRUE(stored(record.id).isOpen) << "a peeked note is not closed at once";

    QTest::mouseClick(pair.returnButton(), Qt::LeftButton);
    EXPECT_EQ(calls, (QStringList{u"peeked menu"_s, u"return"_s})) << "the arrow returns it";
}

TEST_F(NotePeekEdgeTest, ANoteOutsideAStackShowsNoPeekEdge)
{
    const NoteRecord record = note(u"alone"_s, {100, 100, 330, 480});
    const PeekEdgeGlyphPair *pair = open(record, false);
    scheduler.runDue();
    // Either no pair at all or a hidden one will do.
    EXPECT_FALSE(pair && pair->isVisible());
    EXPECT_TRUE(calls.isEmpty());
}
