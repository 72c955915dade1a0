#pragma once

#include "widgets/stackbadges/StackPeekBadgeStripOwner.h"

#include <QtCore/QObject>
#include <QtCore/QPointer>
#include <functional>

class PileHover;

// Carries out the clicks on a stacked member's badges: unpins through the store, opens the
// reminder panel (a beep while reminders are unavailable), locks and unlocks through the window
// manager. Each runs on a later turn of the main loop, as the click may take its badge down,
// and does nothing once the stacks' pile hover is gone.
class PeekBadgeActions final : public QObject, public StackPeekBadgeStripOwner
{
public:
    PeekBadgeActions(PileHover &pileHover, QObject *parent);

    bool isNoteUnlocked(const QUuid &noteID) const override;
    void unpinNote(const QUuid &noteID) override;
    void openNoteReminders(const QUuid &noteID) override;
    void relockNote(const QUuid &noteID) override;
    void unlockNote(const QUuid &noteID) override;

    // The sound of a badge whose action cannot be carried out; tests listen in.
    std::function<void()> beep;

private:
    void later(std::function<void(PileHover &)> work);

    QPointer<PileHover> m_pileHover;
};
