/*
 * Carries out a list of live calculation actions on the note: some change just the LiveCalc marks,
 * others replace, remove or bring back result text. The list is walked from its last action to its
 * first, while the caret shift and the ranges to animate are kept in step with each rewrite.
 * Rewrites run as one edit, joined to the undo step that caused them. Afterwards the selection is
 * restored, moved by the collected shift, and the new results are animated.
 */
#include "editor/smartcalc/SmartCalcController.h"

#include "editor/bridge/NoteUndo.h"
#include "editor/formatting/TextFormats.h"
#include "editor/formatting/TypingAttributes.h"
#include "editor/smartcalc/SmartCalcEdits.h"
#include "editor/smartcalc/SmartCalcResultAnimator.h"
#include "editor/smartcalc/SmartCalcText.h"
#include "editor/textview/MirvoTextView.h"
#include "editor/textview/RememberedSelection.h"

#include <QtCore/QLocale>
#include <QtCore/QScopeGuard>
#include <QtCore/QScopedValueRollback>

using SmartCalc::LiveCalcAction;
namespace LiveCalcValue = SmartCalc::LiveCalcValue;
using Kind = LiveCalcValue::Kind;

namespace {

bool isEqualsSign(QChar c)
{
    return c == u'=' || c == QChar(0xFF1D);
}

// From an "=" (or "＝") found stepping back over spaces and tabs on the line, up to `location`.
std::optional<TextRange> equalsMarkerRange(const QString &text, qsizetype location)
{
    if (location > text.size())
        return std::nullopt;
    qsizetype at = location;
    while (at > 0 && (text[at - 1] == u' ' || text[at - 1] == u'\t'))
        --at;
    if (at == 0 || !isEqualsSign(text[at - 1]))
        return std::nullopt;
    // For "3+4= 7" and location 5 the step back over the space stops at 4, and the result is {3,
    // 2}, the "= " in front of the 7.
    return TextRange{at - 1, location - at + 1};
}

QString trimmedSpaces(const QString &text)
{
    qsizetype from = 0;
    qsizetype to = text.size();
    // Line breaks are not counted as space, so a marker that holds one does not trim down to a
    // bare sign.
    const auto space = [](QChar c) { return c == u'\t' || c.category() == QChar::Separator_Space; };
    while (from < to && space(text[from]))
        ++from;
    while (to > from && space(text[to - 1]))
        --to;
    return text.mid(from, to - from);
}

QTextCharFormat withoutLiveCalc(QTextCharFormat format)
{
    TextFormats::remove(format, TextAttribute::LiveCalc);
    return format;
}

QTextCharFormat withLiveCalc(QTextCharFormat format, Kind kind, const QString &locale,
                             const QString &expression, const QString &snapshot)
{
    TextFormats::set(format, TextAttribute::LiveCalc,
                     LiveCalcValue::encode(kind, locale, expression, snapshot));
    return format;
}

} // namespace

