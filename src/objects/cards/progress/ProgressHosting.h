#pragma once

#include "model/objects/cards/FloatingProgress.h"
#include "objects/cards/PlainCardKind.h"
#include "objects/cards/progress/FloatingProgressView.h"

#include <QtCore/QObject>

// The progress card kind on a note's text view: its slot with the card views, and the
// operations the cards, the Delete key and the insert command use. Every change of the kind,
// the card's amounts included, is one undo step; a card gets its stored record back before
// the change returns.
class ProgressHosting final : public QObject
{
    Q_OBJECT

public:
    using Kind = PlainCardKind<FloatingProgress, FloatingProgressView>;
    using Slot = Kind::Slot;

    static ProgressHosting &install(FloatingObjectHost &host);
    static ProgressHosting *of(const FloatingObjectHost &host);

    Slot &slot() const { return m_kind.slot(); }

    // The card's frame: its body (the chosen width held within 176 ... 1200, narrowed to the
    // layout width + 18 but never below 80; always 122 high) with a 6 pt margin, inside the
    // band objects may lie in.
    Rect frameFor(const FloatingProgress &progress) const;

    void select(const std::optional<QUuid> &id) { m_kind.select(id); }
    void apply(const QList<FloatingProgress> &records,
               const std::optional<QString> &actionName = std::nullopt);
    // A changed record from its card (amount, goal, title, width) under the card's name.
    void update(const FloatingProgress &record, const std::optional<QString> &actionName);
    // A copy of the template with a new id, the time of insertion and a free spot, selected,
    // as "Insert Progress".
    QUuid insert(const FloatingProgress &templateRecord);
    // A step of a move: the card within the band, the multi-selection following; the record
    // stays. Its end stores the card's place as "Move Progress" (nothing when it did not move).
    void moveView(FloatingProgressView &view, Point proposedOrigin)
    {
        m_kind.drag(view, proposedOrigin);
    }
    void commitMove(FloatingProgressView &view);
    // The card's own delete, and the Delete key's: both "Delete Progress".
    void deleteCard(FloatingProgressView &view);
    bool deleteSelected();
    void redrawViews() const { m_kind.redrawViews(); }

private:
    ProgressHosting(FloatingObjectHost &host);
    FloatingProgressView *makeView(const FloatingProgress &record);
    double bodyWidth(double chosenWidth) const;

    Kind m_kind;
};
