#pragma once

#include "model/keywords/KeywordIndex.h"

#include <QtCore/QString>
#include <QtCore/QUuid>
#include <optional>

class NoteWindowManager;

// Opening a note from a keyword view: the chips' audio stops, a Full Picture overview goes
// first (over 0.3 s), the note opens with its saved stack around it, and once it shows, the
// pill `pillID`, else the first occurrence of the term, is selected and scrolled into view.
// Nothing happens once the manager is gone.
void openNoteRevealingKeyword(NoteWindowManager &windows, const QUuid &noteID,
                              const std::optional<QUuid> &pillID, const QString &term);
// The note of the keyword's earliest pill, with that pill selected.
void openKeywordDefinition(NoteWindowManager &windows, const KeywordIndex::Keyword &keyword);
