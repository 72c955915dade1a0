#pragma once

#include "model/library/LibraryItem.h"

#include <QtCore/QString>

// What a library note card shows, handed over whole by its owner on every render. Two inputs
// are the same card when `sameCard` says so: the owner re-renders only cards that changed.
struct LibraryNoteCardInputs
{
    LibraryItem item;
    bool isSelected = false;
    // The library's search, trimmed; empty when not searching.
    QString searchQuery;
    bool selectMode = false;
    bool showReminderCaption = false;
    bool badgesOnLeft = false;
    bool forceActionsVisible = false;
    bool forceHovered = false;
    // No hover, lift, scale, animation or actions menu (live resize, the floating drag image).
    bool suppressInteractionEffects = false;
    bool isDark = false;
    bool reduceMotion = false;
};

// The card's equality: the flags, then the item's shown content. Dates of content edits,
// folder names, colour names and storage sizes take no part.
bool sameCard(const LibraryNoteCardInputs &a, const LibraryNoteCardInputs &b);
// The inputs differ at most in the card's interaction flags (selection, select mode, hover,
// suppressed effects, the actions button): the card keeps its text, slots and body then.
bool sameCardContent(const LibraryNoteCardInputs &a, const LibraryNoteCardInputs &b);
// The items show the same content on a card.
bool cardContentMatches(const LibraryItem &a, const LibraryItem &b);
