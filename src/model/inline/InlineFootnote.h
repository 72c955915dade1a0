#pragma once

#include "model/values/Date.h"
#include "model/values/Json.h"

#include <QtCore/QJsonObject>
#include <QtCore/QUuid>

// One footnote of a note: its text, anchored by a marker in the note text or by a floating
// object's `footnoteID`. The note keeps its footnotes in footnote order.
struct InlineFootnote
{
    QUuid id;
    QString text;
    Date addedAt;
    // Set once the footnote's marker left the text while the footnote was kept; absent, false
    // and true are three stored states.
    std::optional<bool> isUnplaced;
    // Members written by a newer version, kept and written back; they take no part in equality.
    QJsonObject unknownMembers;

    bool operator==(const InlineFootnote &other) const;
};

// "id", "text" and "addedAt" are required; "isUnplaced" is a strict optional boolean.
MIRVO_DECLARE_JSON(InlineFootnote)
