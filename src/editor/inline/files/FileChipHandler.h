#pragma once

#include "editor/inline/InlineObjectDescent.h"

#include <QtCore/QObject>
#include <QtGui/QTextObjectInterface>

class MirvoTextView;

// Sizes and draws the file chips of the note layout: 92 by 75 points whatever the note's font,
// the icon with the extension, the name line below it (left out while the name is edited). The
// chip's bottom lies on the descender line of its character's font, so a line holding only a
// chip is as tall as the chip. A chip finds its record and colours in the view's controller at
// every call; one without them takes no room and draws nothing.
class FileChipHandler final : public QObject, public QTextObjectInterface, public InlineObjectDescent
{
    Q_OBJECT
    Q_INTERFACES(QTextObjectInterface)

public:
    explicit FileChipHandler(MirvoTextView &view);

    QSizeF intrinsicSize(QTextDocument *document, int positionInDocument,
                         const QTextFormat &format) override;
    void drawObject(QPainter *painter, const QRectF &rect, QTextDocument *document,
                    int positionInDocument, const QTextFormat &format) override;
    double descent(QTextDocument *document, int positionInDocument,
                   const QTextFormat &format) override;

private:
    MirvoTextView &m_view;
};
