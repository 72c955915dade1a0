#include "model/codeblocks/CodeTextSearch.h"

namespace {

QString folded(const QString &text)
{
    return text.normalized(QString::NormalizationForm_D)
        .toCaseFolded()
        .normalized(QString::NormalizationForm_D);
}

char32_t codePointAt(const QString &text, qsizetype position, qsizetype *length)
{
    const QChar c = text.at(position);
    if (c.isHighSurrogate() && position + 1 < text.size() && text.at(position + 1).isLowSurrogate()) {
        *length = 2;
        return QChar::surrogateToUcs4(c, text.at(position + 1));
    }
    *length = 1;
    return c.unicode();
}

} // namespace

CodeTextSearch::CodeTextSearch(const QString &text)
    : m_text(text)
{
    m_folded.reserve(text.size());
    m_origin.reserve(text.size() + 1);
    qsizetype position = 0;
    while (position < text.size()) {
        // One character: a code point and the combining marks after it, folded together so
        // that NFD can order the marks.
        qsizetype length = 0;
        const char32_t first = codePointAt(text, position, &length);
        qsizetype end = position + length;
        while (end < text.size()) {
            qsizetype markLength = 0;
            if (QChar::combiningClass(codePointAt(text, end, &markLength)) == 0)
                break;
            end += markLength;
        }
        if (end - position == 1 && first < 0x80) {
            m_folded.append(QChar(first >= 'A' && first <= 'Z' ? first + 32 : first));
            m_origin.append(position);
        } else {
            const QString piece = folded(text.mid(position, end - position));
            m_folded.append(piece);
            m_origin.insert(m_origin.size(), piece.size(), position);
        }
        position = end;
    }
    m_origin.append(text.size());
}

QString CodeTextSearch::foldedQuery(const QString &query)
{
    return folded(query.trimmed());
}

bool CodeTextSearch::isBoundary(qsizetype foldedPosition) const
{
    return foldedPosition == 0 || foldedPosition == m_folded.size() ||
           m_origin.at(foldedPosition) != m_origin.at(foldedPosition - 1);
}

QList<TextRange> CodeTextSearch::findAll(const QString &query) const
{
    QList<TextRange> hits;
    const QString term = foldedQuery(query);
    if (term.isEmpty())
        return hits;
    qsizetype from = 0;
    while (from < m_folded.size()) {
        const qsizetype found = QStringView(m_folded).indexOf(term, from);
        if (found < 0)
            break;
        const qsizetype end = found + term.size();
        if (!isBoundary(found) || !isBoundary(end)) {
            from = found + 1;
            continue;
        }
        const qsizetype location = m_origin.at(found);
        hits.append({location, m_origin.at(end) - location});
        from = end;
    }
    return hits;
}
