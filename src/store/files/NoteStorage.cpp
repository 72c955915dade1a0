#include "store/files/NoteStorage.h"

#include "model/note/NoteRecord.h"
#include "store/attachments/AttachmentFolder.h"

#include <QtCore/QFileInfo>
#include <QtCore/QJsonDocument>
#include <QtCore/QJsonValue>

namespace {

// The length of the object's own JSON form, as the library has always measured it.
template<class T> qint64 encodedBytes(const QList<T> &objects)
{
    qint64 bytes = 0;
    for (const T &object : objects) {
        const QJsonValue json = Json<T>::write(object);
        if (json.isObject())
            bytes += QJsonDocument(json.toObject()).toJson(QJsonDocument::Compact).size();
    }
    return bytes;
}

template<class T>
void appendSidecars(QList<NoteStorage::SidecarRef> &sidecars, const QList<T> &objects)
{
    for (const T &object : objects)
        sidecars.append({object.id, object.fileExtension});
}

} // namespace

namespace NoteStorage {

FootprintKey footprintKey(const NoteRecord &note)
{
    FootprintKey key;
    for (const FloatingImage &image : note.floatingImages) {
        if (image.data)
            key.inlineAndObjectBytes += image.data->size();
        else
            key.sidecars.append({image.id, image.fileExtension});
    }
    appendSidecars(key.sidecars, note.floatingVideos);
    appendSidecars(key.sidecars, note.fileAttachments);
    appendSidecars(key.sidecars, note.floatingFileAttachments);
    for (const FloatingCodeBlock &block : note.floatingCodeBlocks)
        key.inlineAndObjectBytes +=
            block.code.toUtf8().size() + (block.richTextData ? block.richTextData->size() : 0);
    key.inlineAndObjectBytes +=
        encodedBytes(note.floatingTables) + encodedBytes(note.floatingLinkPreviews) +
        encodedBytes(note.floatingClickers) + encodedBytes(note.floatingProgress) +
        encodedBytes(note.floatingMindMaps) + encodedBytes(note.floatingFocusTimers) +
        encodedBytes(note.floatingCountdowns) + encodedBytes(note.floatingShortcuts) +
        encodedBytes(note.floatingContactCards) + encodedBytes(note.floatingNoteReferences);
    return key;
}

qint64 attachmentFileBytes(const QUuid &id, const QString &fileExtension,
                           const AttachmentFolder &folder)
{
    const QFileInfo file(folder.filePath(id, fileExtension));
    return file.isFile() ? file.size() : 0;
}

qint64 totalBytes(const FootprintKey &key, const AttachmentFolder &folder)
{
    qint64 total = key.inlineAndObjectBytes;
    for (const SidecarRef &sidecar : key.sidecars)
        total += attachmentFileBytes(sidecar.id, sidecar.fileExtension, folder);
    return total;
}

} // namespace NoteStorage
