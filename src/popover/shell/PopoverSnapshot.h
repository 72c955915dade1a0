#pragma once

#include "model/note/NoteRecord.h"

#include <QtGui/QColor>
#include <QtCore/QString>
#include <optional>

// What the popover's sections show, read once per refresh from the store and the window
// manager. The note is absent when it was deleted while the popover is open.
struct PopoverSnapshot
{
    std::optional<NoteRecord> note;
    bool titleVisible = false;
    bool titleDividerHidden = false;
    // The glue the popover shows: the pending choice, else the note's own.
    bool gluedToDesktop = false;
    bool unlocked = false;
    bool offersLocking = false;
    QString voiceRecordingTitle;
    bool darkAppearance = false;
    // The accent tint and its readable foreground.
    QColor accentTint;
    QColor accentForeground;
};
