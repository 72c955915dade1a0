#include "model/note/NoteTitles.h"

#include "model/richtext/NoteListPrefix.h"
#include "model/values/TextCharacters.h"

#include <QtCore/QCoreApplication>
#include <QtCore/QStringList>
#include <algorithm>

namespace NoteTitles {

namespace {

constexpr int wordsInBodyTitle = 4;

QList<QStringView> splitAtNewlines(QStringView text)
{
    QList<QStringView> lines;
    qsizetype start = 0;
    for (qsizetype i = 0; i < text.size(); ++i) {
        if (TextCharacters::isNewline(text[i].unicode())) {
            lines.append(text.sliced(start, i - start));
            start = i + 1;
        }
    }
    lines.append(text.sliced(start));
    return lines;
}

} // namespace

std::optional<QString> fromBodyText(QStringView text)
{
    const QString trimmed = TextCharacters::trimmedWhitespaceAndNewlines(text);
    if (trimmed.isEmpty())
        return std::nullopt;
    for (QStringView line : splitAtNewlines(trimmed)) {
        const QString content =
            TextCharacters::trimmedWhitespace(NoteListPrefix::strippingPrefix(line.toString()));
        if (content.isEmpty())
            continue;
        const QStringList words = content.split(u' ', Qt::SkipEmptyParts);
        return words.mid(0, wordsInBodyTitle).join(u' ');
    }
    return std::nullopt;
}

std::optional<QString> localizedUntitled(QStringView title)
{
    const QString trimmed = TextCharacters::trimmedWhitespaceAndNewlines(title);
    if (trimmed == untitled)
        return localizedUntitledTitle();
    const QStringView prefix = u"Untitled ";
    if (!trimmed.startsWith(prefix))
        return std::nullopt;
    const QStringView digits = QStringView(trimmed).sliced(prefix.size());
    if (digits.isEmpty())
        return std::nullopt;
    for (QChar c : digits)
        if (c < u'0' || c > u'9')
            return std::nullopt;
    bool fits = false;
    const qint64 number = digits.toLongLong(&fits);
    if (!fits)
        return std::nullopt;
    return localizedNumberedTitle(number);
}

QString localizedUntitledTitle()
{
    return QCoreApplication::translate("NoteRecord", "Untitled");
}

QString localizedNumberedTitle(qint64 number)
{
    return QCoreApplication::translate("NoteRecord", "Untitled %1").arg(number);
}

bool isPlaceholderTitle(QStringView title)
{
    const QString trimmed = TextCharacters::trimmedWhitespaceAndNewlines(title);
    if (trimmed.isEmpty() || trimmed == untitled)
        return true;
    const QString prefix = untitled + u' ';
    if (!trimmed.startsWith(prefix))
        return false;
    const QList<uint> rest = QStringView(trimmed).sliced(prefix.size()).toUcs4();
    return std::ranges::all_of(rest, [](uint scalar) { return QChar::isNumber(char32_t(scalar)); });
}

} // namespace NoteTitles
