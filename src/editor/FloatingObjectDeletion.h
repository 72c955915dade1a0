#pragma once

#include "model/note/ReminderAnchor.h"

#include <QtCore/QList>
#include <QtCore/QSet>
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

// The floating objects of a note as the text view's deletion and selection rules see them.
// The code that hosts the object kinds installs one; a note without it has no floating
// objects.
class FloatingObjectHost
{
public:
    virtual ~FloatingObjectHost() = default;

    // The statuses of every object a deletion of the floating selection removes: all of them,
    // or those named.
    virtual QList<FloatingObjectDeletionAttachmentStatus>
    deletionStatuses(const std::optional<QSet<QUuid>> &ids) const = 0;
    // Undoable removals; the caller groups and names them.
    virtual void removeFloatingObjects(const QSet<QUuid> &ids) = 0;
    virtual void removeAllFloatingObjects() = 0;
    // The single-object rules of a deletion key, kind by kind; true when one used the key.
    virtual bool deleteSelectedFloatingObject() = 0;
    virtual bool hasSelectedFloatingObject() const = 0;
    // Every object of the kinds that take part shows itself selected (Select All).
    virtual void markAllSelected() = 0;
    // Ends every single and table selection and shows every view unselected.
    virtual void deselectAll() = 0;
    virtual void updateFloatingExclusionPaths() = 0;
};
