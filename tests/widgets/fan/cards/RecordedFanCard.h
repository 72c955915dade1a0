/*
 * Builds a fan card for tests around a recording face and turns each of its callbacks into a line
 * of text, so a test can read what was called and in which order.
 */
#pragma once

#include "fan/cards/RecordingFanCardFace.h"
#include "platform/time/ManualScheduler.h"
#include "widgets/fan/cards/FanCardSlot.h"

#include <QtCore/QStringList>
#include <memory>

// A card with a recording face whose callbacks write what they were called with into `calls`
// ("tap", "pin", "lock", "reminder", "delete", "clear", "folder <id>").
struct RecordedFanCard
{
    explicit RecordedFanCard(FanCardSlot::Inputs inputs)
    {
        FanCardSlot::Callbacks callbacks;
        const auto record = [this](const QString &call) {
            return [this, call] {
                calls.append(call);
            };
        };
        callbacks.onTap = record(QStringLiteral("tap"));
        callbacks.onTogglePin = record(QStringLiteral("pin"));
        callbacks.onToggleLock = record(QStringLiteral("lock"));
        callbacks.onSetReminder = record(QStringLiteral("reminder"));
        callbacks.onDelete = record(QStringLiteral("delete"));
        callbacks.onClearFolders = record(QStringLiteral("clear"));
        callbacks.onToggleFolder = [this](const QUuid &id) {
            calls.append(QStringLiteral("folder ") + id.toString());
        };
        card = std::make_unique<FanCardSlot>(new RecordingFanCardFace(scheduler), std::move(inputs),
                                             std::move(callbacks), scheduler);
    }
    // The callbacks hold this, so those of a copy would write into the calls of the original. With
    // the copy declared as deleted there is no implicit move either.
    RecordedFanCard(const RecordedFanCard &) = delete;
    RecordedFanCard &operator=(const RecordedFanCard &) = delete;

    // Declared before card, as calls is, so both are still there while the card is destroyed.
    ManualScheduler scheduler;
    QStringList calls;
    std::unique_ptr<FanCardSlot> card;
};
