/*
 * Turns a range of preview lines into the text a card draws. segmentText cuts the range, joins the
 * lines, passes them through highlightSearchMatches when there is a query, and finishes with
 * linkStyledText. Highlighting comes first, so the runs it splits are already in place when links
 * are marked. Both steps change attributes and leave the characters alone, so offsets stay valid
 * from one step to the next. Searching happens in a folded copy, and FoldedText maps hits back to
 * the original.
 */
#include "model/previews/PreviewSegmentText.h"

#include "model/values/Rgb.h"
#include "model/values/text/SearchNormalization.h"
#include "model/values/text/TextFolding.h"

#include <QtCore/QTextBoundaryFinder>
#include <algorithm>

namespace PreviewSegmentText {

namespace {

constexpr double highlightBackgroundOpacity = 0.28;

// The text folded one user-perceived character at a time, with the character each folded unit
// came from. Folding changes lengths ("ﬁ" becomes "fi", marks vanish), so offsets into the
// folded copy are mapped back through this table and never land inside a character.
struct FoldedText
{
    QString folded;
    QList<qsizetype> characterStart; // per folded unit, in the original
    // One past the character's last unit. Both lists must stay as long as folded, because a hit's
    // offset in folded indexes them directly.
    QList<qsizetype> characterEnd;

