#pragma once

#include "platform/network/LinkPreviewFetchPolicy.h"

#include <QtCore/QByteArray>
#include <QtCore/QObject>
#include <QtCore/QPointer>
#include <QtCore/QUrl>
#include <functional>
#include <optional>

class QNetworkAccessManager;
class QNetworkReply;

// One capped GET of the link fetcher, redirects followed by hand: before the first request and
// before every redirect the host must pass the policy by name and by every address it
// resolves to, and a redirect must stay on http or https. A body over the cap (stated or
// counted) is refused whole, never cut, and so is one that has not ended by the policy's total
// deadline: the inactivity timeout alone lets a byte every few seconds hold a card loading
// for hours. The deadline runs on the policy's scheduler, which must be set. Main thread;
// deleting it aborts the transfer.
class LinkPreviewDownload final : public QObject
{
public:
    struct Resource
    {
        QByteArray data;
        QUrl finalURL;
    };
    using Done = std::function<void(std::optional<Resource>)>;

    LinkPreviewDownload(QNetworkAccessManager &network, const LinkPreviewFetchPolicy &policy,
                        qint64 cap, QObject *parent);
    ~LinkPreviewDownload() override;

    // Reports once, never from inside this call.
    void start(const QUrl &url, Done done);

private:
    void request(const QUrl &url);
    void send(const QUrl &url);
    void received();
    void ended();
    void finish(std::optional<Resource> resource);

    QNetworkAccessManager &m_network;
    const LinkPreviewFetchPolicy &m_policy;
    qint64 m_cap;
    Done m_done;
    QPointer<QNetworkReply> m_reply;
    QByteArray m_buffer;
    int m_redirects = 0;
    // The deadline's context: deleting it cancels the deadline.
    QPointer<QObject> m_deadline;
};
