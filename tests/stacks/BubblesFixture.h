#pragma once

#include "StacksFixture.h"
#include "model/stacks/SpringMemberRef.h"
#include "stacks/NoteStack.h"
#include "stacks/StackController.h"
#include "stacks/bubbles/StackBubbleRegistry.h"
#include "stacks/spring/dock/SpringDock.h"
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
        stack.bubblePanel = &panel;
        return panel;
    }

    // A Spring member standing as a shown bubble: a note's, or a registered stack's of two notes.
    SpringMemberRef noteMember(Point at = {700, 500})
    {
        const QUuid noteID = QUuid::createUuid();
        noteBubble(at, noteID);
        return SpringMemberRef::note(noteID);
    }

    SpringMemberRef stackMember(Point at = {700, 600})
    {
        NoteStack *stack = registeredStack({QUuid::createUuid(), QUuid::createUuid()});
        stackBubble(*stack, at);
        return SpringMemberRef::stack(*stack);
    }

    StackBubblePanel &bubbleOf(const SpringMemberRef &member)
    {
        return *controller().springDock().springMemberBubblePanel(member);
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
