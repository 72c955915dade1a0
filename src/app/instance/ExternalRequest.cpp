/*
 * Turns the argument strings of a hand-off into typed requests, one for each argument, so the
 * result is as long as the input and in the same order. A string is tried as the new-note option,
 * then as a link, then as a bundle path; what fits none stays Ignored rather than being dropped.
 * The tests work on the text alone, so a bundle path may name a file that does not exist.
 */
#include "app/instance/ExternalRequest.h"

#include "model/values/Identifier.h"

#include <QtCore/QDir>
#include <QtCore/QFileInfo>
#include <QtCore/QUrl>

namespace {

// The suffix is what follows the last dot: "a.b.MirvoNote" matches, "a.mirvonote.zip" does not.
bool isBundlePath(const QString &path)
{
    return QFileInfo(path).suffix().compare(QLatin1StringView(ExternalRequest::bundleExtension),
                                            Qt::CaseInsensitive) == 0;
}

ExternalRequest classify(const QString &argument, const QDir &senderFolder, QStringView scheme)
{
    ExternalRequest request;
    request.argument = argument;
    if (argument == QLatin1StringView(ExternalRequest::newNoteOption)) {
        request.kind = ExternalRequest::Kind::NewNote;
        return request;
    }
    // Only something that starts with a scheme is a link; anything else is a path.
    const QUrl url(argument, QUrl::StrictMode);
    const bool isLink = url.isValid() && !url.scheme().isEmpty() && argument.contains(u':') &&
                        !argument.startsWith(u'/');
    if (isLink && url.scheme().compare(u"file", Qt::CaseInsensitive) != 0) {
        if (const auto id = noteIDFromLink(url, scheme)) {
            request.kind = ExternalRequest::Kind::OpenNote;
            request.noteID = *id;
        }
        return request;
    }
    const QString path = isLink ? url.toLocalFile() : argument;
    if (!path.isEmpty() && isBundlePath(path)) {
        request.kind = ExternalRequest::Kind::ImportBundle;
        // An absolute path ignores the sender's folder; from "/home/u/docs", "../a.mirvonote"
        // becomes "/home/u/a.mirvonote".
        request.bundlePath = QDir::cleanPath(senderFolder.absoluteFilePath(path));
    }
    return request;
}

} // namespace

std::optional<QUuid> noteIDFromLink(const QUrl &url, QStringView scheme)
{
    if (!url.isValid() || url.scheme().compare(scheme, Qt::CaseInsensitive) != 0)
        return std::nullopt;
    const QString host = url.host(QUrl::FullyDecoded);
    if (!host.isEmpty() && host.compare(u"note", Qt::CaseInsensitive) != 0)
        return Identifier::parse(host);
    // "/<id>/…": the component after the leading slash.
    const QString path = url.path(QUrl::FullyDecoded);
    if (!path.startsWith(u'/'))
        return std::nullopt;
    // The split yields at least one element, so constFirst has something to read even when the
    // path is just "/".
    const QStringList components = path.mid(1).split(u'/');
    return Identifier::parse(components.constFirst());
}

QList<ExternalRequest> parseExternalRequests(const InstanceHandoff &handoff, const QString &scheme)
{
    // An empty path would make QDir mean this process's own current folder, which has nothing to
    // do with the sender.
    const QDir senderFolder(handoff.workingDirectory.isEmpty() ? QDir::rootPath()
                                                               : handoff.workingDirectory);
    QList<ExternalRequest> requests;
    requests.reserve(handoff.arguments.size());
    for (const QString &argument : handoff.arguments)
        requests.append(classify(argument, senderFolder, scheme));
    return requests;
}
