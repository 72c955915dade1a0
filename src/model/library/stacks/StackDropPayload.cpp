/*
 * Writes stack ids as a prefixed, comma-joined text and reads stack or note ids back from dropped
 * texts. Each parse starts one budget and passes it by reference through the helpers, so the limit
 * covers its texts together, not each one separately.
 */
#include "model/library/stacks/StackDropPayload.h"

#include "model/library/LibraryDragPayload.h"
#include "model/values/Identifier.h"

namespace {

// One piece costs one of the budget, whether or not it is an identifier.
void stackDropReadPiece(QStringView piece, qsizetype &budget, QList<QUuid> &ids)
{
    --budget;
    const std::optional<QUuid> id = Identifier::parse(piece);
    if (id && !ids.contains(*id))
        ids.append(*id);
}

// Reads the pieces of `list` into `ids` while the budget of pieces lasts.
void stackDropReadPieces(QStringView list, qsizetype &budget, QList<QUuid> &ids)
{
    // Splitting is lazy, so stopping at the budget leaves the rest of a long text unsplit. Empty
    // pieces count too: "a,,b" costs three.
    for (const QStringView piece : list.tokenize(u',')) {
        if (budget <= 0)
            return;
        stackDropReadPiece(piece, budget, ids);
    }
}

} // namespace

namespace StackDropPayload {

QString makeStackPayload(const QList<QUuid> &stackIDs)
{
    QStringList texts;
    for (const QUuid &id : stackIDs)
        texts.append(Identifier::text(id));
    return stackPrefix + texts.join(u',');
}

QList<QUuid> parseStackIDs(const QStringList &texts)
{
    QList<QUuid> ids;
    qsizetype budget = maximumPieceCount;
    for (const QString &text : texts) {
        if (budget <= 0)
            break;
        // Any other text still costs one, so a long list of unrelated texts also ends at the
        // limit.
        if (text.startsWith(stackPrefix))
            stackDropReadPieces(QStringView(text).sliced(stackPrefix.size()), budget, ids);
        else
            --budget;
    }
    return ids;
}

QList<QUuid> parseNoteIDs(const QStringList &texts)
{
    QList<QUuid> ids;
    qsizetype budget = maximumPieceCount;
    for (const QString &text : texts) {
        if (budget <= 0)
            break;
        if (text.startsWith(LibraryDragPayload::listPrefix))
            stackDropReadPieces(QStringView(text).sliced(LibraryDragPayload::listPrefix.size()),
                                budget, ids);
        else
            stackDropReadPiece(text, budget, ids);
    }
    return ids;
}

} // namespace StackDropPayload
