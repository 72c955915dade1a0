/*
 * Classifies pasted plain text without touching a view, either as a single web address or as a
 * text long enough for a block. Link detection is a chain of cheap refusals before
 * LinkPreviewAddress builds the URL. Size detection compares the grapheme count with two limits,
 * and between them pasteShape decides by paragraphs and lines.
 */
#include "editor/paste/PasteRecognition.h"

#include "model/objects/cards/LinkPreviewAddress.h"
#include "model/values/text/TextCharacters.h"

#include <QtCore/QRegularExpression>

namespace {

constexpr qsizetype largePasteLength = 1200;
constexpr qsizetype largeStructuredPasteLength = 600;
constexpr qsizetype largePasteLineCount = 12;

// Spaces of every kind and tabs; the line breaks are gone already.
bool pasteLineIsBlank(QStringView line)
{
    return std::all_of(line.begin(), line.end(),
                       [](QChar c) { return TextCharacters::isWhitespace(c.unicode()); });
}

struct PasteShape
{
    qsizetype paragraphs = 0;
    qsizetype nonBlankLines = 0;
};

// Counts each unbroken run of non-blank lines as one paragraph. "a\nb\n\nc" has three non-blank
// lines but two paragraphs: the blank line clears inParagraph, so c starts a new one. The text is
// taken by value because its line breaks are rewritten.
PasteShape pasteShape(QString text)
{
    // CRLF pairs go first; replacing single CRs before them would turn each pair into two breaks
    // and put a blank line between any two lines.
    text.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
    text.replace(u'\r', u'\n');
    PasteShape shape;
    bool inParagraph = false;
    for (QStringView line : QStringView(text).split(u'\n')) {
        const bool blank = pasteLineIsBlank(line);
        if (!blank) {
            ++shape.nonBlankLines;
            if (!inParagraph)
                ++shape.paragraphs;
        }
        inParagraph = !blank;
    }
    return shape;
}

} // namespace

namespace PasteRecognition {

bool looksLikeWebHost(QStringView text)
{
    static const QRegularExpression dottedName(
        QStringLiteral("^([a-zA-Z0-9]([a-zA-Z0-9-]*[a-zA-Z0-9])?\\.)+[a-zA-Z]{2,}$"));
    // For "example.com:8080/a" the scan stops at the colon, and only "example.com" is matched.
    qsizetype end = 0;
    while (end < text.size() && !QStringView(u"/:?#").contains(text[end]))
        ++end;
    return dottedName.match(text.first(end)).hasMatch();
}

std::optional<QUrl> pastedWebLink(QStringView pasted)
{
    const QString trimmed = TextCharacters::trimmedWhitespaceAndNewlines(pasted);
    if (trimmed.isEmpty())
        return std::nullopt;
    const bool oneWord = std::none_of(trimmed.begin(), trimmed.end(), [](QChar c) {
        return c.isSpace() || TextCharacters::isWhitespaceOrNewline(c.unicode());
    });
    if (!oneWord || !(trimmed.contains(QLatin1StringView("://")) || looksLikeWebHost(trimmed)))
        return std::nullopt;
    return LinkPreviewAddress::normalizedURL(trimmed);
}

bool isLargePlainTextPaste(QStringView pasted, qsizetype selectedLength)
{
    const QString trimmed = TextCharacters::trimmedWhitespaceAndNewlines(pasted);
    if (trimmed.isEmpty() || selectedLength != 0)
        return false;
    // Cheap bounds first: graphemes never outnumber code units.
    if (trimmed.size() < largeStructuredPasteLength)
        return false;
    const qsizetype characters = TextCharacters::graphemeCount(trimmed);
    if (characters >= largePasteLength)
        return true;
    if (characters < largeStructuredPasteLength)
        return false;
    // The count is now between 600 and 1199: 700 characters in one paragraph of three lines are
    // not large, but in two paragraphs they are.
    const PasteShape shape = pasteShape(trimmed);
    return shape.paragraphs > 1 || shape.nonBlankLines >= largePasteLineCount;
}

} // namespace PasteRecognition
