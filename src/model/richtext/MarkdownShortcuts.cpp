/*
 * Recognises Markdown typed at the end of a line prefix and reports what it stands for, without
 * changing any text. Emphasis is matched backwards from the last character, while the checklist,
 * heading and list recognisers require the whole prefix to be the marker. The list recogniser
 * first sets the indentation aside, then tries bullets, the checklist recogniser and numbers in
 * that order. Positions and lengths count UTF-16 units.
 */
#include "model/richtext/MarkdownShortcuts.h"

#include "model/richtext/NoteListPrefix.h"
#include "model/values/text/TextCharacters.h"

#include <algorithm>

namespace MarkdownShortcuts {

namespace {

// The search for an opening marker and the content it encloses are bounded: the recognisers
// run after every typed marker character.
constexpr qsizetype openingSearchLimit = 800;
constexpr qsizetype contentGraphemeLimit = 200;

bool isSurrogate(QChar c)
{
    return c.isHighSurrogate() || c.isLowSurrogate();
}

bool isWhitespaceOrNewline(QChar c)
{
    // Half of a surrogate pair is no character by itself, so it is kept from the whitespace test
    // and counts as not blank.
    return !isSurrogate(c) && TextCharacters::isWhitespaceOrNewline(c.unicode());
}

bool mayPrecedeOpening(QChar c)
{
    static constexpr char16_t openers[] = {u'(', u'[', u'{', u'"', u'\'', 0x201C, 0x2018, 0x00AB};
    return isWhitespaceOrNewline(c) ||
           std::find(std::begin(openers), std::end(openers), c.unicode()) != std::end(openers);
}

char32_t firstScalar(QStringView text)
{
    const auto scalars = text.toUcs4();
    return scalars.isEmpty() ? 0 : scalars.first();
}

bool isAcceptableContent(QStringView content)
{
    // Only the front is tested for a blank here; detectInlineEmphasis has already refused one
    // before the closing marker.
    if (content.isEmpty() || isWhitespaceOrNewline(content.front()))
        return false;
    // Fewer UTF-16 units than the limit are fewer graphemes, too.
    if (content.size() > contentGraphemeLimit &&
        TextCharacters::graphemeCount(content) > contentGraphemeLimit)
        return false;
    bool hasLetter = false;
    for (const char32_t scalar : content.toUcs4()) {
        if (scalar == QChar::ObjectReplacementCharacter || TextCharacters::isNewline(scalar))
            return false;
        hasLetter = hasLetter || QChar::isLetter(scalar);
    }
    // At least one letter is required, so "*3*" stays as typed.
    return hasLetter;
}

InlineEmphasisKind kindOf(QChar marker, qsizetype runLength)
{
    if (marker == u'~')
        return InlineEmphasisKind::Strikethrough;
    // isAllowedRunLength has run before this, so the default case can only be a run of three.
    switch (runLength) {
    case 1:
        return InlineEmphasisKind::Italic;
    case 2:
        return InlineEmphasisKind::Bold;
    default:
        return InlineEmphasisKind::BoldItalic;
    }
}

bool isAllowedRunLength(QChar marker, qsizetype runLength)
{
    if (marker == u'_')
        return runLength == 1;
    if (marker == u'~')
        return runLength == 2;
    return runLength >= 1 && runLength <= 3;
}

} // namespace

// For "say **hi**" the closing run starts at 8 with length 2, and the search back finds the
// opening run from 4 to 6. The result is the range at 4 of length 6, the content at 6 of length 2,
// and bold.
InlineEmphasisMatch detectInlineEmphasis(QStringView prefix, QStringView following)
{
    const InlineEmphasisMatch none;
    const qsizetype length = prefix.size();
    // Three units is the shortest possible match, as in "*a*".
    if (length < 3)
        return none;
    const QChar marker = prefix.back();
    if (marker != u'*' && marker != u'_' && marker != u'~')
        return none;
    // A line with an equals sign, such as a calculation, never converts.
    if (prefix.contains(u'=') || following.contains(u'='))
        return none;

    qsizetype closingStart = length;
    while (closingStart > 0 && prefix.at(closingStart - 1) == marker)
        --closingStart;
    const qsizetype runLength = length - closingStart;
    // A prefix made of nothing but markers leaves closingStart at 0; returning here also keeps the
    // look at the character before it within bounds.
    if (!isAllowedRunLength(marker, runLength) || closingStart == 0)
        return none;
    if (isWhitespaceOrNewline(prefix.at(closingStart - 1)))
        return none;

    const qsizetype searchEnd = std::max<qsizetype>(closingStart - openingSearchLimit, 0);
    qsizetype openingEnd = -1;
    // The search stops at the nearest marker, which is the last one of its run; the loop after it
    // walks back to the first.
    for (qsizetype i = closingStart - 1; i >= searchEnd; --i) {
        if (prefix.at(i) == marker) {
            openingEnd = i + 1;
            break;
        }
    }
    if (openingEnd < 0)
        return none;
    qsizetype openingStart = openingEnd - 1;
    while (openingStart > 0 && prefix.at(openingStart - 1) == marker)
        --openingStart;
    // Only the nearest run counts: "**a*" does not look further back for a single marker.
    if (openingEnd - openingStart != runLength)
        return none;
    // An opening run must begin the line or follow a blank, bracket or quote, so the stars in
    // "a*b*" stay. A surrogate in front means a character such as an emoji, which is refused too.
    if (openingStart > 0) {
        const QChar before = prefix.at(openingStart - 1);
        if (isSurrogate(before) || !mayPrecedeOpening(before))
            return none;
    }
    // Underscores inside words stay.
    if (marker == u'_' && !following.isEmpty() && QChar::isLetterOrNumber(firstScalar(following)))
        return none;

    // The content lies between the two runs, while the full range returned below includes both.
    const TextRange content{openingEnd, closingStart - openingEnd};
    if (!isAcceptableContent(prefix.sliced(content.location, content.length)))
        return none;
    return InlineEmphasisMatch{TextRange{openingStart, length - openingStart}, content,
                               kindOf(marker, runLength)};
}

ChecklistShortcut detectChecklistShortcut(QStringView text)
{
    QStringView rest = text;
    const auto row = NoteListPrefix::parseRow(text);
    // The leading "- " may already have been turned into a bullet marker, so a bullet row at depth
    // 0 loses that marker; otherwise one typed dash, star or plus is dropped.
    if (row && row->kind.type == NoteListPrefix::RowKind::Type::Bullet && row->depth == 0) {
        rest = rest.sliced(row->marker.size());
    } else {
        for (const QStringView dash : {u"- ", u"* ", u"+ "}) {
            if (rest.startsWith(dash)) {
                rest = rest.sliced(dash.size());
                break;
            }
        }
    }
    // The comparison is exact and includes the final blank, so a match needs that blank typed and
    // nothing after it.
    if (rest == u"[] " || rest == u"[ ] ")
        return ChecklistShortcut::Unchecked;
    if (rest == u"[x] " || rest == u"[X] ")
        return ChecklistShortcut::Checked;
    return ChecklistShortcut::None;
}

std::optional<int> detectHeadingShortcut(QStringView prefix)
{
    if (!prefix.endsWith(u' '))
        return std::nullopt;
    const QStringView hashes = prefix.chopped(1);
    // "## " leaves two hashes and gives 2; "#### " leaves four and gives nothing.
    if (hashes.isEmpty() || hashes.size() > 3 ||
        !std::all_of(hashes.begin(), hashes.end(), [](QChar c) { return c == u'#'; }))
        return std::nullopt;
    return int(hashes.size());
}

std::optional<ListShortcut> detectListShortcut(QStringView prefix)
{
    using NoteListPrefix::noBreakSpace;
    const qsizetype indent = NoteListPrefix::leadingIndent(prefix).size();
    const QStringView body = prefix.sliced(indent);
    const auto shortcut = [indent, &body](ListShortcut::Kind kind, QString marker) {
        // The length leaves out the indentation, so indent and length together span the whole
        // prefix.
        return ListShortcut{kind, std::move(marker), indent, body.size()};
    };
    // Being an exact match, this lets "- [ ] " through to the checklist test.
    if (body == u"- " || body == u"* " || body == u"+ ")
        return shortcut(ListShortcut::Kind::Bullet,
                        QString(QChar(NoteListPrefix::bullet)) + QChar(noBreakSpace));
    switch (detectChecklistShortcut(body)) {
    case ChecklistShortcut::Unchecked:
        return shortcut(ListShortcut::Kind::Checklist,
                        QString(QChar(NoteListPrefix::uncheckedCircle)) + QChar(noBreakSpace));
    case ChecklistShortcut::Checked:
        return shortcut(ListShortcut::Kind::Checklist,
                        QString(QChar(NoteListPrefix::checkedCircle)) + QChar(noBreakSpace));
    case ChecklistShortcut::None:
        break;
    }
    if (!body.endsWith(u' '))
        return std::nullopt;
    QString numbered = body.toString();
    // "3) " is rewritten to "3. " before parsing. One character replaces another, so the length
    // taken from body still fits what was typed.
    if (numbered.endsWith(QStringLiteral(") ")))
        numbered.replace(numbered.size() - 2, 1, QLatin1Char('.'));
    // One to three digits and ". ", with nothing after the marker.
    const auto row = NoteListPrefix::parseRow(numbered);
    // The size limits follow from the digits: "1. " has 3 units and "123. " has 5. A marker equal
    // to the whole text means no content follows.
    if (!row || row->kind.type != NoteListPrefix::RowKind::Type::Numbered ||
        row->marker != numbered || numbered.size() < 3 || numbered.size() > 5)
        return std::nullopt;
    return shortcut(ListShortcut::Kind::Numbered, numbered);
}

} // namespace MarkdownShortcuts
