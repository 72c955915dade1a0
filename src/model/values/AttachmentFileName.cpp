#include "model/values/AttachmentFileName.h"

#include "model/values/text/TextCharacters.h"

#include <algorithm>

namespace {

constexpr qsizetype longestNameBytes = 100;
constexpr qsizetype longestKeptExtension = 8;

QString trimmedOfBlanksAndDots(QStringView text)
{
    const auto trims = [](QChar c) {
        return c == u'.' || TextCharacters::isWhitespaceOrNewline(c.unicode());
    };
    qsizetype begin = 0;
    qsizetype end = text.size();
    while (begin < end && trims(text[begin]))
        ++begin;
    while (end > begin && trims(text[end - 1]))
        --end;
    return text.sliced(begin, end - begin).toString();
}

qsizetype utf8Size(QStringView text)
{
    return text.toUtf8().size();
}

// The longest run of whole characters from the start that fits the byte budget.
QString leadingWithinBytes(const QString &text, qsizetype budget)
{
    qsizetype used = 0;
    qsizetype end = 0;
    for (const QStringView character : TextCharacters::graphemes(text)) {
        used += utf8Size(character);
        if (used > budget)
            break;
        end += character.size();
    }
    return text.left(end);
}

// The text after the last dot, when it is not the first character; else none.
qsizetype extensionDot(QStringView name)
{
    const qsizetype dot = name.lastIndexOf(u'.');
    return dot > 0 ? dot : -1;
}

// An extension worth keeping when a name is cut: 1 to 8 bytes, every character (counted by
// its first code point, so a decomposed accent still counts as its letter) a letter or number.
bool isKeptExtension(const QString &extension)
{
    const qsizetype bytes = utf8Size(extension);
    if (bytes < 1 || bytes > longestKeptExtension)
        return false;
    const QList<QStringView> characters = TextCharacters::graphemes(extension);
    return std::all_of(characters.begin(), characters.end(), [](QStringView character) {
        const char32_t first = character.toUcs4().value(0);
        return QChar::isLetterOrNumber(first);
    });
}

QString shortened(const QString &name)
{
    const qsizetype dot = extensionDot(name);
    const QString extension = dot < 0 ? QString() : name.sliced(dot + 1);
    if (!isKeptExtension(extension))
        return leadingWithinBytes(name, longestNameBytes);
    const qsizetype stemBudget = longestNameBytes - 1 - utf8Size(extension);
    return leadingWithinBytes(name.left(dot), stemBudget) + u'.' + extension;
}

QString nameKey(const QString &name)
{
    return name.normalized(QString::NormalizationForm_C).toLower();
}

} // namespace

QString sanitizedFileName(QStringView name)
{
    QString cleaned;
    cleaned.reserve(name.size());
    for (const QChar c : name) {
        if (c != u'/' && c != u':' && c != u'\\' && c != QChar(0))
            cleaned.append(c);
    }
    cleaned = trimmedOfBlanksAndDots(cleaned);
    if (utf8Size(cleaned) > longestNameBytes)
        cleaned = trimmedOfBlanksAndDots(shortened(cleaned));
    if (cleaned.isEmpty())
        return QStringLiteral("Untitled");
    return cleaned;
}

QString uniqueFileName(const QString &name, QSet<QString> &usedKeys)
{
    const QString sanitized = sanitizedFileName(name);
    // Seeded by callers in any case and composition: compared by key all the same.
    QSet<QString> keys;
    for (const QString &used : std::as_const(usedKeys))
        keys.insert(nameKey(used));
    QString candidate = sanitized;
    if (keys.contains(nameKey(candidate))) {
        const qsizetype dot = extensionDot(sanitized);
        const QString base = dot < 0 ? sanitized : sanitized.left(dot);
        const QString extension = dot < 0 ? QString() : sanitized.sliced(dot);
        for (qsizetype n = 2; keys.contains(nameKey(candidate)); ++n)
            candidate = base + QStringLiteral(" (") + QString::number(n) + u')' + extension;
    }
    usedKeys.insert(nameKey(candidate));
    return candidate;
}
