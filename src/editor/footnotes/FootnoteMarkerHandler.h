#pragma once

#include "editor/inline/InlineObjectDescent.h"

#include <QtCore/QObject>
#include <QtGui/QTextObjectInterface>

class MirvoTextView;

// Sizes and draws the footnote markers of a text view's document: a small circled "i" in the
// note's text colour and opacity, with no number. The box is square, sized by the cap height
// of the font at the marker, and reaches 1.5 points below the baseline.
class FootnoteMarkerHandler final : public QObject,
                                    public QTextObjectInterface,
                                    public InlineObjectDescent
{
    Q_OBJECT
    Q_INTERFACES(QTextObjectInterface)

public:
    explicit FootnoteMarkerHandler(MirvoTextView &view);

    QSizeF intrinsicSize(QTextDocument *document, int positionInDocument,
                         const QTextFormat &format) override;
    void drawObject(QPainter *painter, const QRectF &rect, QTextDocument *document,
                    int positionInDocument, const QTextFormat &format) override;
    double descent(QTextDocument *document, int positionInDocument,
                   const QTextFormat &format) override;

private:
    MirvoTextView &m_view;
};
