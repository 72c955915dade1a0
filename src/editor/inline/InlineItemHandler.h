#pragma once

#include <QtCore/QUuid>
#include <functional>
#include <optional>

class InlineObjectHandler;
class MirvoTextView;
class QPainter;
class QRectF;
struct InlineItemFont;
enum class AttachmentKind : quint8;

// What one kind of inline item of a text view's document gives (star ratings, tallies): its
// width and drawing for the item named by the character's format; `id` is none for a
// character whose format names no item.
struct InlineItemKind
{
    AttachmentKind attachment;
    std::function<double(const std::optional<QUuid> &id, double points)> width;
    std::function<void(QPainter &, const QRectF &rect, const std::optional<QUuid> &id,
                       const InlineItemFont &font)>
        draw;
};

// The handler of one kind of inline item. The item's box is as tall as the font at its
// character and reaches down to its descender line; the item is looked up afresh on every
// call. The drawing is antialiased, in the note text's opacity.
InlineObjectHandler *makeInlineItemHandler(MirvoTextView &view, InlineItemKind kind);
