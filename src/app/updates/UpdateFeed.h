#pragma once

#include <QtCore/QByteArray>
#include <QtCore/QString>
#include <QtCore/QUrl>
#include <expected>

// The update feed a release names at build time: one small JSON document,
//   {"release": "<Base64 of the release>", "signature": "<Base64 of its Ed25519 signature>"}
// whose release, once its signature checks against the build's public key, is itself JSON:
//   {"version": "1.2.0", "page": "https://…"}
// the newest version and the https page it is had from. Nothing is downloaded or run: the
// user is sent to the page, or to wherever they installed Mirvo.
namespace UpdateFeed {

// Past this size an answer is no feed.
inline constexpr qsizetype maxDocumentBytes = 64 * 1024;

struct Release
{
    QString version;
    QUrl page;

    bool operator==(const Release &) const = default;
};

enum class Error {
    Malformed,   // not the document above
    BadSignature,
    Unusable,    // signed, but no version or no https page
};

std::expected<Release, Error> read(const QByteArray &document, const QByteArray &publicKey);
// Whether the release's version comes after the running one, compared number by number.
bool isNewer(const QString &version, const QString &running);

} // namespace UpdateFeed
