#pragma once

#include "model/values/text/TextRange.h"

#include <QtCore/QList>
#include <QtCore/QString>
#include <optional>

class QStringMatcher;

// Literal search in code: case is ignored, composed and decomposed forms of a character are
// equal, diacritics count. Both sides are compared as case-folded NFD copies; a hit must start
// and end between whole characters (a base with its combining marks), so "e" never finds the
// start of "é". The text is folded once, so repeated searches of one text cost only the scan.
class CodeTextSearch final
{
public:
    explicit CodeTextSearch(const QString &text = {});

    const QString &text() const { return m_text; }
    // Every hit of the query trimmed of white space, ascending and never overlapping, in
    // UTF-16 units of the text. An empty query finds nothing.
    QList<TextRange> findAll(const QString &query) const;
    // Where a forward scan's lookups stopped; the next call starts from there.
    struct Scan
    {
        qsizetype shift = 0;
        qsizetype inside = 0;
    };
    // The first hit at or after `from`, a position between characters of the text, of a term
    // already folded (`foldedQuery`), matched by `term`. Lets one matcher serve many texts.
    // `from` never goes back within one `scan`.
    std::optional<TextRange> findNext(const QStringMatcher &term, qsizetype from,
                                      Scan &scan) const;
    // The query as it is compared: trimmed, case-folded, NFD.
    static QString foldedQuery(const QString &query);

private:
    bool isBoundary(qsizetype foldedPosition, qsizetype &hint) const;
    qsizetype originOf(qsizetype foldedPosition, qsizetype &hint) const;
    qsizetype foldedPositionOf(qsizetype position, qsizetype &hint) const;

    QString m_text;
    QString m_folded;
    // Where folded positions stop matching text positions: from each entry's folded position
    // on, the text position is that many units smaller. Code is mostly ASCII, so this stays
    // short where a full position map would be eight bytes a unit.
    struct Shift
    {
        qsizetype foldedPosition;
        qsizetype units;
    };
    QList<Shift> m_shifts;
    // Folded positions inside a character: a hit may not start or end there.
    QList<qsizetype> m_inside;
};
