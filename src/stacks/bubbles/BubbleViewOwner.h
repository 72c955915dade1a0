/*
 * Declares the adapter that answers bubble widgets on behalf of the stacks. The widgets name a
 * note by its id, a stack as a plain QObject and a Spring member by reference, so this header
 * needs no stack type beyond the forward-declared registry. Nothing is cached here: the registry
 * reference is the sole data member, and what the answers rest on lives behind it.
 */
#pragma once

#include "widgets/bubbles/StackBubbleViewOwner.h"

class StackRegistry;

// What the desktop bubbles ask of the stacks, answered through their registry.
class BubbleViewOwner final : public StackBubbleViewOwner
{
public:
    // The registry is borrowed, not copied or owned, so it has to outlive this object.
    explicit BubbleViewOwner(StackRegistry &stacks) : m_stacks(stacks) {}

    bool isSpringMember(const SpringMemberRef &member) const override;
    bool isNoteWindowOnScreen(const QUuid &noteID) const override;
    void configureStackBubbleView(QObject &stack) override;
    void configureNoteBubbleView(const QUuid &noteID) override;

    void expandNoteBubble(const QUuid &noteID) override;
    void toggleStackCollapse(QObject &stack) override;
    bool isFreshTap() override;
    Point clampedBubbleOrigin(Point wanted, Point current) const override;
    // The dragged bubble comes as a note id or as a stack pointer; either may be absent, so an
    // implementation has to test both before use.
    void updateBubbleDragTarget(const std::optional<QUuid> &noteID, QObject *stack) override;
    void clearBubbleDragTarget() override;
    bool dropDraggedBubble(const std::optional<QUuid> &noteID, QObject *stack) override;
    void noteBubbleDidMove(const QUuid &noteID) override;
    void stackBubbleDidMove(QObject &stack) override;
    void showNoteBubbleMenu(const QUuid &noteID, StackBubbleView &view) override;
    // Ownership of the menu passes to the caller, unlike showNoteBubbleMenu, which is handed the
    // view and returns nothing.
    std::unique_ptr<QMenu> stackBubbleMenu(QObject &stack) override;
    void setBubbleMenuTracking(bool tracking) override;
    double bubbleHoverSuppressionLeft() const override;

    std::optional<SpringMemberRef> springMemberRef(QObject &stack) const override;
    bool isSpringPinned(const SpringMemberRef &member) const override;
    // A press on a docked bubble settles the Spring: its pending motion and fold-backs end.
    void settleSpringForInteraction() override;
    bool isInSpringCatchZone(Point origin, std::optional<double> tolerance) const override;
    std::optional<double> springSlotSpacing() const override;
    bool canReorderDockedMember(const SpringMemberRef &member) const override;
    void reorderDockedMember(const SpringMemberRef &member, Point origin) override;
    void snapDockedMemberHome(const SpringMemberRef &member) override;
    bool hasSpringReorderSnapshot() const override;
    void clearSpringReorderSnapshot() override;
    void finishSpringReorder() override;
    bool isPlacingSpringBubble(const SpringMemberRef &member) const override;
    void cancelSpringBubblePlacement() override;
    bool updateSpringBubblePlacement(const SpringMemberRef &member, Point origin) override;
    std::optional<Point> springPlacementEndSnap(const SpringMemberRef &member,
                                                Point origin) const override;
    bool completeSpringBubblePlacement(const SpringMemberRef &member) override;
    void removeBubble(const SpringMemberRef &member) override;

private:
    // Being a reference, it can't be reseated, and the const queries above can still call the
    // registry's non-const methods through it.
    StackRegistry &m_stacks;
};
