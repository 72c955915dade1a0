#pragma once

#include "editor/inline/InlineObjectDescent.h"

#include <QtCore/QObject>
#include <QtCore/QUuid>
#include <QtGui/QTextObjectInterface>
#include <functional>
#include <optional>

class MirvoTextView;
struct InlineItemFont;
enum class AttachmentKind : quint8;

// Sizes and draws one kind of inline item of a text view's document (star ratings, tallies).
// The item's box is as tall as the font at its character and reaches down to its descender
// line; its width and drawing are the kind's, for the item named by the character's format,
// looked up afresh on every call. The drawing is antialiased, in the note text's opacity.
class InlineItemHandler final : public QObject,
                                public QTextObjectInterface,
                                public InlineObjectDescent
{
    Q_OBJECT
    Q_INTERFACES(QTextObjectInterface)

public:
    // What the kind gives; `id` is none for a character whose format names no item.
    struct Kind
    {
        AttachmentKind attachment;
        std::function<double(const std::optional<QUuid> &id, double points)> width;
        std::function<void(QPainter &, const QRectF &rect, const std::optional<QUuid> &id,
                           const InlineItemFont &font)>
            draw;
    };

    InlineItemHandler(MirvoTextView &view, Kind kind);

    QSizeF intrinsicSize(QTextDocument *document, int positionInDocument,
                         const QTextFormat &format) override;
    void drawObject(QPainter *painter, const QRectF &rect, QTextDocument *document,
                    int positionInDocument, const QTextFormat &format) override;
    double descent(QTextDocument *document, int positionInDocument,
                   const QTextFormat &format) override;

private:
    MirvoTextView &m_view;
    Kind m_kind;
};
