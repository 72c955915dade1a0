#pragma once

#include "model/values/Geometry.h"
#include "objects/hosting/FloatingNudgeRule.h"

#include <QtCore/QList>
#include <QtCore/QString>
#include <functional>
#include <optional>

enum class FloatingKind;
class FloatingHostContext;
class FloatingObjectView;
class QMimeData;
struct FloatingObjectDeletionAttachmentStatus;
struct NoteRecord;

// What is true of one kind whatever its view: its names, how it takes part in wrapping,
// moving, speaking and deleting. Each kind defines its own in one file, the specialisation of
// floatingKindTraits below; nothing else lists the kinds' particulars.
template<class Record> struct FloatingKindTraits
{
    FloatingKind kind;
    // The kind as action names and messages say it: "Divider", "Countdown".
    QString name;
    // The note record's list of this kind.
    QList<Record> NoteRecord::*recordList = nullptr;
    // The wrap band is the view frame shrunk by this on every side; none when the kind wraps
    // by a rule of its own (the divider's thin band) or not at all.
    std::optional<double> wrapShrink;
    FloatingNudgeRule nudge;
    // Where the record goes once its view has moved to `frame`, for a kind whose record is not
    // simply its body's corner (the image's); none: the corner, nudge.bodyInset inside.
    std::function<void(Record &, const FloatingObjectView &, const Rect &frame)> placeInFrame;
    // Whether the note's object alpha reaches the kind's views.
    bool takesObjectAlpha = false;
    // The spoken label of one object.
    std::function<QString(const Record &)> label;
    // What deleting one object also takes away (footnote, anchored reminders).
    std::function<FloatingObjectDeletionAttachmentStatus(const Record &)> deletionStatus;
    // Copying one object: its clipboard writer (the object's own footnote is added after it),
    // and the line it adds to a copy of several objects. A kind without a writer is never
    // copied; one without a line adds nothing to a copy of several.
    std::function<void(QMimeData &, const Record &, const FloatingHostContext &)> writeClipboard;
    std::function<QString(const Record &)> copyLine;
    // What else a colour chosen from the object's colour menu changes in its record (a shape
    // gives up a colour of its own so the chosen one shows); none: nothing else.
    std::function<void(Record &)> colorChosen;
};

template<class Record> FloatingKindTraits<Record> floatingKindTraits();

// The kind of a record type, read from its traits once. Instantiated for every kind in
// FloatingObjectHost+Kinds.cpp, so code that only finds a kind's slot need not include this.
template<class Record> FloatingKind floatingKindOf()
{
    static const FloatingKind kind = floatingKindTraits<Record>().kind;
    return kind;
}
