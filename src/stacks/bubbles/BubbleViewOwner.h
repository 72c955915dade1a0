#pragma once

#include "widgets/bubbles/StackBubbleViewOwner.h"

class StackController;

// What the desktop bubbles ask of the stack controller, answered by it. The Spring's reorder
// and placement drags answer as without a Spring, and a stack bubble's move and menu as
// without stack bubbles, until those are formed on screen.
class BubbleViewOwner final : public StackBubbleViewOwner
{
public:
    explicit BubbleViewOwner(StackController &stacks) : m_stacks(stacks) {}

    bool isSpringMember(const SpringMemberRef &member) const override;
    bool isNoteWindowOnScreen(const QUuid &noteID) const override;
    void configureStackBubbleView(QObject &stack) override;
    void configureNoteBubbleView(const QUuid &noteID) override;

    void expandNoteBubble(const QUuid &noteID) override;
    void toggleStackCollapse(QObject &stack) override;
    bool isFreshTap() override;
    Point clampedBubbleOrigin(Point wanted, Point current) const override;
    void updateBubbleDragTarget(const std::optional<QUuid> &noteID, QObject *stack) override;
    void clearBubbleDragTarget() override;
    bool dropDraggedBubble(const std::optional<QUuid> &noteID, QObject *stack) override;
    void noteBubbleDidMove(const QUuid &noteID) override;
    void showNoteBubbleMenu(const QUuid &noteID, StackBubbleView &view) override;
    void setBubbleMenuTracking(bool tracking) override;
    double bubbleHoverSuppressionLeft() const override;

    std::optional<SpringMemberRef> springMemberRef(QObject &stack) const override;
    bool isSpringPinned(const SpringMemberRef &member) const override;
    // A press on a docked bubble settles the Spring: its pending motion and fold-backs end.
    void wakeSpring() override;
    bool hasSpringReorderSnapshot() const override;
    void clearSpringReorderSnapshot() override;

private:
    StackController &m_stacks;
};
