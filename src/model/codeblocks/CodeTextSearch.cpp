#include "model/codeblocks/CodeTextSearch.h"

#include <QtCore/QStringMatcher>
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

qsizetype CodeTextSearch::foldedPositionOf(qsizetype position) const
{
    // Each entry's text position, its folded one less its units, grows with it.
    const auto after = std::upper_bound(
        m_shifts.cbegin(), m_shifts.cend(), position, [](qsizetype p, const Shift &s) {
            return p < s.foldedPosition - s.units;
        });
    return after == m_shifts.cbegin() ? position : position + (after - 1)->units;
}

std::optional<TextRange> CodeTextSearch::findNext(const QStringMatcher &term,
                                                  qsizetype from) const
{
    const qsizetype length = term.pattern().size();
    if (length == 0)
        return std::nullopt;
    qsizetype foldedFrom = foldedPositionOf(from);
    while (foldedFrom < m_folded.size()) {
        const qsizetype found = term.indexIn(QStringView(m_folded), foldedFrom);
        if (found < 0)
            break;
        const qsizetype end = found + length;
        if (isBoundary(found) && isBoundary(end)) {
            const qsizetype location = originOf(found);
            return TextRange{location, originOf(end) - location};
        }
        foldedFrom = found + 1;
    }
    return std::nullopt;
}

QList<TextRange> CodeTextSearch::findAll(const QString &query) const
{
    QList<TextRange> hits;
    const QStringMatcher term(foldedQuery(query));
    qsizetype from = 0;
    while (const std::optional<TextRange> hit = findNext(term, from)) {
        hits.append(*hit);
        from = hit->end();
    }
    return hits;
}
