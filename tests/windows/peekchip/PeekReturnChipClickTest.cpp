/*
 * Checks what a click on the return chip of a peeked-out note does to keyboard focus and what it
 * asks of the stack. A fake stack service reports one note as peeking out and records each return
 * request, and the shell is given it before the desktop starts. The note is declared peeked only
 * after its window is exposed, so the chip appears through a state revision, and the test then
 * clicks it twice.
 */
#include "../FamilyStacks.h"
#include "../WindowsFixture.h"
#include "TestShell.h"
#include "widgets/chips/StackPeekActionChipView.h"
#include "widgets/chips/StackPeekActionsPanel.h"
#include "windows/manager/NoteViewModel.h"
#include "windows/manager/rooms/shell/ShellStacks.h"
#include "windows/peekchip/PeekReturnChipCoordinator.h"
#include "windows/peekchip/PeekReturnChipMount.h"
#include "windows/services/PeekedOutMembers.h"
#include "windows/services/StackMemberPlacement.h"
#include "windows/services/StackMembership.h"
#include "windows/window/reach/NoteWindowFocus.h"
#include "windows/window/reach/NoteWindowTextView.h"

#include <QtTest/QTest>

namespace {

// Stacks in which one note peeks out to the right, and that note down every return asked of
// them.
class OnePeekedNote final : public StackMembership, public PeekedOutMembers
{
public:
    std::optional<StackMemberPlacement> stackPlacement(const QUuid &noteID) const override
    {
        if (noteID != peekedID)
            return std::nullopt;
        StackMemberPlacement placement;
        placement.peekedOut = true;
        return placement;
    }
    std::optional<PeekSide> peekedOutSide(const QUuid &noteID) const override
    {
        return noteID == peekedID ? std::optional(PeekSide::Right) : std::nullopt;
    }
    // Records the request and reports success without moving anything. The note stays peeked out,
    // so the chip can be clicked a second time.
    bool returnPeekedNoteIfOut(const QUuid &noteID) override
    {
        returnsAsked.append(noteID);
        return true;
    }

    QUuid peekedID;
    QList<QUuid> returnsAsked;
};

} // namespace

class PeekReturnChipClickTest : public WindowsFixture
{
protected:
    void SetUp() override
    {
        WindowsFixture::SetUp();
        seedNotes({peeked});
        // Must be set before startDesktop(), which builds the shell. The same object is passed
        // twice, once for each of the two interfaces it implements.
        adjustShell = [this](TestShell &shell) {
            installFamilyStacks(shell, stacks, stacks);
        };
        startDesktop();
        ASSERT_TRUE(desktop->window(peeked.id) &&
                    waitUntilExposed(*desktop->windowWidget(peeked.id)));
        // Makes sure the desktop really asks the fake; otherwise the later checks would say
        // nothing about the chip.
        ASSERT_EQ(&stackMembershipOf(*desktop), stacks.get());
        stacks->peekedID = peeked.id;
        // Setting peekedID tells nobody. The revision makes the desktop look at this note again,
        // and the 0.3 seconds let the scheduled work that follows run.
        desktop->bumpStateRevision({peeked.id});
        scheduler.advanceSeconds(0.3);
    }

    NoteRecord peeked = note(QStringLiteral("peeked"), {500, 300, 300, 300});
    // Shared with the shell it is installed in, while the test keeps its own handle to set the
    // note and read the requests.
    const std::shared_ptr<OnePeekedNote> stacks = std::make_shared<OnePeekedNote>();
};

TEST_F(PeekReturnChipClickTest, AClickTakesTheKeyboardFromTheTextAndAsksTheStackForTheNote)
{
    NoteWindow *window = desktop->window(peeked.id);
    QWidget *widget = desktop->windowWidget(peeked.id);
    PeekReturnChipCoordinator &chip = widget->findChild<PeekReturnChipMount *>()->coordinator();
    ASSERT_TRUE(chip.panel() && chip.panel()->isVisible());
    noteWindowTextView(window)->setFocus();
    // Without the text holding focus beforehand, the later check that the window itself has it
    // would prove nothing.
    ASSERT_EQ(widget->focusWidget(), noteWindowTextView(window));

    StackPeekActionChipView *view = chip.returnChip();
    QTest::mouseClick(view, Qt::LeftButton, {}, view->rect().center());
    EXPECT_EQ(stacks->returnsAsked, QList<QUuid>{peeked.id});
    EXPECT_EQ(widget->focusWidget(), widget);
    EXPECT_TRUE(noteWindowKeepsEditorBlurred(*window));

    // A second click finds the window holding the keyboard and goes straight to the stack.
    setNoteWindowKeepsEditorBlurred(*window, false);
    QTest::mouseClick(view, Qt::LeftButton, {}, view->rect().center());
    EXPECT_EQ(stacks->returnsAsked.size(), 2);
    EXPECT_FALSE(noteWindowKeepsEditorBlurred(*window));
}
