#include "model/values/AttachmentFileName.h"

#include "model/values/TextCharacters.h"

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

QString shortened(const QString &name)
{
    QString extension;
    const qsizetype dot = name.lastIndexOf(u'.');
    if (dot > 0) {
        const QStringView candidate = QStringView(name).sliced(dot + 1);
        const bool shortExtension = !candidate.isEmpty() &&
                                    candidate.size() <= longestKeptExtension &&
                                    std::all_of(candidate.begin(), candidate.end(),
                                                [](QChar c) { return c.isLetterOrNumber(); });
        if (shortExtension)
            extension = u'.' + candidate.toString();
    }
    const QString stem = extension.isEmpty() ? name : name.left(dot);
    return leadingWithinBytes(stem, longestNameBytes - utf8Size(extension)) + extension;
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
