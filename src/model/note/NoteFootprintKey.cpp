/*
 * Works out a note's footprint key from the record in memory, without opening a file. An object
 * contributes a file reference, a byte count added to one shared sum, or both kinds across the
 * note as a whole.
 */
#include "model/note/NoteFootprintKey.h"

#include "model/note/record/NoteRecord.h"

#include <QtCore/QJsonDocument>
#include <QtCore/QJsonValue>

namespace {

// The length of the object's own JSON form, as the library has always measured it.
template<class T> qint64 footprintEncodedBytes(const QList<T> &objects)
{
    qint64 bytes = 0;
    for (const T &object : objects) {
        // Compact output leaves out indentation and line breaks, so only the content counts. A
        // value whose JSON is not an object adds nothing.
        const QJsonValue json = Json<T>::write(object);
        if (json.isObject())
            bytes += QJsonDocument(json.toObject()).toJson(QJsonDocument::Compact).size();
    }
    return bytes;
}

// Fits any object type with an `id` and a `fileExtension`.
template<class T>
void footprintAppendSidecars(QList<NoteStorage::SidecarRef> &sidecars, const QList<T> &objects)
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
        // Tests for presence, not size: an image with empty inline data adds 0 bytes and is still
        // not listed as a file.
        if (image.data)
            key.inlineAndObjectBytes += image.data->size();
        else
            key.sidecars.append({image.id, image.fileExtension});
    }
    // The order of these calls is part of the key, since list equality depends on order.
    footprintAppendSidecars(key.sidecars, note.floatingVideos);
    footprintAppendSidecars(key.sidecars, note.fileAttachments);
    footprintAppendSidecars(key.sidecars, note.floatingFileAttachments);
    // Code is measured in UTF-8, where "é" takes two bytes, and not in QString's UTF-16 units.
    for (const FloatingCodeBlock &block : note.floatingCodeBlocks)
        key.inlineAndObjectBytes +=
            block.code.toUtf8().size() + (block.richTextData ? block.richTextData->size() : 0);
    key.inlineAndObjectBytes += footprintEncodedBytes(note.floatingTables) +
                                footprintEncodedBytes(note.floatingLinkPreviews) +
                                footprintEncodedBytes(note.floatingClickers) +
                                footprintEncodedBytes(note.floatingProgress) +
                                footprintEncodedBytes(note.floatingMindMaps) +
                                footprintEncodedBytes(note.floatingFocusTimers) +
                                footprintEncodedBytes(note.floatingCountdowns) +
                                footprintEncodedBytes(note.floatingShortcuts) +
                                footprintEncodedBytes(note.floatingContactCards) +
                                footprintEncodedBytes(note.floatingNoteReferences);
    return key;
}

} // namespace NoteStorage
