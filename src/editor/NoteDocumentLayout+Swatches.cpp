#include "editor/NoteDocumentLayout.h"

#include "editor/TextFormats.h"

#include <QtGui/QFontMetricsF>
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
        // Qt drops absolute letter spacing on a paint device below 96 dpi (it scales by an
        // integer ratio), so the room is the matching percentage of the character's advance.
        const QTextCharFormat format = TextFormats::formatAt(*document(), it->position);
        const QFont font = format.font().resolve(document()->defaultFont());
        const QFontMetricsF metrics =
            paintDevice() ? QFontMetricsF(font, paintDevice()) : QFontMetricsF(font);
        const double advance =
            metrics.horizontalAdvance(document()->characterAt(int(it->position)));
        if (!(advance > 0))
            continue;
        QTextCharFormat room;
        room.setFontLetterSpacingType(QFont::PercentageSpacing);
        room.setFontLetterSpacing(100 + 100 * it->width / advance);
        formats.append({int(it->position - start), 1, room});
    }
    // Setting formats also records a document change, which the next edit would widen its
    // own by: only a real change of the room sets them.
    if (layout->formats() != formats)
        layout->setFormats(formats);
}