void SmartCalcController::applyLiveCalcActions(const QList<LiveCalcAction> &actions)
{
    MirvoTextView *view = m_view;
    if (!view)
        return;
    // Read before the first rewrite, since the selection is put back from this copy at the end.
    const TextRange selection = view->selectedRange();
    const QString currentLocale = QLocale().name();
    QList<SmartCalcResultAnimationTarget> targets;
    qsizetype caretShift = 0;
    // Targets already collected lie later in the note, so a rewrite before them moves them: a
    // target at 40 goes to 41 when a result at 10 grows from two units to three.
    const auto shiftTargets = [&targets](qsizetype end, qsizetype by) {
        for (SmartCalcResultAnimationTarget &target : targets) {
            if (target.range.location >= end)
                target.range.location += by;
        }
    };
    // Compares the original selection start with the action's range, which is in the original
    // coordinates too; the shifts are summed and applied once. A caret right at the end of a range
    // moves with it, one inside the range does not.
    const auto shiftCaret = [&](qsizetype end, qsizetype by) {
        if (selection.location >= end)
            caretShift += by;
    };
    const auto formatAt = [view](qsizetype index) {
        return TextFormats::formatAt(*view->document(), index);
    };
    // The rewrites belong to the edit that made them necessary.
    const QPointer<NoteUndo> undo = view->mirvoUndoManager();
    // Stays set until the method returns, so it covers didChangeText below as well as the
    // rewrites.
    const QScopedValueRollback applying(m_applying, true);
    undo->beginJoining(m_causeStep);
    // Ends the joining on each way out, including the early return after the walk; the pointer is
    // tested because the undo manager may be gone by then.
    const auto joined = qScopeGuard([undo] {
        if (undo)
            undo->endJoining();
    });

    bool rewrote = false;
    const auto replace = [view,
                          &rewrote](const TextRange &range,
                                    const QList<std::pair<QString, QTextCharFormat>> &pieces) {
        const bool done = view->smartCalcEdits().replaceAsEdit(range, pieces, false);
        rewrote = rewrote || done;
        return done;
    };
    const auto walk = [&] {
        // Goes backwards so that a rewrite leaves the ranges of the actions still to come valid.
        // This relies on the list being in text order.
        for (auto it = actions.crbegin(); it != actions.crend(); ++it) {
            const LiveCalcAction &action = *it;
            // Read afresh for each action, as earlier rewrites may have changed it.
            const qsizetype length = view->textLength();
            // A restoreStored action puts its result back behind a marker, so the marker is the
            // part that must lie within the text.
            const TextRange checked = action.kind == LiveCalcAction::Kind::restoreStored
                                          ? action.markerRange
                                          : action.range;
            if (checked.location < 0 || checked.end() > length)
                continue;
            switch (action.kind) {
            case LiveCalcAction::Kind::detach:
                // Marks only: quiet, no undo step of their own.
                view->restyleQuietly(action.range, [](QTextCharFormat &format) {
                    TextFormats::remove(format, TextAttribute::LiveCalc);
                });
                break;
            case LiveCalcAction::Kind::stamp:
            case LiveCalcAction::Kind::stampStored: {
                const auto decoded = SmartCalcText::liveCalcAt(*view, action.range.location);
                // The locale in the existing mark is kept, so restamping does not switch a
                // calculation to the current locale; that one serves when no locale is recorded.
                const QString locale = decoded && decoded->localeIdentifier
                                           ? *decoded->localeIdentifier
                                           : currentLocale;
                const Kind kind =
                    action.kind == LiveCalcAction::Kind::stamp ? Kind::linePrefix : Kind::stored;
                view->applyAttributeQuietly(
                    action.range, TextAttribute::LiveCalc,
                    LiveCalcValue::encode(kind, locale, action.expression, action.snapshot));
                break;
            }
            case LiveCalcAction::Kind::refresh: {
                if (action.range.location >= length)
                    continue;
                // Format, kind and locale are read before the replacement, which overwrites the
                // characters that carry them.
                const QTextCharFormat base = formatAt(action.range.location);
                const auto decoded = SmartCalcText::liveCalcAt(*view, action.range.location);
                const Kind kind = decoded ? decoded->kind : Kind::stored;
                const QString locale = decoded && decoded->localeIdentifier
                                           ? *decoded->localeIdentifier
                                           : currentLocale;
                const QTextCharFormat format =
                    withLiveCalc(base, kind, locale, action.expression, action.text);
                if (!view->smartCalcEdits().smartCalcFitsLengthLimit(action.text, action.range) ||
                    !replace(action.range, {{action.text, format}}))
                    continue;
                const qsizetype delta = action.text.size() - action.range.length;
                shiftTargets(action.range.end(), delta);
                targets.append({{action.range.location, action.text.size()},
                                action.text,
                                resultColor(format)});
                shiftCaret(action.range.end(), delta);
                break;
            }
            case LiveCalcAction::Kind::remove: {
                if (action.range.location >= length)
                    continue;
                const auto decoded = SmartCalcText::liveCalcAt(*view, action.range.location);
                std::optional<TextRange> marker;
                // A mark of kind invalidStored gets no marker search; its range is simply deleted,
                // as is a result without a readable mark or an equals sign before it.
                if (decoded && decoded->kind != Kind::invalidStored)
                    marker = equalsMarkerRange(view->string(), action.range.location);
                bool done = false;
                if (marker) {
                    const QString markerText = view->string(*marker);
                    const QString locale = decoded->localeIdentifier.value_or(currentLocale);
                    // The empty expression records that this was a linePrefix calculation;
                    // restoreStored reads it to bring that kind back.
                    const QString expression =
                        decoded->kind == Kind::linePrefix ? QString() : decoded->expression;
                    const QTextCharFormat format =
                        withLiveCalc(formatAt(marker->location), Kind::invalidStored, locale,
                                     expression, markerText);
                    // In "3+4= 7" the marker is {3, 2} and the result {5, 1}, so three units from
                    // 3 are replaced by "= ". The text shrinks by the result's length alone, which
                    // is the shift used below.
                    done = replace({marker->location, action.range.end() - marker->location},
                                   {{markerText, format}});
                } else {
                    done = replace(action.range, {});
                }
                if (!done)
                    continue;
                shiftTargets(action.range.end(), -action.range.length);
                shiftCaret(action.range.end(), -action.range.length);
                break;
            }
            case LiveCalcAction::Kind::invalidateStored: {
                const TextRange &marker = action.markerRange;
                // The marker must touch the result and hold nothing but an arrow and spaces;
                // otherwise the action is skipped and the text stays.
                if (marker.end() != action.range.location || marker.location < 0 ||
                    marker.end() > length || marker.length <= 0 ||
                    trimmedSpaces(view->string(marker)) != QStringLiteral("\u2192"))
                    continue;
                const QString markerText = view->string(marker);
                const QTextCharFormat format = withLiveCalc(
                    withoutLiveCalc(formatAt(marker.location)), Kind::invalidStored,
                    action.localeIdentifier.value_or(currentLocale), action.expression, markerText);
                // Marker and result are replaced by the marker alone, which now carries the
                // expression, so the calculation can be restored later.
                if (!replace({marker.location, action.range.end() - marker.location},
                             {{markerText, format}}))
                    continue;
                shiftTargets(action.range.end(), -action.range.length);
                shiftCaret(action.range.end(), -action.range.length);
                break;
            }
            case LiveCalcAction::Kind::restoreStored: {
                const TextRange &marker = action.markerRange;
                if (marker.length <= 0)
                    continue;
                const QString markerText = view->string(marker);
                const QString trimmed = trimmedSpaces(markerText);
                QString newMarker;
                Kind kind = Kind::stored;
                // An equals marker is kept with its spacing, while an arrow is rewritten with
                // exactly one space after it. Other marker text is left alone.
                if (trimmed.size() == 1 && isEqualsSign(trimmed[0])) {
                    newMarker = markerText;
                    const auto decoded = SmartCalcText::liveCalcAt(*view, marker.location);
                    if (decoded && decoded->expression.isEmpty())
                        kind = Kind::linePrefix;
                } else if (trimmed == QStringLiteral("\u2192")) {
                    newMarker = QStringLiteral("\u2192 ");
                } else {
                    continue;
                }
                // Drops the mark from the marker, so that just the result behind it carries the
                // calculation.
                const QTextCharFormat plain = withoutLiveCalc(formatAt(marker.location));
                const QTextCharFormat result =
                    withLiveCalc(plain, kind, action.localeIdentifier.value_or(currentLocale),
                                 action.expression, action.text);
                const QString whole = newMarker + action.text;
                if (!view->smartCalcEdits().smartCalcFitsLengthLimit(whole, marker) ||
                    !replace(marker, {{newMarker, plain}, {action.text, result}}))
                    continue;
                const qsizetype delta = whole.size() - marker.length;
                // Must run before the new target is added. With the marker "= " and the result "7"
                // that target starts right at marker.end() and would wrongly be moved by 1.
                shiftTargets(marker.end(), delta);
                targets.append({{marker.location + newMarker.size(), action.text.size()},
                                action.text,
                                resultColor(result)});
                shiftCaret(marker.end(), delta);
                break;
            }
            }
        }
    };
    // Marks alone change no text and make no step; rewrites are one edit of the document.
    const bool rewrites =
        std::any_of(actions.cbegin(), actions.cend(), [](const LiveCalcAction &a) {
            using Kind = LiveCalcAction::Kind;
            return a.kind != Kind::detach && a.kind != Kind::stamp && a.kind != Kind::stampStored;
        });
    if (rewrites)
        view->smartCalcEdits().editAsOne(walk);
    else
        walk();
    // The edits may have cleared m_view, so the local pointer is not used again until this is
    // checked.
    if (!m_view)
        return;
    if (rewrote)
        view->didChangeText();
    const qsizetype length = view->textLength();
    const qsizetype location = std::clamp<qsizetype>(selection.location + caretShift, 0, length);
    // A selection that now runs past the end is cut: 8 units from 95 in a text of 100 become 5.
    const TextRange restored{location,
                             std::max<qsizetype>(0, std::min(selection.length, length - location))};
    view->setSelectedRangeQuietly(restored);
    view->rememberedSelection().remember(restored.length >= 1 ? std::optional(restored)
                                                              : std::nullopt);
    view->typingAttributes().releaseKeywordException(restored);
    // The targets are in final coordinates here, since the walk has finished shifting them.
    m_animator->animateRecalculatedResults(targets);
}
