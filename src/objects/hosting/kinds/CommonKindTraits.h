#pragma once

#include "editor/clipboard/ObjectCopyWriters.h"
#include "editor/floating/FloatingObjectDeletion.h"
#include "objects/hosting/FloatingAccessibility.h"
#include "objects/hosting/FloatingKindTraits.h"

#include <QtCore/QMimeData>

class FloatingHostContext;

// The traits most kinds answer alike, for each kind's own file to take.
namespace CommonKindTraits {

// The object's spoken label, as FloatingAccessibility words it for its kind.
template<class Record> QString spokenLabel(const Record &record)
{
    return FloatingAccessibility::label(&record);
}

// A kind whose body lies `inset` inside its view frame: text wraps around the frame shrunk by
// the inset, the arrow keys move it as "Move <name>", the note's object alpha reaches it and it
// speaks its own label.
template<class Record>
FloatingKindTraits<Record> insetBodyKind(FloatingKind kind, const QString &name,
                                         QList<Record> NoteRecord::*recordList, double inset)
{
    FloatingKindTraits<Record> traits{kind};
    traits.name = name;
    traits.recordList = recordList;
    traits.wrapShrink = inset;
    traits.nudge = {true, inset, QStringLiteral("Move ") + name};
    traits.takesObjectAlpha = true;
    traits.label = &spokenLabel<Record>;
    return traits;
}

// Deleting the object also takes its footnote and the reminders anchored at it.
template<class Record>
std::function<FloatingObjectDeletionAttachmentStatus(const Record &)>
footnoteAndReminders(ReminderAnchor::Kind anchor)
{
    return [anchor](const Record &record) {
        FloatingObjectDeletionAttachmentStatus status;
        status.hasFootnote = record.footnoteID.has_value();
        status.reminderAnchor = ReminderAnchor{anchor, record.id, {}};
        return status;
    };
}

// The object's own clipboard formats, as ObjectCopyWriters writes them for its kind.
template<class Record>
void writeOwnCopy(QMimeData &data, const Record &record, const FloatingHostContext &)
{
    ObjectCopyWriters::write(data, record);
}

} // namespace CommonKindTraits
