#pragma once

#include "model/appearance/AppearanceEnums.h"

#include <QtCore/QList>
#include <QtCore/QString>

struct NoteRecord;

// What a note embed shows of its target note: the title among the store's notes, the paper the
// card is filled with, the ink of its icon and title, the colour its shadow takes and the
// note's opacity and font style. None at all stands for a target that no longer exists.
struct FloatingNoteReferenceInfo
{
    QString title;
    QString bodyHex;
    QString textHex;
    QString headerHex;
    double opacity = 1;
    NoteFontStyle fontStyle = NoteFontStyle::System;

    bool operator==(const FloatingNoteReferenceInfo &) const = default;

    // `note` as it is drawn among `notes` (untitled ones numbered): its custom colour's theme
    // when it has a valid one, else its sticky colour, the dark paper in a dark appearance.
    static FloatingNoteReferenceInfo of(const NoteRecord &note, const QList<NoteRecord> &notes,
                                        bool darkAppearance);
};
