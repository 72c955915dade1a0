#pragma once

#include "model/values/text/TextRange.h"

#include <QtCore/QString>
#include <optional>

// What the live-result passes ask the text view's controller to do to the text: let a run go,
// write a new result, take a result out (or leave only its marker), write a result back after
// a marker, or mark a range as a live result.
namespace SmartCalc {

struct LiveCalcAction
{
    enum class Kind : quint8 { detach, refresh, remove, invalidateStored, restoreStored, stamp, stampStored };

    Kind kind = Kind::detach;
    TextRange range;       // the run (the result range of invalidateStored)
    TextRange markerRange; // invalidateStored, restoreStored
    QString text;          // refresh: the new text; restoreStored: the result text
    QString expression;
    QString snapshot;      // stamp, stampStored
    std::optional<QString> localeIdentifier;

    bool operator==(const LiveCalcAction &) const = default;

    static LiveCalcAction detach(const TextRange &range) { return {Kind::detach, range}; }
    static LiveCalcAction remove(const TextRange &range) { return {Kind::remove, range}; }
    static LiveCalcAction refresh(const TextRange &range, const QString &newText,
                                  const QString &expression)
    {
        return {Kind::refresh, range, {}, newText, expression};
    }
    static LiveCalcAction invalidateStored(const TextRange &result, const TextRange &marker,
                                           const QString &expression,
                                           const std::optional<QString> &locale)
    {
        return {Kind::invalidateStored, result, marker, {}, expression, {}, locale};
    }
    static LiveCalcAction restoreStored(const TextRange &marker, const QString &resultText,
                                        const QString &expression,
                                        const std::optional<QString> &locale)
    {
        return {Kind::restoreStored, {}, marker, resultText, expression, {}, locale};
    }
    static LiveCalcAction stamp(const TextRange &range, const QString &expression,
                                const QString &snapshot)
    {
        return {Kind::stamp, range, {}, {}, expression, snapshot};
    }
    static LiveCalcAction stampStored(const TextRange &range, const QString &expression,
                                      const QString &snapshot)
    {
        return {Kind::stampStored, range, {}, {}, expression, snapshot};
    }
};

// The same action for a line that moved by delta.
inline LiveCalcAction movedBy(LiveCalcAction action, qsizetype delta)
{
    if (action.kind != LiveCalcAction::Kind::restoreStored)
        action.range.location += delta;
    if (action.kind == LiveCalcAction::Kind::invalidateStored
        || action.kind == LiveCalcAction::Kind::restoreStored)
        action.markerRange.location += delta;
    return action;
}

} // namespace SmartCalc
