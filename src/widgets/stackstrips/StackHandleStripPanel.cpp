/*
 * Creates the strip's view around the owner; the private constructor lets one new pointer reach
 * both the base panel and `m_view`.
 */
#include "widgets/stackstrips/StackHandleStripPanel.h"

#include "widgets/stackstrips/StackHandleStripView.h"
#include "widgets/stackstrips/StackStripOwner.h"

StackHandleStripPanel::StackHandleStripPanel(std::unique_ptr<StackHandleStripOwner> owner,
                                             QWidget *parent)
    : StackHandleStripPanel(new StackHandleStripView(std::move(owner)), parent)
{}

StackHandleStripPanel::StackHandleStripPanel(StackHandleStripView *view, QWidget *parent)
    : StackStripPanel(view, parent), m_view(view)
{}
