#pragma once

#include "editor/inline/InlineObjectDescent.h"

#include <QtCore/QObject>
#include <QtGui/QTextObjectInterface>

class MirvoTextView;

// Sizes and draws the star ratings of one text view's document. Every call looks the record
// up afresh in the view's rating controller; an unknown id shows five empty stars.
class RatingObjectHandler final : public QObject,
                                  public QTextObjectInterface,
                                  public InlineObjectDescent
{
    Q_OBJECT
    Q_INTERFACES(QTextObjectInterface)

public:
    explicit RatingObjectHandler(MirvoTextView &view);

    QSizeF intrinsicSize(QTextDocument *document, int positionInDocument,
                         const QTextFormat &format) override;
    void drawObject(QPainter *painter, const QRectF &rect, QTextDocument *document,
                    int positionInDocument, const QTextFormat &format) override;
    double descent(QTextDocument *document, int positionInDocument,
                   const QTextFormat &format) override;

private:
    MirvoTextView &m_view;
};
