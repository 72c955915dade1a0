#pragma once

#include "model/note/ReminderAnchor.h"

#include <QtCore/QString>
#include <QtCore/QUuid>
#include <optional>

// What deleting one floating object also takes away.
struct FloatingObjectDeletionAttachmentStatus
{
    bool hasFootnote = false;
    std::optional<ReminderAnchor> reminderAnchor;

    bool operator==(const FloatingObjectDeletionAttachmentStatus &) const = default;
};

// What the deletion question says.
struct FloatingObjectDeletionQuestion
{
    QString message;
    QString informativeText;
};
