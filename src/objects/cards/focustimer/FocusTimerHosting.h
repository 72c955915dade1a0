#pragma once

#include "model/objects/cards/FloatingFocusTimer.h"
#include "objects/cards/PlainCardKind.h"
#include "objects/cards/focustimer/FloatingFocusTimerView.h"

#include <QtCore/QObject>

// The focus timer kind on a note's text view: its slot with the card views, and the
// operations the cards, the Delete key and the insert command use. The card's own run-state
// changes (start, pause, reset, a finished phase) are stored without an undo step; undoing a
// user's change keeps the clock as it runs now unless nothing ran since. A card whose phase
// ends on the note brings the note forward.
class FocusTimerHosting final : public QObject
{
    Q_OBJECT

public:
    using Kind = PlainCardKind<FloatingFocusTimer, FloatingFocusTimerView>;
    using Slot = Kind::Slot;

    // Installs the kind on the host; the hosting lives as long as its slot.
    static FocusTimerHosting &install(FloatingObjectHost &host);
    // None once another slot took the kind's place.
    static FocusTimerHosting *of(const FloatingObjectHost &host);

    Slot &slot() const { return m_kind.slot(); }

    // The card's frame: its body (203.49 × 223.839 pt times the scale held within 0.8 ... 1,
    // narrowed to the layout width + 18 but never below 80, keeping its proportions) with a
    // 6 pt margin, inside the band objects may lie in.
    Rect frameFor(const FloatingFocusTimer &timer) const;

    void select(const std::optional<QUuid> &id) { m_kind.select(id); }
    // Without undo, the action name is ignored: the card's start, reset and time-up.
    void apply(const QList<FloatingFocusTimer> &records,
               const std::optional<QString> &actionName = std::nullopt, bool registersUndo = true);
    void update(const FloatingFocusTimer &record, const std::optional<QString> &actionName,
                bool registersUndo = true)
    {
        m_kind.replace(record, actionName, registersUndo);
    }
    // A new focus cycle of 25, 5 and 15 minutes at a free spot, selected, as "Insert Timer".
    QUuid insert();
    void moveView(FloatingFocusTimerView &view, Point proposedOrigin)
    {
        m_kind.drag(view, proposedOrigin);
    }
    void commitMove(FloatingFocusTimerView &view);
    // A corner resize ended: the body's corner and the new scale, as "Resize Timer".
    void commitResize(FloatingFocusTimerView &view, double scale);
    // The card's own delete, and the Delete key's: both "Delete Timer".
    void deleteCard(FloatingFocusTimerView &view);
    bool deleteSelected();
    void redrawViews() const { m_kind.redrawViews(); }
    // The card's time ran out: the note is brought forward as for a due reminder, unless the
    // card has left the note.
    void timerDidFinish(FloatingFocusTimerView &view);

    // What undo puts back of a timer: the earlier record, stopped when its mode has changed
    // since; with the clock as it runs now unless nothing ran since the step.
    static QList<FloatingFocusTimer> restoredTimers(const QList<FloatingFocusTimer> &earlier,
                                                    const QList<FloatingFocusTimer> &current,
                                                    const QList<FloatingFocusTimer> &stepList);

private:
    FocusTimerHosting(FloatingObjectHost &host);
    FloatingFocusTimerView *makeView(const FloatingFocusTimer &record);
    Size bodySize(double scale) const;

    Kind m_kind;
};
