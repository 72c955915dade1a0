#pragma once

#include "model/note/record/NoteRecord.h"
#include "model/popover/PopoverModes.h"
#include "model/popover/WindowBehaviourState.h"
#include "model/preferences/PreferenceEnums.h"

#include <QtCore/QString>
#include <QtCore/QUuid>
#include <QtGui/QColor>
#include <optional>

// What the popover's sections show, read once per refresh from the store, the window manager
// and the note's editor. The note is absent when it was deleted while the popover is open.
struct PopoverSnapshot
{
    QUuid noteID;
    std::optional<NoteRecord> note;
    bool titleVisible = false;
    bool titleDividerHidden = false;
    // The glue choice made in this popover and not applied yet.
    std::optional<bool> pendingGlue;
    // The member flags of the stack listing the note; none outside stacks.
    std::optional<StackWindowFlags> stack;
    bool unlocked = false;
    bool offersLocking = false;
    // The header's quick actions: a recording or a dictation into this note.
    bool recordingHere = false;
    bool dictatingHere = false;
    PopoverPanelMode panelMode = PopoverPanelMode::controls;
    // The editor's selection.
    QString selectedText;
    bool selectionContainsBlackout = false;
    bool darkAppearance = false;
    // The accent tint and its readable foreground.
    QColor accentTint;
    QColor accentForeground;
    // The pop-up menus' highlight: the note's accent as it is, not brightened like the tint.
    QColor menuTint;
    // Insert grid: the effective order of its buttons.
    QList<InsertButtonID> insertButtonOrder;
    // The opacity and font section: whether the note's editor has text selected, and the
    // notice of the note's fonts this computer lacks (none when all are here, or while the
    // note's text is sealed).
    bool hasTextSelection = false;
    std::optional<QString> missingFontsNotice;
};
