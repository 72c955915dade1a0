/*
 * Collects what the slash palette needs to know about one note, from the store's preferences, the
 * note's record and its stack. The settings and the stack test are filled in first, then the parts
 * that need a record.
 */
#include "windows/slash/SlashSituation.h"

#include "model/appearance/JotBarAccentPalette.h"
#include "model/note/record/NoteRecord.h"
#include "store/NoteStore.h"
#include "windows/context/NoteContextPopovers.h"
#include "windows/manager/NoteWindowManager.h"
#include "windows/reminderpanel/ReminderPanels.h"

SlashCommandController::Situation slashSituation(const NoteWindowManager &windows,
                                                 const QUuid &noteID)
{
    SlashCommandController::Situation situation;
    NoteStore &store = windows.store();
    situation.springEnabled = store.preferences().springEnabled;
    situation.smartCalcEnabled = store.preferences().smartCalcEnabled;
    situation.inStack = windows.isInStackLayout(noteID);
    // Without a record the result still carries the two settings and inStack, with the accent and
    // the active commands left at their defaults.
    const std::optional<NoteRecord> note = store.noteByID(noteID);
    if (!note)
        return situation;
    situation.accent =
        windows.room<ReminderPanels>().reminderPanelPalette(noteID).accent.toQColor();
    if (note->isPinned)
        situation.activeCommandIDs.insert(QStringLiteral("favorite"));
    // A stack's flags replace the note's own instead of being merged with them: a note with
    // isFloating set, in a stack that does not float, leaves "float" out.
    const std::optional<StackWindowFlags> stack =
        windows.room<NoteContextPopovers>().stackWindowFlags(noteID);
    const bool glued = stack ? stack->membersGluedToDesktop : note->isGluedToDesktop;
    const bool everywhere = stack ? stack->membersShowOnAllSpaces : note->showsOnAllSpaces;
    const bool floating = stack ? stack->membersFloatOnTop : note->isFloating;
    if (glued)
        situation.activeCommandIDs.insert(QStringLiteral("glue"));
    if (everywhere)
        situation.activeCommandIDs.insert(QStringLiteral("alldesktops"));
    if (floating)
        situation.activeCommandIDs.insert(QStringLiteral("float"));
    return situation;
}
