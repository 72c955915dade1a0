#include "FormedSpring.h"
#include "StacksFixture.h"
#include "model/bubbles/StackBubbleLook.h"
#include "model/preferences/AppPreferences.h"
#include "platform/desktop/ScreenSpace.h"
#include "widgets/bubbles/StackBubblePanel.h"

#include <QtGui/QWindow>
#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

// Bubble windows placed while hidden, on the real controller: their native windows are made
// before they are placed, at the toolkit's default frame. A window manager that takes a window
// over at its first show may report that frame back, and the widget keeps it, so the native
// window has to hold the real frame before the show: a bubble once kept a 640 × 480 window,
// its drawing reaching below the screen.
class HiddenBubbleFrameTest : public StacksFixture
{};

TEST_F(HiddenBubbleFrameTest, ABubbleTuckedBehindTheFoldedAnchorHasItsFrameBeforeItFirstShows)
{
    const NoteRecord record = note(u"n1"_s, {300, 560, 220, 180});
    openNotes({record});
    AppPreferences preferences = store->preferences();
    preferences.springEnabled = true;
    store->setPreferences(preferences);
    FormedSpring formed(controller(), scheduler);
    FanBubblePanel &anchor = formed.anchor();
    anchor.setOrigin({9, 9});
    controller().springState().isCollapsed = true;

    controller().collapseNoteToBubble(record.id, std::nullopt, true);
    StackBubblePanel *bubble = controller().bubbles.noteBubblePanels.value(record.id);
    ASSERT_TRUE(bubble);
    ASSERT_TRUE(controller().isSpringMember(SpringMemberRef::note(record.id)));
    ASSERT_FALSE(bubble->isVisible());
    ASSERT_FALSE(anchor.isVisible());
    EXPECT_EQ(bubble->origin(), Point(9, 9));

    const double side = StackBubbleLook::viewSide;
    const QRect bubbleFrame = ScreenSpace::toQt(Rect({9, 9}, {side, side})).toRect();
    for (const QWidget *window : {static_cast<QWidget *>(bubble), static_cast<QWidget *>(&anchor)}) {
        ASSERT_TRUE(window->windowHandle()) << window->objectName().toStdString();
        EXPECT_EQ(window->windowHandle()->geometry(), window->geometry())
            << window->objectName().toStdString();
    }
    EXPECT_EQ(bubble->windowHandle()->geometry().topLeft(), bubbleFrame.topLeft());
    EXPECT_EQ(bubble->windowHandle()->geometry().size(), QSize(int(side), int(side)));
    delete bubble;
}
