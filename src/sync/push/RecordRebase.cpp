/*
 * Merges a freshly built record into the server's copy by means of a fixed list of field names per
 * record type. rebasedRecord checks that the two belong together, then copySyncedFields removes,
 * stubs and sets fields in that order. The key lists decide what an absent field means: a listed
 * one was cleared here, an unlisted one belongs to someone else and stays.
 */
#include "sync/push/RecordRebase.h"

#include "sync/SyncRecordTypes.h"

#include <QtCore/QHash>

namespace RecordRebase {

const QSet<QString> &syncedFieldKeys(const QString &recordType)
{
    // Built on the first call and kept for the whole run, so the returned references stay valid. A
    // field that is written but not listed here would keep its old server value after being
    // cleared locally.
    static const QHash<QString, QSet<QString>> keys{
        {QString::fromLatin1(SyncRecordTypes::note),
         {u"payload"_qs, u"schemaPayloadVersion"_qs, u"richTextAsset"_qs, u"title"_qs, u"text"_qs,
          u"color"_qs, u"opacity"_qs, u"textOpacity"_qs, u"isTextOpacityLinked"_qs, u"fontSize"_qs,
          u"fontStyle"_qs, u"fontChoice"_qs, u"hideHeader"_qs, u"isChecklist"_qs, u"isBulletList"_qs,
          u"isPinned"_qs, u"modifiedAt"_qs, u"customColorHex"_qs, u"lastCustomColorHex"_qs,
          u"customTextColorHex"_qs}},
        {QString::fromLatin1(SyncRecordTypes::folder),
         {u"name"_qs, u"orderIndex"_qs, u"createdAt"_qs, u"modifiedAt"_qs, u"colorHex"_qs,
          u"isPinned"_qs, u"glyphEmoji"_qs}},
        {QString::fromLatin1(SyncRecordTypes::fileAttachment),
         {u"noteID"_qs, u"fileExtension"_qs, u"bytes"_qs}},
        {QString::fromLatin1(SyncRecordTypes::preferences),
         {u"defaultColor"_qs, u"defaultOpacity"_qs, u"defaultTextOpacity"_qs,
          u"hasCustomDefaultOpacity"_qs, u"hasCustomDefaultTextOpacity"_qs,
          u"isDefaultTextOpacityLinked"_qs, u"defaultWidth"_qs, u"defaultHeight"_qs,
          u"defaultFontSize"_qs, u"defaultFontStyle"_qs, u"defaultFontChoice"_qs,
          u"defaultHideHeader"_qs, u"defaultListStyle"_qs, u"defaultBold"_qs, u"defaultItalic"_qs,
          u"defaultUnderline"_qs, u"autoArchiveOnDelete"_qs, u"customDefaultColorHex"_qs,
          u"lastCustomDefaultColorHex"_qs, u"customDefaultTextColorHex"_qs,
          u"preferencesModifiedAt"_qs}},
    };
    // Gives unknown types something lasting to refer to, since the function returns a reference.
    static const QSet<QString> none;
    const auto found = keys.constFind(recordType);
    return found == keys.cend() ? none : *found;
}

CloudRecord copySyncedFields(CloudRecord existing, const CloudRecord &built)
{
    // If the built note has no "color", the server's "color" goes; a server field that is not in
    // the list is left alone.
    for (const QString &key : syncedFieldKeys(built.recordType))
        if (!built.has(key))
            existing.remove(key);
    // What stays of the server's files goes back as a stub: the server keeps the bytes.
    for (auto field = existing.fields.begin(); field != existing.fields.end(); ++field)
        if (auto *asset = std::get_if<CloudAsset>(&*field))
            asset->localFile.clear();
    // Comes after the stubbing above: the built record's own assets name the local files to
    // upload, and that pass would empty their paths.
    for (auto field = built.fields.begin(); field != built.fields.end(); ++field)
        existing.set(field.key(), *field);
    return existing;
}

std::optional<CloudRecord> rebasedRecord(const CloudRecord &existing, const CloudRecord &built)
{
    // Without a key list, a field cleared here could not be told from one another version added,
    // so an unknown type is refused.
    if (existing.recordName != built.recordName || existing.recordType != built.recordType ||
        syncedFieldKeys(built.recordType).isEmpty())
        return std::nullopt;
    return copySyncedFields(existing, built);
}

} // namespace RecordRebase
