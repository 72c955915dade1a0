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

// The first index from `hint` on whose element is not `before` the key, for a sorted list and
// keys that only grow: everything ahead of `hint` is before it already. It gallops from the
// hint, so a forward scan pays for the distance it moves, not for the list's length.
template <typename T, typename Before>
qsizetype firstNotBefore(const QList<T> &list, qsizetype hint, Before before)
{
    qsizetype low = hint;
    qsizetype step = 1;
    while (low + step < list.size() && before(list.at(low + step))) {
        low += step;
        step *= 2;
    }
    const auto first = list.cbegin() + low;
    const auto last = list.cbegin() + std::min(low + step + 1, list.size());
    return std::partition_point(first, last, before) - list.cbegin();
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

bool CodeTextSearch::isBoundary(qsizetype foldedPosition, qsizetype &hint) const
{
    hint = firstNotBefore(m_inside, hint, [&](qsizetype p) { return p < foldedPosition; });
    return hint == m_inside.size() || m_inside.at(hint) != foldedPosition;
}

qsizetype CodeTextSearch::originOf(qsizetype foldedPosition, qsizetype &hint) const
{
    hint = firstNotBefore(m_shifts, hint,
                          [&](const Shift &s) { return s.foldedPosition <= foldedPosition; });
    return hint == 0 ? foldedPosition : foldedPosition - m_shifts.at(hint - 1).units;
}

qsizetype CodeTextSearch::foldedPositionOf(qsizetype position, qsizetype &hint) const
{
    // Each entry's text position, its folded one less its units, grows with it.
    hint = firstNotBefore(m_shifts, hint,
                          [&](const Shift &s) { return s.foldedPosition - s.units <= position; });
    return hint == 0 ? position : position + m_shifts.at(hint - 1).units;
}

std::optional<TextRange> CodeTextSearch::findNext(const QStringMatcher &term, qsizetype from,
                                                  Scan &scan) const
{
    const qsizetype length = term.pattern().size();
    if (length == 0)
        return std::nullopt;
    qsizetype foldedFrom = foldedPositionOf(from, scan.shift);
    while (foldedFrom < m_folded.size()) {
        const qsizetype found = term.indexIn(QStringView(m_folded), foldedFrom);
        if (found < 0)
            break;
        const qsizetype end = found + length;
        // The end's lookup may pass the next candidate's start, so it keeps no hint.
        qsizetype endHint = scan.inside;
        if (isBoundary(found, scan.inside) && isBoundary(end, endHint)) {
            const qsizetype location = originOf(found, scan.shift);
            return TextRange{location, originOf(end, scan.shift) - location};
        }
        foldedFrom = found + 1;
    }
    return std::nullopt;
}

QList<TextRange> CodeTextSearch::findAll(const QString &query) const
{
    QList<TextRange> hits;
    const QStringMatcher term(foldedQuery(query));
    Scan scan;
    qsizetype from = 0;
    while (const std::optional<TextRange> hit = findNext(term, from, scan)) {
        hits.append(*hit);
        from = hit->end();
    }
    return hits;
}
