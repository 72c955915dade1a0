/*
 * Hands a text from the owner's thread to a worker through a single slot, which a newer request
 * overwrites while the worker is busy. The worker posts its result back to the owner's event loop,
 * where it is dropped unless its number is still the latest one asked for.
 */
#include "editor/smartcalc/BackgroundSuggestionPass.h"

#include "model/smartcalc/SuggestionPass.h"

#include <QtCore/QObject>

BackgroundSuggestionPass::BackgroundSuggestionPass(Answer answer)
    : m_answer(std::move(answer)), m_receiver(std::make_unique<QObject>()),
      m_pass(std::make_unique<SmartCalc::SuggestionPass>()),
      m_thread([this](std::stop_token stop) { run(stop); })
{}

// Defined here, where both classes held by unique_ptr are complete; the header just declares them.
BackgroundSuggestionPass::~BackgroundSuggestionPass() = default;

void BackgroundSuggestionPass::walk(const QString &text, qint64 stamp)
{
    m_askedStamp = stamp;
    {
        const std::lock_guard lock(m_mutex);
        m_next = Request{text, stamp, ++m_asked};
    }
    m_requested.notify_one();
}

void BackgroundSuggestionPass::run(std::stop_token stop)
{
    while (!stop.stop_requested()) {
        Request request;
        {
            std::unique_lock lock(m_mutex);
            if (!m_requested.wait(lock, stop, [this] { return m_next.has_value(); }))
                return;
            request = *std::exchange(m_next, std::nullopt);
        }
        QList<SmartCalc::Suggestion> found = m_pass->suggestions(request.text, stop);
        if (stop.stop_requested())
            return;
        QMetaObject::invokeMethod(
            m_receiver.get(),
            [this, request = std::move(request), found = std::move(found)] {
                // A newer text is on its way.
                if (request.number != m_asked)
                    return;
                // Set first, so isWalking() is already false while the answer runs.
                m_delivered = request.number;
                m_answer(request.stamp, request.text, found);
            },
            Qt::QueuedConnection);
    }
}
