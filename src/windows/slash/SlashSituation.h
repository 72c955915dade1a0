#pragma once

#include "editor/slash/SlashCommandController.h"

class NoteWindowManager;

// What the slash palette shows of a note: whether it is stacked, the Spring and Smart Calc
// settings, the commands whose state is on (a favourite; glued, on every desktop, floating,
// read from its stack when it has one) and the note's accent.
SlashCommandController::Situation slashSituation(const NoteWindowManager &windows,
                                                 const QUuid &noteID);