    // For "ﬁx" the folded copy is "fix", the starts are 0, 0, 1 and the ends 1, 1, 2. A hit on "i"
    // alone therefore maps back to 0 up to 1, the whole ligature.
    explicit FoldedText(QStringView text)
    {
        if (std::all_of(text.begin(), text.end(), [](QChar c) { return c.unicode() < 0x80; })) {
            foldAscii(text);
            return;
        }
        QTextBoundaryFinder finder(QTextBoundaryFinder::Grapheme, text.data(), text.size());
        qsizetype start = 0;
        while (start < text.size()) {
            qsizetype end = finder.toNextBoundary();
            // The finder returns -1 when it has no further boundary. Taking the rest of the text
            // as one character keeps the loop moving forward.
            if (end <= start)
                end = text.size();
            const QString piece =
                TextFolding::foldedCaseDiacriticsAndWidth(text.sliced(start, end - start));
            folded += piece;
            // Each unit of the piece gets the same span. A piece that folds to nothing adds no
            // entries, so its character cannot be hit by itself.
            characterStart.insert(characterStart.size(), piece.size(), start);
            characterEnd.insert(characterEnd.size(), piece.size(), end);
            start = end;
        }
    }

private:
    // Plain ASCII, most of what is searched, folds character by character, and each character
    // is one of its own but for a "\r\n" pair.
    void foldAscii(QStringView text)
    {
        // Relies on ASCII folding to the same number of units, since the tables are sized and
        // filled by offsets in the original.
        folded = TextFolding::foldedCaseDiacriticsAndWidth(text);
        characterStart.resize(text.size());
        characterEnd.resize(text.size());
        for (qsizetype start = 0; start < text.size();) {
            // In "a\r\nb" both units of the pair get the span 1 up to 3, as the grapheme finder
            // would give them.
            const bool pair =
                text[start] == u'\r' && start + 1 < text.size() && text[start + 1] == u'\n';
            const qsizetype end = start + (pair ? 2 : 1);
            for (qsizetype unit = start; unit < end; ++unit) {
                characterStart[unit] = start;
                characterEnd[unit] = end;
            }
            start = end;
        }
    }
};

bool hasLinks(const AttributedText &text)
{
    return std::any_of(text.runs().begin(), text.runs().end(), [](const AttributeRun &run) {
        return run.attributes.contains(TextAttribute::Link);
    });
}

AttributedText joinedLines(const QList<AttributedText> &lines, qsizetype first, qsizetype end)
{
    AttributedText joined;
    for (qsizetype i = first; i < end; ++i) {
        // The line feed carries no attributes, so a link or colour that ends one line does not run
        // on into the separator.
        if (i > first)
            joined.append(QStringView(u"\n"), {});
        joined.append(lines.at(i));
    }
    return joined;
}

} // namespace

std::optional<FanHyperlinkAttribute> DisplayText::hyperlinkAt(qsizetype index) const
{
    // Runs are half-open: location 4 with length 3 holds 4, 5 and 6, and 7 is outside.
    for (const MarkedRun &run : markedRuns) {
        if (index >= run.location && index < run.end())
            return run.mark;
    }
    return std::nullopt;
}

DisplayText segmentText(const QStringList &lines,
                        const std::optional<QList<AttributedText>> &attributedLines,
                        qsizetype first, qsizetype end, QStringView query,
                        const Rgb &highlightColor)
{
    // The end is cut first because it bounds the start. With 5 lines, 3 to 9 becomes 3 to 5, and a
    // reversed 4 to 2 becomes the empty 2 to 2. The order also keeps the clamp's lower bound from
    // exceeding its upper one.
    end = std::clamp<qsizetype>(end, 0, lines.size());
    first = std::clamp<qsizetype>(first, 0, end);

    // With differing counts an index would not name the same line in both lists, so the plain
    // lines are used.
    if (attributedLines && attributedLines->size() == lines.size()) {
        AttributedText joined = joinedLines(*attributedLines, first, end);
        if (!query.isEmpty())
            joined = highlightSearchMatches(joined, query, highlightColor);
        return linkStyledText(joined);
    }

    const AttributedText plain(lines.mid(first, end - first).join(u'\n'));
    // The only literal result. A highlighted text has colours that must be applied, so it goes the
    // other way.
    if (query.isEmpty())
        return {plain, true, {}};
    return linkStyledText(highlightSearchMatches(plain, query, highlightColor));
}

AttributedText highlightSearchMatches(const AttributedText &text, QStringView query,
                                      const Rgb &highlightColor)
{
    const QStringList words = SearchNormalization::words(query);
    if (text.isEmpty() || words.isEmpty())
        return text;

    const FoldedText folded(text.text());
    const Rgb background = highlightColor.withAlpha(highlightBackgroundOpacity);
    // Edits go to a copy while the folded table still describes the input, which holds because
    // only attributes change. Words that overlap set the same two colours, so their order does not
    // matter.
    AttributedText highlighted = text;
    for (const QString &word : words) {
        const QString foldedWord = TextFolding::foldedCaseDiacriticsAndWidth(word);
        // An empty needle matches at any position, and a hit at 0 would look up index -1 below.
        if (foldedWord.isEmpty())
            continue;
        qsizetype from = 0;
        for (;;) {
            const qsizetype found = folded.folded.indexOf(foldedWord, from);
            if (found < 0)
                break;
            const qsizetype foldedEnd = found + foldedWord.size();
            const qsizetype location = folded.characterStart.at(found);
            // Looks up the last matched unit, not the one after it, which may not exist when the
            // match ends the text.
            const qsizetype matchEnd = folded.characterEnd.at(foldedEnd - 1);
            highlighted.editAttributes(
                location, matchEnd - location, [&](TextAttributes &attributes) {
                    attributes.set(TextAttribute::BackgroundColor, background);
                    attributes.set(TextAttribute::ForegroundColor, highlightColor);
                });
            // On after the whole last character, so one character is never matched twice.
            from = foldedEnd;
            // After a hit on the "f" of "ﬁx", from is 1, still inside the ligature, and moves on
            // to 2.
            while (from < folded.folded.size() && folded.characterStart.at(from) < matchEnd)
                ++from;
        }
    }
    return highlighted;
}

DisplayText linkStyledText(const AttributedText &text)
{
    if (!hasLinks(text))
        return {text, false, {}};

    DisplayText styled{text, false, {}};
    // Walks the runs of the input, not of the copy, since editing attributes may split or merge
    // the runs being walked.
    for (const AttributeRun &run : text.runs()) {
        if (!run.attributes.contains(TextAttribute::Link))
            continue;
        styled.text.editAttributes(run.location, run.length, [](TextAttributes &attributes) {
            attributes.set(TextAttribute::UnderlineStyle, UnderlineStyleBits::Single);
            // No colour of its own: the underline follows the text's colour.
            attributes.remove(TextAttribute::UnderlineColor);
        });
    }
    // Marked after styling, so that runs the styling made equal are one marked run.
    for (const AttributeRun &run : styled.text.runs()) {
        if (run.attributes.contains(TextAttribute::Link))
            styled.markedRuns.append({run.location, run.length, {}});
    }
    return styled;
}

bool attributedTextHasLinks(const std::optional<AttributedText> &text)
{
    return text && hasLinks(*text);
}

} // namespace PreviewSegmentText
