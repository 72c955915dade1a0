#pragma once

#include "model/objects/cards/FloatingClicker.h"
#include "objects/cards/PlainCardKind.h"
#include "objects/cards/clicker/FloatingClickerView.h"

#include <QtCore/QObject>

// The clicker kind on a note's text view: its slot with the card views, and the operations the
// cards, the Delete key and the insert command use. Every change goes through the slot's
// apply, so it is one named undo step and reaches the note through the change callback. The
// count, step, goal and title are the card's rules; the hosting only stores what it hands over.
class ClickerHosting final : public QObject
{
    Q_OBJECT

public:
    using Kind = PlainCardKind<FloatingClicker, FloatingClickerView>;
    using Slot = Kind::Slot;

    // Installs the kind on the host; the hosting lives as long as its slot.
    static ClickerHosting &install(FloatingObjectHost &host);
    // None once another slot took the kind's place.
    static ClickerHosting *of(const FloatingObjectHost &host);

    Slot &slot() const { return m_kind.slot(); }

    // The card's frame: its body (184 × 110 pt times the held scale, narrowed to the layout
    // width + 18 but never below 80, keeping its proportions) with a 6 pt margin, inside the
    // band objects may lie in.
    Rect frameFor(const FloatingClicker &clicker) const;

    void select(const std::optional<QUuid> &id) { m_kind.select(id); }
    void apply(const QList<FloatingClicker> &records,
               const std::optional<QString> &actionName = std::nullopt)
    {
        m_kind.slot().apply(records, actionName);
    }
    // A new clicker at a free spot of the visible text, selected and brought into view.
    QUuid insert();
    // A step of a drag: the card moves within the band, the multi-selection follows; the
    // record stays. Its end stores the card's place as "Move Clicker".
    void moveView(FloatingClickerView &view, Point proposedOrigin)
    {
        m_kind.drag(view, proposedOrigin);
    }
    void commitMove(FloatingClickerView &view);
    // A corner resize ended: the body's corner and the new scale, as "Resize Clicker".
    void commitResize(FloatingClickerView &view, double scale);
    // A changed record from its card (count, title, resize), under the card's action name.
    void update(const FloatingClicker &record, const std::optional<QString> &actionName)
    {
        m_kind.replace(record, actionName);
    }
    // The card's own delete, and the Delete key's: both "Remove Clicker".
    void deleteCard(FloatingClickerView &view);
    bool deleteSelected();
    void redrawViews() const { m_kind.redrawViews(); }

private:
    explicit ClickerHosting(FloatingObjectHost &host);
    FloatingClickerView *makeView(const FloatingClicker &record);

    Kind m_kind;
};
