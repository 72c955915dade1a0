/*
 * Connects the countdown cards to a note's text view: makes each card view with its delegate and
 * scheduler, chooses the date prompt and computes a card's frame. The insert and the cards share
 * prompt(), so both ask in the same way.
 */
#include "objects/cards/countdown/CountdownHosting.h"

#include "editor/textview/reach/TextViewTiming.h"
#include "editor/textview/reach/TextViewWidget.h"
#include "objects/cards/PlainCardKindImpl.h"
#include "objects/cards/countdown/CountdownDatePrompt.h"
#include "objects/cards/countdown/FloatingCountdownView.h"
#include "platform/time/Scheduler.h"

#include <QtWidgets/QTextEdit>

// Explicit instantiation emits the members of these templates here, from the definitions this unit
// includes.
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
    FloatingCountdownView::Delegate delegate{recordCardDelegate<FloatingCountdownView>(*this)};
    // The prompt is looked up at each question, so a datePrompt set after the view was made still
    // takes effect. The lambda holds this, so the hosting must outlive its calls.
    delegate.askDate = [this](const CountdownDatePrompt::Request &request) {
        return prompt().ask(&asTextEdit(m_kind.textView()), request);
    };
    return new FloatingCountdownView(record, std::move(delegate),
                                     textViewScheduler(m_kind.textView()));
}

CountdownDatePrompt &CountdownHosting::prompt() const
{
    return datePrompt ? *datePrompt : CountdownDatePrompt::sheet();
}

// Reads the clock of the same scheduler that the card views are given.
Date CountdownHosting::now() const
{
    return textViewScheduler(m_kind.textView()).clock().now();
}

Rect CountdownHosting::frameFor(const FloatingCountdown &countdown) const
{
    // The base size has to match the one insert passes to insertNew.
    return m_kind.scaledFrameAround(
        {countdown.x, countdown.y},
        {FloatingCountdownView::baseBodyWidth, FloatingCountdownView::baseBodyHeight},
        FloatingCountdown::heldScale(countdown.scale));
}
