#include "ActionRailFixture.h"
#include "FakeTitleRailEnvironment.h"
#include "TestShell.h"
#include "platform/desktop/ScreenSpace.h"
#include "stacks/NoteStack.h"
#include "stacks/chrome/NoteStackChromeState.h"
#include "widgets/stackstrips/StackHandleStripPanel.h"
#include "windows/manager/rooms/shell/ShellDisplay.h"
#include "windows/titlecontrols/TitleRailCoordinator.h"
#include "windows/window/reach/NoteWindowFrame.h"
#include "windows/window/reach/NoteWindowWidget.h"

#include <QtCore/QRectF>

// The stack's action rail and the front note's title rail both want the pile's left side. The
// pile's two notes and their title rails are real; the pointer and the window stack under it
// are lent to both rails.
class ActionRailTitleRailTest : public ActionRailFixture
{
protected:
    using StackedWindow = TitleRailEnvironment::StackedWindow;

    const Point onFrontTitle{650, 490};

    void lendShellHooks(TestShell &shell) override
    {
        titles.layout = screens;
        titles.reducedMotion = true;
        // From the top: the stack's rail, its handle strip over the back note's band, the front
        // note, the back note.
        titles.stacking = [this](Point point) -> std::optional<QList<StackedWindow>> {
            QList<StackedWindow> under;
            const QList<QWidget *> chrome = {stack->chrome.stackActionRailPanel.data(),
                                             stack->chrome.handleStripPanel.data()};
            for (QWidget *panel : chrome) {
                if (panel && panel->isVisible() &&
                    ScreenSpace::fromQt(QRectF(panel->geometry())).contains(point))
                    under.append({panel, false});
            }
            for (const NoteRecord *note : {&front, &back}) {
                if (NoteWindow *window = desktop->window(note->id);
                    window && noteWindowFrame(*window).contains(point))
                    under.append({asWidget(window), false});
            }
            return under;
        };
        shell.display.titleRailEnvironment = &titles;
    }

    // The pointer rests at `at` for `seconds`: both rails take their samples meanwhile.
    void restAt(Point at, const std::optional<QUuid> &over, double seconds)
    {
        titles.pointer = at;
        for (double elapsed = 0; elapsed <= seconds; elapsed += 1.0 / 60) {
            sample(at, over);
            scheduler.advanceSeconds(1.0 / 60);
        }
    }
    TitleRailCoordinator &titleRail() const { return *desktop->titleRail(front.id); }

    FakeTitleRailEnvironment titles;
};

// Resting on the front note's title brings up both rails side by side; on its way to the
// stack's top chip the pointer finds it where it came up, and the title rail goes.
TEST_F(ActionRailTitleRailTest, BothRailsShowWholeAndTheStacksStaysPutWhenTheTitleRailGoes)
{
    reduceMotion(true);
    ASSERT_TRUE(desktop->titleRail(front.id));
    restAt(onFrontTitle, front.id, 1);
    ASSERT_TRUE(titleRail().isShown());
    ASSERT_TRUE(railShown());
    const Rect stackRail = rail().frame();
    EXPECT_FALSE(stackRail.intersects(titleRail().panelFrame()))
        << "the stack's rail covers the title rail's chips";
    EXPECT_TRUE(rail().displayedOnLeft());
    EXPECT_LE(stackRail.maxX(), titleRail().panelFrame().minX());

    const Point topChip{stackRail.midX(), stackRail.maxY() - 25};
    restAt(topChip, std::nullopt, 1);
    EXPECT_FALSE(titleRail().isShown());
    EXPECT_TRUE(railShown());
    EXPECT_EQ(rail().frame(), stackRail) << "the chips stay under the pointer";
}
