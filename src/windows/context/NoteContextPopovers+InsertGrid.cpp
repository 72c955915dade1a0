/*
 * Connects the popover's insert grid to the slash commands, the list formatting and the onboarding
 * tour, translating list styles and guarding the one callback that comes back later.
 */
#include "windows/context/NoteContextPopovers.h"

#include "editor/textview/ListPrefixType.h"
#include "windows/manager/rooms/NoteWindowRegistry.h"
#include "windows/notes/NoteFormatting.h"
#include "windows/services/OnboardingTour.h"
#include "windows/slash/SlashCommands.h"

#include <QtCore/QPointer>

void NoteContextPopovers::showEmbedNotePicker(const QUuid &noteID, const Rect &anchor)
{
    // The picker keeps the callback beyond this call, so it holds a guarded pointer and does
    // nothing once this object is gone.
    const QPointer<NoteContextPopovers> self(this);
    m_windows.room<SlashCommands>().presentSlashEmbedPicker(noteID, anchor, [self, noteID] {
        if (self)
            self->closeContextPopover(noteID, false, true);
    });
}

void NoteContextPopovers::performInsertButton(InsertButtonID button, const QUuid &noteID)
{
    m_windows.room<SlashCommands>().performInsertButton(button, noteID);
}

void NoteContextPopovers::applyListStyle(const QUuid &noteID,
                                         std::optional<NoteListPrefix::RowKind::Type> style)
{
    using Type = NoteListPrefix::RowKind::Type;
    std::optional<ListPrefixType> kind;
    // No style leaves the kind empty, and that is passed on too. Checklist and Bullet map by name;
    // whatever other style arrives becomes Numbered, so a new row kind needs its own case here.
    if (style)
        kind = *style == Type::Checklist ? ListPrefixType::Checklist
               : *style == Type::Bullet  ? ListPrefixType::Bullet
                                         : ListPrefixType::Numbered;
    m_formatting.applyListKind(noteID, kind);
}

bool NoteContextPopovers::tourTakesInsertAction(const QUuid &noteID)
{
    // The answer is the tour's own: it tells the caller whether the tour handled the insert
    // action.
    return m_peers.onboardingTour().handleInsertAction(noteID);
}

void NoteContextPopovers::insertGridMoved(const QUuid &noteID, double midYFromTop)
{
    m_peers.onboardingTour().reportInsertGridMidYFromPopoverTop(noteID, midYFromTop);
}
