/*
 * Finds the file behind an object in a pasted text-box bundle and measures it. A staged file named
 * by the bundle comes first, but only from a trusted folder; otherwise the receiving note's lookup
 * is asked. The byte count prefers bytes the bundle holds itself and looks for a file only without
 * them.
 */
#include "editor/clipboard/PastedSidecars.h"

#include "editor/clipboard/ClipboardFormats.h"
#include "platform/process/PrivateTemporaryRoot.h"

#include <QtCore/QFileInfo>
#include <algorithm>

namespace {

bool pastedSidecarIsFileInside(const QUrl &url, const QStringList &folders)
{
    if (!url.isLocalFile())
        return false;
    const QString path = url.toLocalFile();
    if (!QFileInfo(path).isFile())
        return false;
    // One matching folder is enough; with an empty list no staged file is accepted.
    return std::any_of(folders.cbegin(), folders.cend(), [&](const QString &folder) {
        return PrivateTemporaryRoot::isInside(path, folder);
    });
}

// The extension comes from the bundle and becomes part of a path.
bool pastedSidecarExtensionIsSafe(const QString &fileExtension)
{
    return !fileExtension.contains(u'/') && !fileExtension.contains(u"..") &&
           !fileExtension.contains(QChar(0));
}

} // namespace

namespace PastedSidecars {

std::optional<QUrl> pastedSidecarURL(const FloatingTextBoxClipboardBundle &bundle, const QUuid &id,
                                     const QString &fileExtension, const Lookup &lookup)
{
    if (bundle.stagedSidecarURLs) {
        const auto staged = bundle.stagedSidecarURLs->constFind(id);
        if (staged != bundle.stagedSidecarURLs->cend() &&
            pastedSidecarIsFileInside(*staged, lookup.trustedFolders))
            return *staged;
    }
    // An empty std::function would throw when called, so it is tested first.
    if (!lookup.noteSidecarURL || !pastedSidecarExtensionIsSafe(fileExtension))
        return std::nullopt;
    const QUrl own = lookup.noteSidecarURL(id, fileExtension);
    if (own.isLocalFile() && QFileInfo(own.toLocalFile()).isFile())
        return own;
    return std::nullopt;
}

qint64 pastedSidecarByteCount(const FloatingTextBoxClipboardBundle &bundle, const QUuid &id,
                              const QString &fileExtension, const Lookup &lookup)
{
    const auto carried = bundle.sidecars.constFind(id);
    // Carried bytes decide even when their length is 0; no file is looked for then.
    if (carried != bundle.sidecars.cend())
        return carried->size();
    const auto url = pastedSidecarURL(bundle, id, fileExtension, lookup);
    return url ? QFileInfo(url->toLocalFile()).size() : 0;
}

} // namespace PastedSidecars
