/*
 * Locates names, signs and markers by scanning a single line, mostly backwards from a given
 * position. Functions that take the whole text find the line with lineAround and return offsets
 * into that text, while definitionName and splitAssignment work on the line itself. The arrow
 * functions accept a marker only on a line that definitionName recognises, so an arrow in ordinary
 * prose is ignored.
 */
#include "model/smartcalc/live/LineAnchors.h"

#include "model/smartcalc/CalcCharacters.h"
#include "model/smartcalc/CalcText.h"
#include "model/smartcalc/NoteLines.h"

namespace SmartCalc {

namespace {

constexpr QChar arrow(0x2192);

// True for an empty text as well; definitionName rules that out before calling.
bool allNumbers(const QString &text)
{
    const CharacterArray chars(text);
    for (qsizetype i = 0; i < chars.size(); ++i)
        if (!isNumeric(chars[i]))
            return false;
    return true;
}

qsizetype trimmedEnd(const QString &text, qsizetype from, qsizetype end)
{
    while (end > from && text.at(end - 1).isSpace())
        --end;
    return end;
}

} // namespace

std::optional<QString> definitionName(const QString &line)
{
    const QString stripped = stripListPrefix(line);
    // The index belongs to the stripped text and must not be used on the original line.
    const qsizetype separator = firstSeparator(stripped, true);
    if (separator < 0)
        return std::nullopt;
    const QString name = stripped.left(separator).trimmed();
    if (name.isEmpty() || !isValidLabel(name))
        return std::nullopt;
    // A colon is common in prose and times, so it defines a name only under stricter rules: no
    // list prefix, and a name that is not just digits. «10:30» therefore defines nothing.
    if (isColonSign(stripped.at(separator))
        && (stripped != line || !isNameText(name) || allNumbers(name)))
        return std::nullopt;
    return normalize(name);
}

std::optional<Assignment> splitAssignment(const QString &line, qsizetype separator,
                                          const QString &name)
{
    if (separator < 0 || separator >= line.size() || !isEqualsSign(line.at(separator)))
        return std::nullopt;
    if (!name.isEmpty()) {
        // In «a <= 5» the name before the sign ends in «<», which shows a comparison rather than
        // an assignment.
        const QChar last = name.back();
        if (last == u'<' || last == u'>' || last == u'!' || last == u'~')
            return std::nullopt;
    }
    const QString rhs = line.mid(separator + 1).trimmed();
    if (rhs.isEmpty())
        return std::nullopt;
    return Assignment{name, rhs};
}

std::optional<QStringList> labelSumNames(const QString &text)
{
    QString inner = text;
    // Removes the five characters of «time(» and the closing bracket: «time(a + b)» has 11
    // characters, so mid(5, 5) leaves «a + b».
    if (inner.startsWith(QStringLiteral("time(")) && inner.endsWith(u')') && inner.size() >= 6)
        inner = inner.mid(5, inner.size() - 6);
    QStringList names;
    // The separator includes its spaces, so «a+b» is tested as one label. A single invalid label
    // rejects the whole text.
    for (const QString &part : inner.split(QStringLiteral(" + "))) {
        if (!isValidLabel(part))
            return std::nullopt;
        names.append(normalize(part));
    }
    return names;
}

std::optional<QString> textBeforeTrailingEquals(const QString &text, qsizetype position)
{
    // A position outside the text is clamped here, whereas trailingEqualsRange returns none for
    // it.
    position = std::clamp<qsizetype>(position, 0, text.size());
    const qsizetype start = lineAround(text, position).location;
    if (position == start)
        return std::nullopt;
    qsizetype end = trimmedEnd(text, start, position);
    if (end == start || !isEqualsSign(text.at(end - 1)))
        return std::nullopt;
    // Trims a second time, now before the sign: «12 * 3 = » with the position at its end gives «12
    // * 3». Spaces at the start of the line are kept.
    end = trimmedEnd(text, start, end - 1);
    if (end == start)
        return std::nullopt;
    return text.mid(start, end - start);
}

std::optional<TextRange> trailingEqualsRange(const QString &text, qsizetype position)
{
    if (position < 0 || position > text.size())
        return std::nullopt;
    const qsizetype start = lineAround(text, position).location;
    for (qsizetype i = position - 1; i >= start; --i) {
        const QChar unit = text.at(i);
        if (unit == u' ' || unit == u'\t')
            continue;
        // The range runs from the sign up to the position, blanks included: «a = » at position 4
        // gives location 2, length 2.
        if (isEqualsSign(unit))
            return TextRange{i, position - i};
        return std::nullopt;
    }
    return std::nullopt;
}

std::optional<TextRange> arrowMarkerRange(const QString &text, qsizetype location, qsizetype length)
{
    // The length is compared with what remains after location, so a huge length cannot overflow a
    // sum.
    if (length <= 0 || location < 0 || location > text.size() || text.size() - location < length)
        return std::nullopt;
    const TextRange line = lineAround(text, location);
    if (!definitionName(text.mid(line.location, line.length)))
        return std::nullopt;
    for (qsizetype i = location - 1; i >= line.location; --i) {
        if (text.at(i) != arrow)
            continue;
        // Only blanks may stand between the arrow and the result. In «cost = a * 2 → 20» the
        // result at 15 gives location 13, length 2; other text in between means the arrow belongs
        // to something else.
        for (qsizetype j = i + 1; j < location; ++j)
            if (!text.at(j).isSpace())
                return std::nullopt;
        return TextRange{i, location - i};
    }
    return std::nullopt;
}

std::optional<QString> storedLineExpression(const QString &text, qsizetype location,
                                            qsizetype length, LiveCalcValue::Kind kind)
{
    qsizetype marker = -1;
    // An invalidStored run covers the arrow itself, because its result was taken out. For the
    // other kinds the run is the result and the arrow is searched for before it.
    if (kind == LiveCalcValue::Kind::invalidStored) {
        if (location >= 0 && location + length <= text.size()
            && text.mid(location, length).trimmed() == QString(arrow))
            marker = location;
    } else if (const auto range = arrowMarkerRange(text, location, length)) {
        marker = range->location;
    }
    if (marker < 0)
        return std::nullopt;
    const qsizetype start = lineAround(text, marker).location;
    const QString prefix = text.mid(start, marker - start);
    if (!definitionName(prefix))
        return std::nullopt;
    // The expression comes from the line as it stands now, so edits to it count: «cost = a * 2 →
    // 20» gives «a * 2».
    return prefix.mid(firstSeparator(prefix, true) + 1).trimmed();
}

} // namespace SmartCalc
