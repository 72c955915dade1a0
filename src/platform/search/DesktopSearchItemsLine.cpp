#include "platform/search/DesktopSearchItemsLine.h"

#include <QtCore/QJsonDocument>
#include <QtCore/QJsonValue>
#include <QtCore/QStringDecoder>
#include <optional>

namespace {

// Where the string opening at `quote` closes; none when the line ends first.
std::optional<qsizetype> closingQuote(QByteArrayView line, qsizetype quote)
{
    for (qsizetype at = quote + 1; at < line.size(); ++at) {
        if (line[at] == '\\')
            ++at;
        else if (line[at] == '"')
            return at;
    }
    return std::nullopt;
}

qsizetype skipSpaces(QByteArrayView line, qsizetype at)
{
    while (at < line.size() && (line[at] == ' ' || line[at] == '\t' || line[at] == '\r'))
        ++at;
    return at;
}

// The four hexadecimal digits of a \u escape.
std::optional<char16_t> hexUnit(QByteArrayView digits)
{
    if (digits.size() < 4)
        return std::nullopt;
    char16_t unit = 0;
    for (const char digit : digits.first(4)) {
        const char lower = char(digit | 0x20);
        const int value = digit >= '0' && digit <= '9'   ? digit - '0'
                          : lower >= 'a' && lower <= 'f' ? lower - 'a' + 10
                                                         : -1;
        if (value < 0)
            return std::nullopt;
        unit = char16_t(unit * 16 + value);
    }
    return unit;
}

// The characters of a JSON string's contents, as Qt's parser reads them: an escape it does not
// know stands for the character escaped. None when they cannot be read.
std::optional<QString> decoded(QByteArrayView contents)
{
    QString text(contents.size(), Qt::Uninitialized);
    QChar *out = text.data();
    // Stateless: a character parted by an escape is no character. A byte order mark is text
    // here, at the start of every run between escapes too.
    QStringDecoder utf8(QStringDecoder::Utf8,
                        QStringDecoder::Flag::Stateless | QStringDecoder::Flag::ConvertInitialBom);
    for (qsizetype at = 0;;) {
        const qsizetype escape = contents.indexOf('\\', at);
        const qsizetype run = (escape < 0 ? contents.size() : escape) - at;
        out = utf8.appendToBuffer(out, contents.sliced(at, run));
        if (escape < 0)
            break;
        if (escape + 1 == contents.size() || uchar(contents[escape + 1]) >= 0x80)
            return std::nullopt;
        at = escape + 2;
        const char escaped = contents[escape + 1];
        if (escaped == 'u') {
            const std::optional<char16_t> unit = hexUnit(contents.sliced(at));
            if (!unit)
                return std::nullopt;
            *out++ = QChar(*unit);
            at += 4;
        } else {
            const qsizetype named = QByteArrayView("bfnrt").indexOf(escaped);
            *out++ = named < 0 ? QChar(QLatin1Char(escaped)) : QChar(u"\b\f\n\r\t"[named]);
        }
    }
    if (utf8.hasError())
        return std::nullopt;
    text.truncate(out - text.constData());
    text.squeeze();
    return text;
}

} // namespace

DesktopSearchItemsLine::DesktopSearchItemsLine(QByteArrayView line)
{
    // What stays of the line once its texts are out.
    QByteArray rest;
    qsizetype copied = 0;
    for (qsizetype at = line.indexOf('"'); at >= 0; at = line.indexOf('"', at)) {
        const std::optional<qsizetype> end = closingQuote(line, at);
        if (!end)
            break;
        const bool textKey = line.sliced(at, *end + 1 - at) == "\"text\"";
        const qsizetype colon = skipSpaces(line, *end + 1);
        at = *end + 1;
        if (!textKey || colon == line.size() || line[colon] != ':')
            continue;
        const qsizetype value = skipSpaces(line, colon + 1);
        const std::optional<qsizetype> valueEnd =
            value < line.size() && line[value] == '"' ? closingQuote(line, value) : std::nullopt;
        std::optional<QString> text =
            valueEnd ? decoded(line.sliced(value + 1, *valueEnd - value - 1)) : std::nullopt;
        // A text that is no string, or one this reading does not take: Qt's parser has the
        // line as it stands, numbers and all.
        if (!text) {
            m_texts.clear();
            m_change = QJsonDocument::fromJson(QByteArray(line.data(), line.size())).object();
            return;
        }
        rest += line.sliced(copied, value - copied);
        rest += QByteArray::number(m_texts.size());
        m_texts.append(*std::move(text));
        copied = at = *valueEnd + 1;
    }
    rest += line.sliced(copied);
    m_change = QJsonDocument::fromJson(rest).object();
}

QString DesktopSearchItemsLine::text(const QJsonValue &value) const
{
    if (!value.isDouble())
        return value.toString();
    const qsizetype number = qsizetype(value.toDouble());
    return number >= 0 && number < m_texts.size() ? m_texts[number] : QString();
}
