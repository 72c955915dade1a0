#include "editor/NoteDocumentLayout.h"

#include <QtGui/QTextBlock>
#include <QtGui/QTextDocument>
#include <algorithm>

namespace {

bool roomBefore(const NoteDocumentLayout::CharacterRoom &room, qsizetype position)
{
    return room.position < position;
}

} // namespace

void NoteDocumentLayout::setCharacterRoom(const QList<CharacterRoom> &room)
{
    if (room == m_characterRoom)
        return;
    const QList<CharacterRoom> previous = std::exchange(m_characterRoom, room);
    std::ranges::sort(m_characterRoom, {}, &CharacterRoom::position);
    // Only the characters whose room changed are laid out again; the document is not edited.
    const int count = document()->characterCount();
    const auto layOutAgain = [this, count](const QList<CharacterRoom> &list) {
        for (const CharacterRoom &entry : list) {
            if (entry.position >= 0 && entry.position < count)
                document()->markContentsDirty(int(entry.position),
                                              int(std::min<qsizetype>(2, count - entry.position)));
        }
    };
    layOutAgain(previous);
    layOutAgain(m_characterRoom);
}

void NoteDocumentLayout::applyCharacterRoom(const QTextBlock &block) const
{
    QTextLayout *layout = block.layout();
    // An input method's composition owns the layout's formats while it lasts.
    if (!layout->preeditAreaText().isEmpty())
        return;
    const qsizetype start = block.position();
    const qsizetype end = start + block.length();
    QList<QTextLayout::FormatRange> formats;
    for (auto it =
             std::lower_bound(m_characterRoom.cbegin(), m_characterRoom.cend(), start, roomBefore);
         it != m_characterRoom.cend() && it->position < end; ++it) {
        QTextCharFormat room;
        room.setFontLetterSpacingType(QFont::AbsoluteSpacing);
        room.setFontLetterSpacing(it->width);
        formats.append({int(it->position - start), 1, room});
    }
    // Setting formats also records a document change, which the next edit would widen its
    // own by: only a real change of the room sets them.
    if (layout->formats() != formats)
        layout->setFormats(formats);
}
