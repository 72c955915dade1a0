#include "objects/cards/countdown/CountdownHosting.h"

#include "editor/textview/reach/TextViewTiming.h"
#include "editor/textview/reach/TextViewWidget.h"
#include "objects/cards/PlainCardKindImpl.h"
#include "objects/cards/countdown/CountdownDatePrompt.h"
#include "objects/cards/countdown/FloatingCountdownView.h"
#include "platform/time/Scheduler.h"

#include <QtWidgets/QTextEdit>

template class FloatingKindSlot<FloatingCountdown, FloatingCountdownView>;
template class PlainCardKind<FloatingCountdown, FloatingCountdownView>;
template class CardKindHosting<FloatingCountdown, FloatingCountdownView, CountdownHosting>;

CountdownHosting::CountdownHosting(FloatingObjectHost &host)
    : CardKindHosting(host, {QStringLiteral("Move Countdown"), QStringLiteral("Resize Countdown"),
                             QStringLiteral("Delete Countdown")})
{
    installViews(this, &CountdownHosting::makeView);
}

FloatingCountdownView *CountdownHosting::makeView(const FloatingCountdown &record)
{
    FloatingCountdownView::Delegate delegate{cardChromeDelegate<FloatingCountdownView>(*this)};
    delegate.update = [this](const FloatingCountdown &changed, const QString &actionName) {
        update(changed, actionName);
    };
    delegate.askDate = [this](const CountdownDatePrompt::Request &request) {
        return prompt().ask(&asTextEdit(m_kind.textView()), request);
    };
    auto *view = new FloatingCountdownView(record, std::move(delegate),
                                           textViewScheduler(m_kind.textView()));
    view->setFrame(frameFor(record));
    return view;
}

CountdownDatePrompt &CountdownHosting::prompt() const
{
    return datePrompt ? *datePrompt : CountdownDatePrompt::sheet();
}

Date CountdownHosting::now() const
{
    return textViewScheduler(m_kind.textView()).clock().now();
}

Rect CountdownHosting::frameFor(const FloatingCountdown &countdown) const
{
    const double scale = FloatingCountdown::heldScale(countdown.scale);
    const double width =
        std::min(m_kind.widestBody(), FloatingCountdownView::baseBodyWidth * scale);
    const double height =
        FloatingCountdownView::baseBodyHeight * width / FloatingCountdownView::baseBodyWidth;
    return m_kind.frameAround({countdown.x, countdown.y}, {width, height});
}
