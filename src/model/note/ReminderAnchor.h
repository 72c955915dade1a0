#pragma once

#include "model/values/Json.h"

#include <QtCore/QString>
#include <QtCore/QUuid>

// What in a note a reminder points at: a text anchor, or one floating object (or one item
// of a floating checklist) named by identifier.
struct ReminderAnchor
{
    enum class Kind {
        textRange,
        floatingImage,
        floatingTable,
        floatingChecklist,
        floatingChecklistItem,
        floatingDivider,
        floatingTextBox,
        floatingCodeBlock,
        floatingVideo,
        floatingFile,
        floatingNoteReference,
        floatingFolderShortcut,
        floatingLinkPreview,
        floatingContactCard,
    };

    Kind kind = Kind::textRange;
    // The anchor identifier of a text range, the checklist of a checklist item, or the object.
    QUuid id;
    // The item, for floatingChecklistItem only.
    QUuid itemID;

    // Whether the anchor names the floating object, or is an item of that checklist; a text
    // range names none.
    bool pointsAtObject(const QUuid &objectID) const
    {
        return kind != Kind::textRange && id == objectID;
    }

    bool operator==(const ReminderAnchor &) const = default;
};

// One key, the case name, holding {"anchorID": …}, {"checklist": …, "item": …} or {"_0": …}.
MIRVO_DECLARE_JSON(ReminderAnchor)

// The short text a reminder shows of what it points at: white space runs become one space,
// and 61 or more characters are cut to the first 59 and "…".
QString reminderAnchorPreviewText(const QString &text);

// What kind of thing the anchor names, as reminder texts call it: "Text", "Image", "Checklist
// Item" and so on, in the user's language.
QString reminderAnchorKindLabel(ReminderAnchor::Kind kind);

size_t qHash(const ReminderAnchor &anchor, size_t seed = 0);
