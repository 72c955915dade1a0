#include "model/codeblocks/CodeTextSearch.h"

#include <algorithm>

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
    qsizetype position = 0;
    qsizetype shift = 0;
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
        } else {
            const qsizetype start = m_folded.size();
            m_folded.append(folded(text.mid(position, end - position)));
            for (qsizetype inside = start + 1; inside < m_folded.size(); ++inside)
                m_inside.append(inside);
            const qsizetype grown = (m_folded.size() - start) - (end - position);
            if (grown != 0) {
                shift += grown;
                m_shifts.append({m_folded.size(), shift});
            }
        }
        position = end;
    }
}

QString CodeTextSearch::foldedQuery(const QString &query)
{
    return folded(query.trimmed());
}

bool CodeTextSearch::isBoundary(qsizetype foldedPosition) const
{
    return !std::binary_search(m_inside.cbegin(), m_inside.cend(), foldedPosition);
}

qsizetype CodeTextSearch::originOf(qsizetype foldedPosition) const
{
    const auto after = std::upper_bound(
        m_shifts.cbegin(), m_shifts.cend(), foldedPosition,
        [](qsizetype position, const Shift &s) { return position < s.foldedPosition; });
    return after == m_shifts.cbegin() ? foldedPosition : foldedPosition - (after - 1)->units;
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
        const qsizetype location = originOf(found);
        hits.append({location, originOf(end) - location});
        from = end;
    }
    return hits;
}
