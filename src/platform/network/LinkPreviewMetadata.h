#pragma once

#include <QtCore/QByteArray>
#include <QtCore/QObject>
#include <QtCore/QString>
#include <QtCore/QUrl>
#include <memory>
#include <optional>

// What a fetch found for a link card: the page's title, the address that finally answered
// (after redirects; the requested one when nothing did), whose domain the card shows, and the
// site icon as PNG data.
struct LinkPreviewMetadataResult
{
    std::optional<QString> title;
    QUrl answeredURL;
    std::optional<QByteArray> iconData;

    bool operator==(const LinkPreviewMetadataResult &) const = default;
};

// One running fetch. It reports once, on the main thread; deleting it cancels it, and then
// nothing is reported.
class LinkPreviewFetch : public QObject
{
    Q_OBJECT

public:
    using QObject::QObject;

Q_SIGNALS:
    void finished(const LinkPreviewMetadataResult &result);
};

// Where link cards get their metadata. A failure of any kind (a refused host, the network,
// a size limit) is a result without title and icon, never an error.
class LinkPreviewMetadataSource
{
public:
    virtual ~LinkPreviewMetadataSource() = default;

    virtual std::unique_ptr<LinkPreviewFetch> fetchMetadata(const QUrl &url) = 0;

    // The program's source: the network fetcher unless another was set (tests set one that
    // never leaves the machine). Main thread.
    static LinkPreviewMetadataSource &shared();
    static void setShared(LinkPreviewMetadataSource *source);
};
