/*
 * Works out what to offer when the caret stands at the end of a line with a valid label, a
 * separator and a right side. caretSuggestion takes the definitions above the line from the roster
 * cache and cuts the right side at its last stop. What follows that cut picks the branch: a partly
 * typed name is completed, an empty tail after a stop gets an unused name, and a blank right side
 * on a total line goes to totalListing. mergeCaretSuggestion adds the offer to the note-wide list.
 */
#include "model/smartcalc/CaretSuggestion.h"

#include "model/smartcalc/CalcCharacters.h"
#include "model/smartcalc/CalcText.h"
#include "model/smartcalc/DefinitionBookkeeping.h"
#include "model/smartcalc/Evaluation.h"
#include "model/smartcalc/LanguageLexicon.h"
#include "model/smartcalc/NoteLines.h"
#include "model/smartcalc/ResultFormatting.h"
#include "model/smartcalc/TotalScope.h"

namespace SmartCalc {

namespace {

struct Piece
{
    QString head;
    QString tail;
    bool stopped = false;
};

bool stopsPiece(const Character &c)
{
    return symbolOperator(c) || c.is(U'(') || c.is(0xFF08) || c.is(U',') || c.is(0xFF0C)
        || c.is(U';') || c.is(0xFF1B);
}

// Scans from the right, so the last stop wins and belongs to neither part: «x(y; z» gives the head
// «x(y» and the tail « z». Without a stop the whole text is the tail.
Piece currentPiece(const QString &rhs)
{
    const CharacterArray chars(rhs);
    for (qsizetype i = chars.size() - 1; i >= 0; --i) {
        const Character *previous = i > 0 ? &chars[i - 1] : nullptr;
        const Character *next = i + 1 < chars.size() ? &chars[i + 1] : nullptr;
        // Tested before the stops, because a character that its neighbours make part of a name or
        // number must not end the piece, even if it would stop one elsewhere.
        if (isAllowedInnerPunctuation(chars[i], previous, next))
            continue;
        if (stopsPiece(chars[i]))
            return {chars.text(0, i), chars.text(i + 1, chars.size()), true};
    }
    return {QString(), rhs, false};
}

Suggestion nameOffer(const TextRange &range, const QString &offer)
{
    Suggestion suggestion;
    suggestion.lineRange = range;
    suggestion.trailingText = offer;
    suggestion.acceptText = offer;
    return suggestion;
}

// Up to ten names are written out. From eleven on only the first four and the last four appear, so
// eleven names hide three; the sum in totalListing still covers them all.
QString shownNames(const Definitions &names)
{
    QStringList all;
    for (const DefinitionEntry &entry : names)
        all.append(entry.display);
    if (all.size() <= 10)
        return all.join(QStringLiteral(" + "));
    return all.mid(0, 4).join(QStringLiteral(" + ")) + QStringLiteral(" + … + ")
         + all.mid(all.size() - 4).join(QStringLiteral(" + "));
}

std::optional<Suggestion> totalListing(const QString &text, const TextRange &range,
                                       const QString &label, const TotalScope &scope,
                                       const QSet<QString> &referenced, const QString &spacer)
{
    QSet<int> groups;
    for (const DefinitionEntry &entry : scope.inScope)
        groups.insert(entry.groupId);
    // A line in one of these groups that looks like a definition but has no value would leave the
    // sum incomplete, so nothing is offered at all.
    if (hasUnevaluatedCandidates(groups, scope))
        return std::nullopt;
    const Definitions names = filterDefinitions(scope.inScope, referenced);
    if (names.isEmpty())
        return std::nullopt;
    // A single name is offered as itself, without arrow or sum, so accepting it enters the name
    // and not a number.
    if (names.size() == 1)
        return nameOffer(range, spacer + names[0].display);
    const std::optional<TotalSum> sum = totalSum(label, names, scope.priorDefs);
    if (!sum)
        return std::nullopt;
    const QString result = formatValue(sum->value);
    Suggestion suggestion;
    suggestion.lineRange = range;
    // Shown and accepted text differ. For names a and b with the result R the line shows «a + b  →
    // R», while accepting enters only R after the spacer. liveResultLength counts R alone, without
    // the spacer.
    suggestion.trailingText = spacer + shownNames(names) + QStringLiteral("  \u2192 ") + result;
    if (sum->value.isDuration)
        suggestion.trailingText += durationHint(text, range.location, sum->value.amount);
    suggestion.acceptText = spacer + result;
    suggestion.liveExpression = sum->expression;
    suggestion.liveResultLength = result.size();
    return suggestion;
}

} // namespace

std::optional<Suggestion> caretSuggestion(const QString &text, qsizetype caret,
                                          DefinitionRosterCache &rosters)
{
    if (caret < 0 || caret > text.size())
        return std::nullopt;
    const TextRange range = lineAround(text, caret);
    // The offer is drawn as text trailing the line, so the caret has to be at its very end.
    if (caret != range.end())
        return std::nullopt;
    const QString content = text.mid(range.location, range.length);
    if (!withinTextLimits(content))
        return std::nullopt;
    const QString stripped = stripListPrefix(content);
    const qsizetype sign = firstSeparator(stripped, false);
    if (sign < 0)
        return std::nullopt;
    const QString label = stripped.left(sign).trimmed();
    if (!isValidLabel(label))
        return std::nullopt;
    const QString rhs = stripped.mid(sign + 1);
    // The roster stops at the start of the caret line. Typing in the line therefore leaves the
    // cached roster valid, and the line never sees its own definition.
    const std::optional<TotalScope> scope = totalScope(label, rosters.before(text, range.location));
    if (!scope)
        return std::nullopt;

    const Piece piece = currentPiece(rhs);
    Environment environment;
    for (const DefinitionEntry &entry : scope->priorDefs)
        environment.insert(entry.normalized, entry.value);
    // Only the head is searched for used names, so the name still being typed does not count as
    // used.
    const QSet<QString> referenced = referencedNames(piece.head, environment);
    qsizetype typedStart = 0;
    while (typedStart < piece.tail.size() && piece.tail.at(typedStart).isSpace())
        ++typedStart;
    const QString typed = piece.tail.mid(typedStart);
    // Keeps one space between the line and the offer: «a =» gets a leading space, «a = » does not.
    const QString spacer = !content.isEmpty() && content.back().isSpace() ? QString()
                                                                          : QStringLiteral(" ");
    const bool totalLine = isTotalLine(label);
    bool scopeUsed = false;
    for (const DefinitionEntry &entry : scope->all)
        scopeUsed = scopeUsed || referenced.contains(entry.normalized);

    if (!typed.isEmpty()) {
        // A first word on an ordinary line, as in «a = b», gets no completion. One is offered only
        // after a stop or on a total line.
        if (!piece.stopped && !totalLine)
            return std::nullopt;
        const QString key = normalize(typed);
        Definitions candidates;
        // A name that is already complete is left out, as there is nothing to add to it.
        for (const DefinitionEntry &entry : scope->inScope)
            if (entry.normalized.startsWith(key) && entry.normalized != key)
                candidates.append(entry);
        if (candidates.isEmpty())
            return std::nullopt;
        sortDefinitions(candidates, scope->priorDefs);
        const CharacterArray display(candidates[0].display);
        // Counts in CharacterArray units, the same ones text() cuts by: «Ren» typed for «Rent»
        // offers «t». The match was made on normalized text, so the typed form can be as long as
        // the display form, and then no rest is left to offer.
        const qsizetype typedCount = CharacterArray(typed).size();
        if (typedCount >= display.size())
            return std::nullopt;
        return nameOffer(range, display.text(typedCount, display.size()));
    }
    // Nothing typed and no stop means the right side is blank.
    if (!piece.stopped)
        return totalLine ? totalListing(text, range, label, *scope, referenced, spacer)
                         : std::nullopt;
    // An ordinary line is offered a next name only once its formula uses a name from the scope.
    if (!totalLine && !scopeUsed)
        return std::nullopt;
    std::optional<DefinitionEntry> unused;
    // The loop does not end at the first match, so the last unused entry wins: with a, b and c in
    // scope and c used, the offer is b.
    for (const DefinitionEntry &entry : scope->inScope)
        if (!referenced.contains(entry.normalized))
            unused = entry;
    if (!unused)
        return std::nullopt;
    return nameOffer(range, spacer + unused->display);
}

QList<Suggestion> mergeCaretSuggestion(const QString &text, qsizetype caret,
                                       const QList<Suggestion> &suggestions,
                                       DefinitionRosterCache &rosters)
{
    if (caret < 0)
        return suggestions;
    const std::optional<Suggestion> offer = caretSuggestion(text, caret, rosters);
    if (!offer)
        return suggestions;
    // Lines are compared by their start. A suggestion already in the list keeps its place, and the
    // caret offer is dropped.
    for (const Suggestion &existing : suggestions)
        if (existing.lineRange.location == offer->lineRange.location)
            return suggestions;
    QList<Suggestion> merged = suggestions;
    merged.append(*offer);
    return merged;
}

} // namespace SmartCalc
