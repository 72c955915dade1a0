#include "FormedSpring.h"
#include "StacksFixture.h"
#include "model/bubbles/StackBubbleLook.h"
#include "model/preferences/AppPreferences.h"
#include "platform/desktop/ScreenSpace.h"
#include "stacks/bubbles/StackBubbleRegistry.h"
#include "stacks/bubbles/StackBubbles.h"
#include "stacks/spring/dock/SpringDock.h"
#include "widgets/bubbles/StackBubblePanel.h"

#include <QtGui/QWindow>
#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

// The Spring's bubble windows while hidden, on the real controller and window manager. Their
// native windows are made before they are placed, at the toolkit's default frame; a window
// manager that takes a window over at its first show may report that frame back, and the
// widget keeps it, so the native window has to hold the real frame before the show (a bubble
// once kept a 640 × 480 window reaching below the screen). And a window manager may lose a show
// that closely follows a hide, so a hidden bubble put back behind the anchor never shows.
class HiddenBubbleWindowTest : public StacksFixture
{
protected:
    // A folded Spring around an anchor at (9, 9) holding the note's bubble, collapsed into it.
    StackBubblePanel *collapseIntoFoldedSpring(FormedSpring &formed, const NoteRecord &record)
    {
        AppPreferences preferences = store->preferences();
        preferences.springEnabled = true;
        store->setPreferences(preferences);
        formed.anchor().setOrigin({9, 9});
        controller().springState().isCollapsed = true;
        controller().stackBubbles().collapseNoteToBubble(record.id, std::nullopt, true);
        return controller().bubbles.noteBubblePanels.value(record.id);
    }
};

// Counts the times a window is shown.
class ShowCounter : public QObject
{
public:
    int shows = 0;

protected:
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        if (event->type() == QEvent::Show)
            ++shows;
        return QObject::eventFilter(watched, event);
    }
};

TEST_F(HiddenBubbleWindowTest, ABubbleTuckedBehindTheFoldedAnchorHasItsFrameBeforeItFirstShows)
{
    const NoteRecord record = note(u"n1"_s, {300, 560, 220, 180});
    openNotes({record});
    FormedSpring formed(controller(), scheduler);
    FanBubblePanel &anchor = formed.anchor();
    StackBubblePanel *bubble = collapseIntoFoldedSpring(formed, record);
    ASSERT_TRUE(bubble);
    ASSERT_TRUE(controller().springDock().isSpringMember(SpringMemberRef::note(record.id)));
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

TEST_F(HiddenBubbleWindowTest, ABubbleFadedOutByTheFoldStaysHiddenWhenTheColumnSnapsToTheAnchor)
{
    const NoteRecord record = note(u"n1"_s, {300, 560, 220, 180});
    openNotes({record});
    FormedSpring formed(controller(), scheduler);
    formed.anchor().orderFront();
    StackBubblePanel *bubble = collapseIntoFoldedSpring(formed, record);
    ASSERT_TRUE(bubble);
    controller().springDock().expandSpring();
    scheduler.advanceSeconds(0.6);
    ASSERT_TRUE(bubble->isVisible());

    // The fold's fade ends before its move: the bubble is out of sight on its way in.
    controller().springDock().collapseSpring();
    scheduler.advanceSeconds(0.17);
    ASSERT_FALSE(bubble->isVisible());
    ASSERT_NE(bubble->origin(), Point(9, 9));
    ShowCounter counter;
    bubble->installEventFilter(&counter);
    controller().springDock().interruptSpringMotion(true);
    EXPECT_EQ(counter.shows, 0);
    EXPECT_FALSE(bubble->isVisible());
    EXPECT_EQ(bubble->origin(), Point(9, 9));
    EXPECT_DOUBLE_EQ(bubble->alpha(), 1) << "whole for the next fan-out";
    bubble->removeEventFilter(&counter);
    delete bubble;
}
