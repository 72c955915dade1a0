/*
 * Opens the embed picker from the popover and translates the popover's list style into the
 * editor's list prefix type.
 */
#include "windows/manager/NoteWindowManager.h"

#include "editor/textview/ListPrefixType.h"

#include <QtCore/QPointer>

void NoteWindowManager::showEmbedNotePicker(const QUuid &noteID, const Rect &anchor)
{
    // The picker may call back after the manager is gone, so the pointer is checked first.
    const QPointer<NoteWindowManager> self(this);
    presentSlashEmbedPicker(noteID, anchor, [self, noteID] {
        if (self)
            self->closeContextPopover(noteID, false, true);
    });
}

void NoteWindowManager::applyListStyle(const QUuid &noteID,
                                       std::optional<NoteListPrefix::RowKind::Type> style)
{
    using Type = NoteListPrefix::RowKind::Type;
    // Stays empty when no style is given. Types other than Checklist and Bullet become Numbered,
    // so a new row type would need its own case here.
    std::optional<ListPrefixType> kind;
    if (style)
        kind = *style == Type::Checklist ? ListPrefixType::Checklist
               : *style == Type::Bullet  ? ListPrefixType::Bullet
                                         : ListPrefixType::Numbered;
    applyListKind(noteID, kind);
}
