#include "windows/context/NoteContextPopovers.h"

#include "editor/textview/ListPrefixType.h"

#include <QtCore/QPointer>

void NoteContextPopovers::showEmbedNotePicker(const QUuid &noteID, const Rect &anchor)
{
    const QPointer<NoteContextPopovers> self(this);
    m_peers.presentSlashEmbedPicker(noteID, anchor, [self, noteID] {
        if (self)
            self->closeContextPopover(noteID, false, true);
    });
}

void NoteContextPopovers::applyListStyle(const QUuid &noteID,
                                         std::optional<NoteListPrefix::RowKind::Type> style)
{
    using Type = NoteListPrefix::RowKind::Type;
    std::optional<ListPrefixType> kind;
    if (style)
        kind = *style == Type::Checklist ? ListPrefixType::Checklist
               : *style == Type::Bullet  ? ListPrefixType::Bullet
                                         : ListPrefixType::Numbered;
    m_peers.applyListKind(noteID, kind);
}
