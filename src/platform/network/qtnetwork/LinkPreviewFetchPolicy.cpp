/*
 * Assembles the standard policy from the host guard's two tests and the system's own name lookup.
 */
#include "platform/network/LinkPreviewFetchPolicy.h"

#include "platform/network/qtnetwork/LinkPreviewHostGuard.h"

#include <QtNetwork/QHostInfo>

LinkPreviewFetchPolicy LinkPreviewFetchPolicy::standard()
{
    LinkPreviewFetchPolicy policy;
    policy.isBlockedHost = LinkPreviewHostGuard::isBlockedHost;
    policy.isBlockedAddress = LinkPreviewHostGuard::isBlockedAddress;
    policy.resolve = systemResolve;
    return policy;
}

void LinkPreviewFetchPolicy::systemResolve(const QString &host, QObject *context,
                                           std::function<void(const Addresses &)> answer)
{
    QHostInfo::lookupHost(host, context, [answer = std::move(answer)](const QHostInfo &info) {
        // A failed lookup is still answered, with an empty list, which LinkPreviewDownload takes
        // as a refusal.
        answer(info.error() == QHostInfo::NoError ? info.addresses() : Addresses{});
    });
}
