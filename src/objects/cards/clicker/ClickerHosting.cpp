/*
 * Ties the clicker record to its view: it instantiates the shared card templates for this pair,
 * gives them the undo names and a view factory, and passes framing and inserting on to the kind
 * slot. Both of those start from the card's unscaled body size.
 */
#include "objects/cards/clicker/ClickerHosting.h"

#include "editor/textview/reach/TextViewTiming.h"
#include "objects/cards/PlainCardKindImpl.h"
#include "objects/cards/clicker/FloatingClickerView.h"
#include "platform/time/Scheduler.h"

template class FloatingKindSlot<FloatingClicker, FloatingClickerView>;
template class PlainCardKind<FloatingClicker, FloatingClickerView>;
template class CardKindHosting<FloatingClicker, FloatingClickerView, ClickerHosting>;

ClickerHosting::ClickerHosting(FloatingObjectHost &host)
    : CardKindHosting(host, {QStringLiteral("Move Clicker"), QStringLiteral("Resize Clicker"),
                             QStringLiteral("Remove Clicker")})
{
    installViews(this, &ClickerHosting::makeView);
}

FloatingClickerView *ClickerHosting::makeView(const FloatingClicker &record)
{
    return new FloatingClickerView(record, recordCardDelegate<FloatingClickerView>(*this),
                                   textViewScheduler(m_kind.textView()));
}

Rect ClickerHosting::frameFor(const FloatingClicker &clicker) const
{
    // The stored scale passes through heldScale first, so the frame follows the held scale and not
    // the raw record value.
    return m_kind.scaledFrameAround(
        {clicker.x, clicker.y},
        {FloatingClickerView::baseBodyWidth, FloatingClickerView::baseBodyHeight},
        FloatingClicker::heldScale(clicker.scale));
}

QUuid ClickerHosting::insert()
{
    return m_kind.insertNew(
        {}, {FloatingClickerView::baseBodyWidth, FloatingClickerView::baseBodyHeight},
        QStringLiteral("Insert Clicker"));
}
