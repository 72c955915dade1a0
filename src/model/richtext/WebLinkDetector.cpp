#include "model/richtext/WebLinkDetector.h"

#include <QtCore/QRegularExpression>

namespace {

const QRegularExpression &webLinkPattern()
{
    // Starts at a word boundary that is not inside a longer address or an e-mail address.
    static const QRegularExpression pattern(
        QStringLiteral(R"((?<![\w@./:-])(?:https?://|www\.)[^\s<>"\x{00A0}\x{2028}\x{2029}]+)"),
        QRegularExpression::CaseInsensitiveOption | QRegularExpression::UseUnicodePropertiesOption);
    return pattern;
}

// A closing bracket belongs to the address only when the address opened it.
bool webLinkClosesOwnBracket(QStringView candidate, QChar closing)
{
    const QChar opening = closing == u')' ? u'(' : closing == u']' ? u'[' : u'{';
    return candidate.count(opening) >= candidate.count(closing);
}

QStringView webLinkTrimmed(QStringView candidate)
{
    static constexpr QStringView sentencePunctuation = u".,;:!?'\"";
    while (!candidate.isEmpty()) {
        const QChar last = candidate.back();
        if (sentencePunctuation.contains(last) || ((last == u')' || last == u']' || last == u'}') &&
                                                   !webLinkClosesOwnBracket(candidate, last)))
            candidate.chop(1);
        else
            break;
    }
    return candidate;
}

} // namespace

namespace WebLinkDetector {

QList<WebLinkMatch> matches(QStringView text)
{
    QList<WebLinkMatch> found;
    auto iterator = webLinkPattern().globalMatch(text);
    while (iterator.hasNext()) {
        const QRegularExpressionMatch match = iterator.next();
        const QStringView written = webLinkTrimmed(match.capturedView());
        const bool hasScheme = written.contains(u"://");
        const QString address =
            hasScheme ? written.toString() : QString(QStringLiteral("http://") + written);
        const QUrl url(address, QUrl::StrictMode);
        if (!url.isValid() || url.host().isEmpty() || (!hasScheme && !url.host().contains(u'.')))
            continue;
        found.append(WebLinkMatch{TextRange{match.capturedStart(), written.size()}, url});
    }
    return found;
}

} // namespace WebLinkDetector
