#include "WindowsFixture.h"
#include "windows/window/NoteRootView.h"
#include "windows/chrome/PeekEdgeGlyphPair.h"
#include "windows/chrome/ReturnGlyphButton.h"
#include "windows/services/StackServices.h"

#include <QtTest/QTest>
#include <QtWidgets/QAbstractButton>
#include <QtWidgets/QApplication>
#include <QtWidgets/QMenu>

using namespace Qt::StringLiterals;

namespace {

// A stack that holds one note peeked out of it, and records what is asked of it.
class OnePeekedNoteStack final : public StackServices
{
public:
    explicit OnePeekedNoteStack(QUuid *peeked, QStringList *calls)
        : m_peeked(peeked), m_calls(calls)
    {}
    void restoreStacks() override {}
    std::optional<bool> peekedOutState(const QUuid &noteID) const override
    {
        return noteID == *m_peeked ? std::optional(true) : std::nullopt;
    }
    bool returnPeekedNoteIfOut(const QUuid &noteID) override { return record(u"return"_s, noteID); }
    bool removeFromStack(const QUuid &noteID) override { return record(u"remove"_s, noteID); }

private:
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
        if (peeked)
            peekedID = record.id;
        adjustShell = [this](NoteWindowManager::Shell &shell) {
            shell.makeStackController = [this](NoteWindowManager &) {
                return std::make_unique<OnePeekedNoteStack>(&peekedID, &calls);
            };
        };
        startManager();
        // The stacks come back on the launch's next turn.
        scheduler.runDue();
        // The arrow stands on the close-button edge when the pile lies away from the badges.
        AppPreferences preferences = store->preferences();
        preferences.chromeBadgesOnLeft = true;
        store->setPreferences(preferences);
        window = manager->window(record.id);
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
    auto *menu = window->findChild<QMenu *>(u"peeked-note-close-menu"_s);
    ASSERT_TRUE(menu) << "a peeked note is not closed at once";
    QStringList titles;
    for (const QAction *action : menu->actions())
        titles << action->text();
    EXPECT_EQ(titles, (QStringList{u"Remove from Stack"_s, u"Close Note"_s}));
    menu->actions().first()->trigger();
    menu->close();
    EXPECT_EQ(calls, QStringList{u"remove"_s});
    EXPECT_TRUE(stored(record.id).isOpen) << "removing leaves the note where it is";

    QTest::mouseClick(pair.returnButton(), Qt::LeftButton);
    EXPECT_EQ(calls, (QStringList{u"remove"_s, u"return"_s})) << "the arrow returns it";
}

TEST_F(NotePeekEdgeTest, ANoteOutsideAStackShowsNoPeekEdge)
{
    const NoteRecord record = note(u"alone"_s, {100, 100, 330, 480});
    const PeekEdgeGlyphPair *pair = open(record, false);
    scheduler.runDue();
    EXPECT_FALSE(pair && pair->isVisible());
    EXPECT_TRUE(calls.isEmpty());
}
