/*
 * Walks through a note's text line by line and stops at the first line that
 * NoteListPrefix::parseRow reads as a row of the wanted kind; the two public functions differ just
 * in that kind.
 */
#include "model/richtext/NoteListRows.h"

#include "model/richtext/NoteListPrefix.h"

namespace {

bool isLineBreak(QChar c)
{
    switch (c.unicode()) {
    case u'\n':
    case u'\v':
    case u'\f':
    case u'\r':
    case 0x0085:
    case 0x2028:
    case 0x2029:
        return true;
    default:
        return false;
    }
}

bool textHasRowOf(QStringView text, NoteListPrefix::RowKind::Type type)
{
    qsizetype start = 0;
    // The start may equal the size, so an empty last line is still parsed; the step past its end
    // then ends the loop.
    while (start <= text.size()) {
        qsizetype end = start;
        while (end < text.size() && !isLineBreak(text[end]))
            ++end;
        const std::optional<NoteListPrefix::Row> row =
            NoteListPrefix::parseRow(text.sliced(start, end - start));
        if (row && row->kind.type == type)
            return true;
        start = end + 1;
    }
    return false;
}

} // namespace

bool textHasChecklistRow(QStringView text)
{
    return textHasRowOf(text, NoteListPrefix::RowKind::Type::Checklist);
}

bool textHasBulletRow(QStringView text)
{
    return textHasRowOf(text, NoteListPrefix::RowKind::Type::Bullet);
}
