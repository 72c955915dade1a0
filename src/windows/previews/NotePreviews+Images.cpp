/*
 * Finds the file on disk that holds a floating image's picture, testing the recorded extension
 * first and then a short list of common ones. A hit becomes a local file URL. The existence checks
 * go through a cache that the caller may share between many images, else through one that lives
 * for this call.
 */
#include "windows/previews/NotePreviews.h"

#include "model/objects/media/FloatingImage.h"
#include "store/NoteStore.h"
#include "store/attachments/AttachmentFolder.h"
#include "store/files/FileExistenceCache.h"

#include <QtCore/QUrl>

namespace {

// Tried in this order when the file is not under the recorded extension: pictures are often
// stored under another one than the record says.
constexpr QStringView fallbackImageExtensions[] = {u"png", u"jpg", u"jpeg", u"gif", u"heic"};

} // namespace

std::optional<QUrl> NotePreviews::imageSidecarURL(const FloatingImage &image,
                                                  FileExistenceCache *existence) const
{
    if (m_store.isDataFolderUnavailable())
        return std::nullopt;
    FileExistenceCache ownCache;
    FileExistenceCache &files = existence ? *existence : ownCache;
    const AttachmentFolder folder(m_store.paths().attachments);
    const auto found = [&](QStringView extension) -> std::optional<QUrl> {
        const QString path = folder.filePath(image.id, extension);
        if (files.exists(path))
            return QUrl::fromLocalFile(path);
        return std::nullopt;
    };
    if (auto primary = found(image.fileExtension))
        return primary;
    // The list is in lower case, so the recorded extension is lowered before comparing: a record
    // saying "JPG" skips "jpg" but still tries "jpeg".
    const QString recorded = image.fileExtension.toLower();
    for (QStringView extension : fallbackImageExtensions) {
        if (extension == recorded)
            continue;
        if (auto other = found(extension))
            return other;
    }
    return std::nullopt;
}
