#pragma once

#include "platform/network/LocalSocketExchange.h"

#include <QtCore/QtGlobal>
#include <expected>

class QString;
struct InstanceHandoff;

// Untrusted: the listener runs as another user; Broken: no acknowledgement before the deadline.
using HandoffError = LocalExchangeError;

// Blocking: hands the message to the running copy and waits for its acknowledgement. Answers the
// running copy's process identifier.
std::expected<qint64, HandoffError>
sendInstanceHandoff(const QString &socketPath, const InstanceHandoff &handoff, int timeoutMs);
