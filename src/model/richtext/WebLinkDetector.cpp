#include "model/richtext/WebLinkDetector.h"

#include "model/values/text/TextCharacters.h"

#include <QtCore/QRegularExpression>

namespace {

const QRegularExpression &webAddressExpression()
{
    // What ends an address: white space, an angle bracket, a quote, an object character.
    const QString stop = QStringLiteral(R"(\s<>"'\x{FFFC})");
    // No address is glued to the word before it; a host comes first, and "www." needs a
    // dotted one.
    static const QRegularExpression expression(
        QStringLiteral(R"((?<![\w@.\-])(?:https?://[^%1/?#]+|www\.[^%1/?#.]+\.[^%1/?#])[^%1]*)")
            .arg(stop),
        QRegularExpression::CaseInsensitiveOption | QRegularExpression::UseUnicodePropertiesOption);
    return expression;
}

qsizetype balance(QStringView text, QChar open, QChar close)
{
    return text.count(open) - text.count(close);
}

// Sentence punctuation after an address is not part of it; a closing bracket is when the
// address holds its opening one.
QStringView withoutTrailingPunctuation(QStringView address)
{
    while (!address.isEmpty()) {
        const QChar last = address.back();
        if (QStringView(u".,;:!?").contains(last)) {
            address.chop(1);
            continue;
        }
        const auto unmatched = [&](QChar open) {
            return balance(address, open, last) < 0;
        };
        if ((last == u')' && unmatched(u'(')) || (last == u']' && unmatched(u'[')) ||
            (last == u'}' && unmatched(u'{'))) {
            address.chop(1);
            continue;
        }
        break;
    }
    return address;
}

std::optional<QUrl> urlFor(QStringView address)
{
    QString text = address.toString();
    if (address.startsWith(u"www.", Qt::CaseInsensitive))
        text.prepend(u"https://");
    const QUrl url(text, QUrl::TolerantMode);
    const QString scheme = url.scheme().toLower();
    if (!url.isValid() || url.host().isEmpty() || (scheme != u"http" && scheme != u"https"))
        return std::nullopt;
    return url;
}

} // namespace

namespace WebLinkDetector {

QList<Match> matches(QStringView text)
{
    QList<Match> found;
    const QString subject = text.toString();
    auto it = webAddressExpression().globalMatch(subject);
    while (it.hasNext()) {
        const QRegularExpressionMatch match = it.next();
        const QStringView address = withoutTrailingPunctuation(
            QStringView(subject).sliced(match.capturedStart(), match.capturedLength()));
        if (const auto url = urlFor(address))
            found.append(Match{TextRange{match.capturedStart(), address.size()}, *url});
    }
    return found;
}

std::optional<QUrl> exactMatch(QStringView text)
{
    const QList<Match> found = matches(text);
    if (found.size() != 1 || found.front().range != TextRange{0, text.size()})
        return std::nullopt;
    return found.front().url;
}

qsizetype displayLength(QStringView text)
{
    return TextCharacters::graphemeCount(text);
}

} // namespace WebLinkDetector
