#pragma once

#include "platform/time/Clock.h"

#include <QtCore/QList>
#include <QtCore/QString>
#include <chrono>
#include <functional>

class QHostAddress;
class QObject;
class Scheduler;

// What the link fetcher may reach and how it finds addresses. The program's policy is the
// host guard's with the system resolver; tests allow their one loopback server and resolve
// names themselves.
struct LinkPreviewFetchPolicy
{
    using Addresses = QList<QHostAddress>;
    // Looks a host up and answers on the main thread, unless `context` is gone by then.
    using Resolver = std::function<void(const QString &host, QObject *context,
                                        std::function<void(const Addresses &)> answer)>;

    std::function<bool(QStringView host)> isBlockedHost;
    std::function<bool(const QHostAddress &address)> isBlockedAddress;
    Resolver resolve;
    // Without data for this long a transfer ends.
    int transferTimeoutMs = 3500;
    // However the data trickles in, one resource (its redirects included) ends after this.
    Clock::Duration totalDeadline = std::chrono::seconds(10);
    // Where the deadline runs; the fetcher sets Scheduler::main() when none is given.
    Scheduler *scheduler = nullptr;
    // A chain of redirects longer than this is refused.
    int maximumRedirects = 10;

    // These two are the network module's (NetworkFunctions::standardPolicy).
    static LinkPreviewFetchPolicy standard();
    // QHostInfo, answering an empty list on failure.
    static void systemResolve(const QString &host, QObject *context,
                              std::function<void(const Addresses &)> answer);
};
