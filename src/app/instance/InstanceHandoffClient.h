#pragma once

#include <QtCore/QtGlobal>
#include <expected>

class QString;
struct InstanceHandoff;

enum class HandoffError {
    NoListener,   // nothing listens at the path
    WrongPeer,    // the listener runs as another user
    NotDelivered, // the connection broke or timed out before the acknowledgement
};

// Blocking: hands the message to the running copy and waits for its acknowledgement. Answers the
// running copy's process identifier.
std::expected<qint64, HandoffError>
sendInstanceHandoff(const QString &socketPath, const InstanceHandoff &handoff, int timeoutMs);
