#pragma once

#include <QtCore/QStringList>
#include <QtCore/QUrl>
#include <QtCore/QUuid>
#include <functional>
#include <optional>

struct FloatingTextBoxClipboardBundle;

// Where the file of an object in a pasted text-box bundle can be read from, and its size.
namespace PastedSidecars {

struct Lookup
{
    // The receiving note's stored file for (object id, extension); empty when the note has no
    // attachment storage.
    std::function<QUrl(const QUuid &, const QString &)> noteSidecarURL;
    // The folders a bundle's staged file may lie in: the private temporary root and the
    // attachment store. A bundle is outside input, so a staged URL anywhere else is ignored.
    QStringList trustedFolders;
};

// The bundle's staged file for `id` when it exists inside a trusted folder, else the note's own
// stored file when it exists, else none.
std::optional<QUrl> pastedSidecarURL(const FloatingTextBoxClipboardBundle &bundle, const QUuid &id,
                                     const QString &fileExtension, const Lookup &lookup);

// The length of the bytes the bundle carries for `id`, else the size of the file
// pastedSidecarURL finds; 0 when there is none or it cannot be measured.
qint64 pastedSidecarByteCount(const FloatingTextBoxClipboardBundle &bundle, const QUuid &id,
                              const QString &fileExtension, const Lookup &lookup);

} // namespace PastedSidecars
