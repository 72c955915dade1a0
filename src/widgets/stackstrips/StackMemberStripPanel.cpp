/*
 * Wraps one note's strip view in a panel; the public constructor makes the view and hands it to
 * the private one, which keeps its typed pointer.
 */
#include "widgets/stackstrips/StackMemberStripPanel.h"

#include "widgets/stackstrips/StackMemberStripView.h"
#include "widgets/stackstrips/StackStripOwner.h"

StackMemberStripPanel::StackMemberStripPanel(std::unique_ptr<StackMemberStripOwner> owner,
                                             const QUuid &noteID, QWidget *parent)
    : StackMemberStripPanel(new StackMemberStripView(std::move(owner), noteID), parent)
{}

StackMemberStripPanel::StackMemberStripPanel(StackMemberStripView *view, QWidget *parent)
    : StackStripPanel(view, parent), m_view(view)
{}
