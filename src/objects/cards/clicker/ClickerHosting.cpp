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
    FloatingClickerView::Delegate delegate{cardChromeDelegate<FloatingClickerView>(*this)};
    delegate.update = [this](const FloatingClicker &changed, const QString &actionName) {
        update(changed, actionName);
    };
    auto *view =
        new FloatingClickerView(record, std::move(delegate), textViewScheduler(m_kind.textView()));
    view->setFrame(frameFor(record));
    return view;
}

Rect ClickerHosting::frameFor(const FloatingClicker &clicker) const
{
    const double scale = FloatingClicker::heldScale(clicker.scale);
    const double width = std::min(m_kind.widestBody(), FloatingClickerView::baseBodyWidth * scale);
    const double height =
        FloatingClickerView::baseBodyHeight * width / FloatingClickerView::baseBodyWidth;
    return m_kind.frameAround({clicker.x, clicker.y}, {width, height});
}

QUuid ClickerHosting::insert()
{
    return m_kind.insertNew(
        {}, {FloatingClickerView::baseBodyWidth, FloatingClickerView::baseBodyHeight},
        QStringLiteral("Insert Clicker"));
}
