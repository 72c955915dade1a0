#pragma once

#include <QtCore/QString>
#include <QtCore/QUuid>
#include <optional>

namespace CloudSyncEnableResult {
struct Value;
}

// The alert that reports how turning cloud sync on ended; none for the outcomes the user
// needs no word about (enabled, cancelled, unavailable).
struct CloudEnableOutcomeAlert
{
    QString title;
    QString text;
    // The locked note the alert offers to show.
    std::optional<QUuid> noteToShow;
};

std::optional<CloudEnableOutcomeAlert>
cloudEnableOutcomeAlert(const CloudSyncEnableResult::Value &result);

// Why a locked note stopped sync from being turned on, naming it by title and by the last
// eight digits of its identifier.
QString lockedNoteKeyFailureText(const QString &title, const QUuid &noteID);
