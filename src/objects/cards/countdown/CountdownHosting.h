#pragma once

#include "model/objects/cards/FloatingCountdown.h"
#include "objects/cards/PlainCardKind.h"
#include "objects/cards/countdown/FloatingCountdownView.h"

#include <QtCore/QObject>

class CountdownDatePrompt;

// The countdown kind on a note's text view: its slot with the card views, and the operations
// the cards, the delete key and the insert command use. Every change goes through the slot's
// apply, so it is one named undo step and reaches the note through the change callback.
class CountdownHosting final : public QObject
{
    Q_OBJECT

public:
    using Kind = PlainCardKind<FloatingCountdown, FloatingCountdownView>;
    using Slot = Kind::Slot;

    // Installs the kind on the host; the hosting lives as long as its slot.
    static CountdownHosting &install(FloatingObjectHost &host);
    // None once another slot took the kind's place.
    static CountdownHosting *of(const FloatingObjectHost &host);

    Slot &slot() const { return m_kind.slot(); }

    // The view frame of a record at the current layout width.
    Rect frameFor(const FloatingCountdown &countdown) const;

    void select(const std::optional<QUuid> &id) { m_kind.select(id); }
    void apply(const QList<FloatingCountdown> &records,
               const std::optional<QString> &actionName = std::nullopt)
    {
        m_kind.slot().apply(records, actionName);
    }
    // Asks for a target and a name, then adds a card in free space; none when cancelled.
    std::optional<QUuid> insert();
    void moveView(FloatingCountdownView &view, Point proposedOrigin)
    {
        m_kind.drag(view, proposedOrigin);
    }
    void commitMove(FloatingCountdownView &view);
    // A corner resize ended: the new scale and the body's corner, as "Resize Countdown".
    void commitResize(FloatingCountdownView &view, double scale);
    bool deleteSelected();
    void deleteCard(FloatingCountdownView &view);
    void update(const FloatingCountdown &record, const std::optional<QString> &actionName)
    {
        m_kind.replace(record, actionName);
    }
    void redrawViews() const { m_kind.redrawViews(); }

    // Where the insert and the cards ask for a date; none asks with the program's sheet. The
    // finish scheduler sees a new or changed card through the store's change.
    CountdownDatePrompt *datePrompt = nullptr;

private:
    explicit CountdownHosting(FloatingObjectHost &host);
    FloatingCountdownView *makeView(const FloatingCountdown &record);
    CountdownDatePrompt &prompt() const;
    Date now() const;

    Kind m_kind;
};
