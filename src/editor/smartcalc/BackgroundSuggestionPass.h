#pragma once

#include "model/smartcalc/Suggestion.h"

#include <QtCore/QList>
#include <QtCore/QString>
#include <condition_variable>
#include <functional>
#include <memory>
#include <mutex>
#include <optional>
#include <thread>

class QObject;
namespace SmartCalc {
class SuggestionPass;
}

// The note-wide offers of a long note, walked on a thread of its own over a copy of the text,
// so that neither typing nor quitting waits for the walk. One walk at a time: of the texts asked
// for while one runs, only the newest is walked next, and only the newest text's answer is
// delivered, on this object's thread through its event loop. Destroying it stops the walk under
// way at its next line and waits for it; answers not yet delivered are dropped. Made and used on
// one thread.
class BackgroundSuggestionPass
{
public:
    using Answer = std::function<void(qint64 stamp, const QString &text,
                                      const QList<SmartCalc::Suggestion> &suggestions)>;

    explicit BackgroundSuggestionPass(Answer answer);
    ~BackgroundSuggestionPass();
    BackgroundSuggestionPass(const BackgroundSuggestionPass &) = delete;
    BackgroundSuggestionPass &operator=(const BackgroundSuggestionPass &) = delete;

    void walk(const QString &text, qint64 stamp);
    // A walk asked for whose answer has not been delivered yet; of the text with that stamp.
    bool isWalking() const { return m_delivered != m_asked; }
    bool isWalking(qint64 stamp) const { return isWalking() && m_askedStamp == stamp; }

private:
    struct Request
    {
        QString text;
        qint64 stamp = 0;
        quint64 number = 0;
    };

    void run(std::stop_token stop);

    Answer m_answer;
    // The queued answers' receiver, on this object's thread; they go with it.
    std::unique_ptr<QObject> m_receiver;
    std::unique_ptr<SmartCalc::SuggestionPass> m_pass; // the thread's own
    quint64 m_asked = 0;
    qint64 m_askedStamp = 0;
    quint64 m_delivered = 0;
    std::mutex m_mutex;
    std::condition_variable_any m_requested;
    std::optional<Request> m_next;
    std::jthread m_thread; // last: it stops and is joined before the rest goes
};
