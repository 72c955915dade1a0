#pragma once

#include "model/note/ReminderAnchor.h"

#include <QtCore/QUuid>
#include <optional>

// What deleting one floating object also takes away.
struct FloatingObjectDeletionAttachmentStatus
{
    bool hasFootnote = false;
    std::optional<ReminderAnchor> reminderAnchor;

    bool operator==(const FloatingObjectDeletionAttachmentStatus &) const = default;
};
