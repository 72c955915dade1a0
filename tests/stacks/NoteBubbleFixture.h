#pragma once

#include "StackPeekFixture.h"
#include "stacks/StackController.h"
#include "stacks/bubbles/StackBubbleRegistry.h"
#include "widgets/bubbles/StackBubblePanel.h"
#include "widgets/bubbles/StackBubbleView.h"

#include <QtCore/QPointer>
#include <QtWidgets/QApplication>

// The pile and loose note of StackPeekFixture, with bubbles put straight into the controller's
// registry as a collapse leaves them, and what the controller announced.
class NoteBubbleFixture : public StackPeekFixture
{
protected:
    void TearDown() override
    {
        for (const QPointer<StackBubblePanel> &panel : std::as_const(panels))
            delete panel.data();
        StackPeekFixture::TearDown();
    }

    void startBubbles(std::function<void(TestShell &)> alsoAdjust = {})
    {
        startPile(std::move(alsoAdjust));
        QObject::connect(&controller(), &StackController::announced,
                         [this](const QString &text) { announced.append(text); });
    }

    // A bubble standing for the note at the origin, ordered out as a collapse leaves it.
    QPointer<StackBubblePanel> bubbleFor(const QUuid &noteID, Point origin)
    {
        StackController &stacks = controller();
        auto *panel = new StackBubblePanel(
            StackBubbleView::makeNoteBubble(stacks.bubbleViewOwner(), noteID, scheduler));
        panel->setOrigin(origin);
        stacks.bubbles.noteBubblePanels.insert(noteID, panel);
        stacks.bubbles.noteBubbleOrigins.insert(noteID, origin);
        panels.append(panel);
        return panel;
    }

    // Deleted panels go once the event loop has seen them.
    static void letDeletionsRun()
    {
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }

    void setReduceMotion(bool on)
    {
        setFlightsReduceMotion([on] { return on; });
    }

    QStringList announced;
    QList<QPointer<StackBubblePanel>> panels;
};
