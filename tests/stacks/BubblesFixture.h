#pragma once

#include "StacksFixture.h"
#include "widgets/bubbles/StackBubblePanel.h"
#include "widgets/bubbles/StackBubbleView.h"

#include <QtCore/QPointer>

// Stacks on the real controller with desktop bubbles standing as a collapse leaves them: the
// panels are made here and registered with the controller directly.
class BubblesFixture : public StacksFixture
{
protected:
    void TearDown() override
    {
        deleteBubblePanels();
        StacksFixture::TearDown();
    }

    // Before their controller goes: the views hold it.
    void deleteBubblePanels()
    {
        for (const QPointer<StackBubblePanel> &panel : std::as_const(panels))
            delete panel.data();
        panels.clear();
    }

    // A shown note bubble standing at its remembered origin.
    StackBubblePanel &noteBubble(Point origin, const QUuid &noteID = QUuid::createUuid())
    {
        StackBubblePanel &panel = madePanel(
            StackBubbleView::makeNoteBubble(controller().bubbleViewOwner(), noteID, scheduler),
            origin);
        controller().bubbles.noteBubblePanels.insert(noteID, &panel);
        controller().bubbles.noteBubbleOrigins.insert(noteID, origin);
        return panel;
    }

    // A collapsed stack's shown bubble.
    StackBubblePanel &stackBubble(NoteStack &stack, Point origin)
    {
        StackBubblePanel &panel = madePanel(
            StackBubbleView::makeStackBubble(controller().bubbleViewOwner(), stack, scheduler),
            origin);
        stack.isCollapsed = true;
        stack.bubbleOrigin = origin;
        stack.chrome.bubblePanel = &panel;
        return panel;
    }

private:
    StackBubblePanel &madePanel(std::unique_ptr<StackBubbleView> view, Point origin)
    {
        auto *panel = new StackBubblePanel(std::move(view));
        panels.append(panel);
        panel->setOrigin(origin);
        panel->orderFront();
        return *panel;
    }

    QList<QPointer<StackBubblePanel>> panels;
};
