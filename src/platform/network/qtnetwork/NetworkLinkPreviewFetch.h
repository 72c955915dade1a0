#pragma once

#include "platform/network/LinkPreviewFetchPolicy.h"
#include "platform/network/LinkPreviewMetadata.h"

#include <QtCore/QObject>
#include <QtCore/QUrl>
#include <functional>
#include <optional>

class QNetworkAccessManager;

// One link's metadata from the network: the page (at most 250,000 bytes) for its title and
// icon links, then up to twelve icon candidates at once (at most 1,000,000 bytes each),
// measured and shrunk off the main thread; the largest icon wins. Every address passes the
// policy first, every redirect too. Reports once; deleting it cancels it. Main thread.
class NetworkLinkPreviewFetch final : public QObject
{
public:
    using Done = std::function<void(const LinkPreviewMetadataResult &)>;

    static constexpr qint64 pageCap = 250'000;
    static constexpr qint64 iconCap = 1'000'000;

    NetworkLinkPreviewFetch(QNetworkAccessManager &network, const LinkPreviewFetchPolicy &policy,
                            const QUrl &url, Done done, QObject *parent);

private:
    struct IconCandidate
    {
        QByteArray png;
        int dimension = 0;
    };

    static std::optional<IconCandidate> measuredIcon(const QByteArray &bytes);

    void pageArrived(const QByteArray *page, const QUrl &base);
    void fetchIcon(const QUrl &url);
    void iconSettled(const std::optional<IconCandidate> &icon);
    void finish();

    QNetworkAccessManager &m_network;
    const LinkPreviewFetchPolicy &m_policy;
    Done m_done;
    LinkPreviewMetadataResult m_result;
    int m_pendingIcons = 0;
    int m_bestDimension = 0;
};
