/*
 * Wraps a mini's content as its first child and turns a click or an assistive activation into one
 * call of the owner's callback. Without a callback both do nothing and no hint is given.
 */
#include "library/minis/MiniFrameNode.h"

#include <QtCore/QCoreApplication>

MiniFrameNode::MiniFrameNode(std::unique_ptr<CardNode> content, std::function<void()> onActivate,
                             QString name)
    : m_onActivate(std::move(onActivate)), m_name(std::move(name))
{
    addChild(std::move(content));
}

QSizeF MiniFrameNode::layout(double offeredWidth)
{
    return layoutFirstChild(offeredWidth);
}

void MiniFrameNode::pointerReleased(QPointF point, bool inside)
{
    // Only where the pointer is let go counts: a press dragged off the mini opens nothing.
    Q_UNUSED(point)
    if (inside)
        accessibleActivate();
}

QString MiniFrameNode::accessibleHint() const
{
    if (!m_onActivate)
        return {};
    return QCoreApplication::translate("FanCard", "Opens this embedded information in its note");
}

void MiniFrameNode::accessibleActivate()
{
    if (!m_onActivate)
        return;
    // A copy: the owner may rebuild the body, and this node with it.
    const std::function<void()> activate = m_onActivate;
    activate();
}
