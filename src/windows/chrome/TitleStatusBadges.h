#pragma once

#include "model/values/Date.h"
#include "windows/chrome/StatusBadgeLabel.h"

#include <QtCore/QList>
#include <QtCore/QString>

struct NoteRecord;

enum class TitleBadgeKind { Favourite, Reminders, Lock };

enum class TitleBadgeAction {
    Unfavourite,
    OpenReminderPanel,
    SilenceReminders,
    UnsilenceReminders,
    Relock,
    RemoveLock,
    Unlock,
};

struct TitleBadgeMenuItem
{
    QString title;
    TitleBadgeAction action = TitleBadgeAction::Unfavourite;

    bool operator==(const TitleBadgeMenuItem &) const = default;
};

// What one status badge shows and does: its look, its texts, its click and its right-click menu.
struct TitleStatusBadge
{
    TitleBadgeKind kind = TitleBadgeKind::Favourite;
    StatusBadgeLabel label;
    QString toolTip;
    QString accessibleName;
    QString accessibleValue; // the reminders badge only
    QString accessibleHint;
    TitleBadgeAction click = TitleBadgeAction::Unfavourite;
    QList<TitleBadgeMenuItem> menu;

    bool operator==(const TitleStatusBadge &) const = default;

    struct Context
    {
        bool includesLockBadge = true;
        bool titleShown = false;
        bool unlocked = false; // the note's id is among the unlocked notes
        bool paperIsDark = false;
        Date now;
    };
    // The badges of a note in their order: favourite, reminders, lock, each when it applies.
    static QList<TitleStatusBadge> forNote(const NoteRecord &note, const Context &context);
};
