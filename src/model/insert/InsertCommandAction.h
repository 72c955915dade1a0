#pragma once

#include "model/objects/FloatingShape.h"
#include "model/preferences/PreferenceEnums.h"
#include "model/tables/FloatingTableTemplate.h"

#include <variant>

// A window behaviour that a note can switch on or off.
enum class NoteWindowBehavior { floatOnTop, glueToDesktop, allDesktops };

// A quick action on the note itself.
enum class NoteQuickAction { reminder, recordAudio, favorite, noteInfo, lock };

// What choosing an entry of the insert catalogue does. Carrying it out belongs to whoever shows
// the catalogue; the action only names it.
struct InsertCommandAction
{
    // The actions that need no payload.
    enum class Verb {
        checklist,
        smartCalcTemplate,
        timeTemplate,
        noteEmbedMenu,
        stackAllOpenNotes,
        fileToFolder,
        collapse,
        openPreferences,
        openLibrary,
        sendToPhone,
        exportMenu,
    };

    // An insert button's insertion, a shape, a table, a window behaviour, a note action, or
    // one of the verbs.
    std::variant<InsertButtonID, FloatingShapeKind, FloatingTableTemplate, NoteWindowBehavior,
                 NoteQuickAction, Verb>
        value;

    bool operator==(const InsertCommandAction &) const = default;

    // Whether choosing the action finishes at once, so that removing the typed query and the
    // action form one undo step; when not, a chooser, menu or panel of its own takes over.
    bool completesImmediately() const;
};
