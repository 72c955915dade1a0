/*
 * Hands each fetch to the network module and passes its result on through the signal of the
 * returned object. That object is also the owner the module watches, so deleting it cancels the
 * work.
 */
#include "platform/network/NetworkLinkPreviewFetcher.h"

#include "platform/network/NetworkFunctions.h"
#include "platform/time/Scheduler.h"

#include <QtCore/QCoreApplication>
#include <QtCore/QTimer>

NetworkLinkPreviewFetcher::NetworkLinkPreviewFetcher(QNetworkAccessManager *network,
                                                     LinkPreviewFetchPolicy policy)
    : m_network(network), m_policy(std::move(policy))
{
    if (!m_policy.scheduler)
        m_policy.scheduler = &Scheduler::main();
}

NetworkLinkPreviewFetcher &NetworkLinkPreviewFetcher::standard()
{
    // Made once: if the module is missing at the first call, this fetcher keeps its null manager
    // and later fetches stay empty.
    static NetworkLinkPreviewFetcher fetcher = [] {
        const NetworkFunctions *module = NetworkModule::functions();
        return module ? NetworkLinkPreviewFetcher(module->newManager(QCoreApplication::instance()),
                                                  module->standardPolicy())
                      : NetworkLinkPreviewFetcher(nullptr, {});
    }();
    return fetcher;
}

std::unique_ptr<LinkPreviewFetch> NetworkLinkPreviewFetcher::fetchMetadata(const QUrl &url)
{
    auto fetch = std::make_unique<LinkPreviewFetch>();
    LinkPreviewFetch *reporter = fetch.get();
    // The raw pointer is enough, since both paths below tie the call to the reporter's life.
    const auto report = [reporter](const LinkPreviewMetadataResult &result) {
        Q_EMIT reporter->finished(result);
    };
    const NetworkFunctions *module = NetworkModule::functions();
    if (module && m_network) {
        // The policy goes by reference and must outlive the fetch, so this fetcher has to outlive
        // the fetches it starts.
        module->fetchLinkMetadata(*m_network, m_policy, url, reporter, report);
    } else {
        // Reported on the next turn like any other result.
        QTimer::singleShot(0, reporter, [report, url] {
            LinkPreviewMetadataResult nothing;
            nothing.answeredURL = url;
            report(nothing);
        });
    }
    return fetch;
}
