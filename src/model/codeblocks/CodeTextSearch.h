#pragma once

#include "model/values/TextRange.h"

#include <QtCore/QList>
#include <QtCore/QString>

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
    // The query as it is compared: trimmed, case-folded, NFD.
    static QString foldedQuery(const QString &query);

private:
    bool isBoundary(qsizetype foldedPosition) const;

    QString m_text;
    QString m_folded;
    // The text position of the character each folded unit came from, and the text's length
    // after the last unit.
    QList<qsizetype> m_origin;
};
