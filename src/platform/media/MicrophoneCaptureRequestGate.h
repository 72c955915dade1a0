#pragma once

#include <QtCore/QUuid>
#include <optional>

// Which capture request owns the microphone: one at a time, named by the caller's id, so that
// the steps of a request that resume later can tell it was stopped or replaced meanwhile. A
// plain value; its owner's copy is the one that counts.
class MicrophoneCaptureRequestGate
{
public:
    // Claims a free gate; false while any request holds it, this one included.
    bool begin(const QUuid &requestID)
    {
        if (m_activeRequestID)
            return false;
        m_activeRequestID = requestID;
        return true;
    }
    bool isCurrent(const QUuid &requestID) const { return m_activeRequestID == requestID; }
    // Frees the gate when the request holds it; false, and nothing changes, otherwise.
    bool end(const QUuid &requestID)
    {
        if (!isCurrent(requestID))
            return false;
        m_activeRequestID.reset();
        return true;
    }
    std::optional<QUuid> activeRequestID() const { return m_activeRequestID; }

private:
    std::optional<QUuid> m_activeRequestID;
};
