/*
 * Writes note identifiers as drag text and reads them back. Both readers append through one helper
 * to a single list, so the count limit holds for a whole drop while the length limit holds for
 * each text.
 */
#include "model/library/LibraryDragPayload.h"

#include "model/values/Identifier.h"

namespace {

void libraryDragAppendIds(QStringView text, QList<QUuid> &ids)
{
    if (text.size() > LibraryDragPayload::maximumTextLength)
        return;
    if (!text.startsWith(LibraryDragPayload::listPrefix)) {
        const auto id = Identifier::parse(text);
        if (id && ids.size() < LibraryDragPayload::maximumNoteCount)
            ids.append(*id);
        return;
    }
    const QStringView list = text.sliced(LibraryDragPayload::listPrefix.size());
    for (const QStringView piece : list.tokenize(u',')) {
        // Counts identifiers already taken, including those from earlier texts of the drop;
        // malformed pieces do not use up the limit.
        if (ids.size() >= LibraryDragPayload::maximumNoteCount)
            return;
        if (const auto id = Identifier::parse(piece))
            ids.append(*id);
    }
}

} // namespace

QString makeLibraryDragPayload(const QList<QUuid> &noteIds)
{
    // An empty list does not take this branch and gives the bare prefix "notes:".
    if (noteIds.size() == 1)
        return Identifier::text(noteIds.front());
    QStringList texts;
    texts.reserve(noteIds.size());
    for (const QUuid &id : noteIds)
        texts.append(Identifier::text(id));
    return LibraryDragPayload::listPrefix + texts.join(u',');
}

QList<QUuid> parseLibraryDragPayload(QStringView text)
{
    QList<QUuid> ids;
    libraryDragAppendIds(text, ids);
    return ids;
}

QList<QUuid> parseLibraryDragPayloads(const QStringList &texts)
{
    QList<QUuid> ids;
    for (const QString &text : texts)
        libraryDragAppendIds(text, ids);
    return ids;
}
