#include "editor/textview/layout/NoteDocumentLayout.h"

#include "editor/formatting/TextFormats.h"

#include <QtGui/QFontMetricsF>
#include <QtGui/QTextBlock>
#include <QtGui/QTextDocument>
#include <algorithm>
#include <iterator>

namespace {

bool roomBefore(const NoteDocumentLayout::CharacterRoom &room, qsizetype position)
{
    return room.position < position;
}

} // namespace

void NoteDocumentLayout::setCharacterRoom(const QList<CharacterRoom> &room)
{
    QList<CharacterRoom> sorted = room;
    std::ranges::sort(sorted, {}, &CharacterRoom::position);
    if (sorted == m_characterRoom)
        return;
    const auto order = [](const CharacterRoom &a, const CharacterRoom &b) {
        return std::pair(a.position, a.width) < std::pair(b.position, b.width);
    };
    QList<CharacterRoom> changed;
    std::set_symmetric_difference(m_characterRoom.cbegin(), m_characterRoom.cend(), sorted.cbegin(),
                                  sorted.cend(), std::back_inserter(changed), order);
    m_characterRoom = std::move(sorted);
    // Only the characters whose room changed are laid out again; the document is not edited.
    const int count = document()->characterCount();
    for (const CharacterRoom &entry : changed) {
        if (entry.position >= 0 && entry.position < count)
            document()->markContentsDirty(int(entry.position),
                                          int(std::min<qsizetype>(2, count - entry.position)));
    }
}

void NoteDocumentLayout::shiftCharacterRoom(int from, int removed, int added)
{
    if (m_characterRoom.isEmpty() || removed == added)
        return;
    // The room moves with its character, so an edit leaves the other blocks' layouts as they
    // are; the room of removed characters goes with them.
    QList<CharacterRoom> shifted;
    shifted.reserve(m_characterRoom.size());
    for (CharacterRoom entry : std::as_const(m_characterRoom)) {
        if (entry.position >= from + removed)
            entry.position += added - removed;
        else if (entry.position >= from)
            continue;
        shifted.append(entry);
    }
    m_characterRoom = std::move(shifted);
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
