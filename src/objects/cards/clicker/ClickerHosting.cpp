#include "objects/cards/clicker/ClickerHosting.h"

#include "editor/textview/MirvoTextView.h"
#include "objects/hosting/KindHostings.h"
#include "platform/time/Scheduler.h"

ClickerHosting &ClickerHosting::install(FloatingObjectHost &host)
{
    return *new ClickerHosting(host);
}

ClickerHosting *ClickerHosting::of(const FloatingObjectHost &host)
{
    return KindHostings::on<ClickerHosting>(host, FloatingKind::clicker);
}

ClickerHosting::ClickerHosting(FloatingObjectHost &host)
    : CardKindHosting(host, FloatingKind::clicker,
                      {QStringLiteral("Move Clicker"), QStringLiteral("Resize Clicker"),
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
        new FloatingClickerView(record, std::move(delegate), m_kind.textView().scheduler());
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
    constexpr double margin = Kind::margin;
    FloatingClicker record;
    record.id = QUuid::createUuid();
    record.addedAt = m_kind.textView().scheduler().clock().now();
    const Point body =
        m_kind.insertionBodyOrigin({FloatingClickerView::baseBodyWidth + 2 * margin,
                                    FloatingClickerView::baseBodyHeight + 2 * margin});
    record.x = body.x;
    record.y = body.y;
    return m_kind.insert(record, QStringLiteral("Insert Clicker"));
}
