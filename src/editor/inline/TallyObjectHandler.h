#pragma once

#include "editor/inline/InlineObjectDescent.h"

#include <QtCore/QObject>
#include <QtGui/QTextObjectInterface>

class MirvoTextView;

// Sizes and draws the tallies of one text view's document: a capsule with a minus button, the
// count and a plus button, lit where the pointer hovers or presses. Every call looks the
// count up afresh in the view's tally controller; an unknown id counts 0.
class TallyObjectHandler final : public QObject,
                                 public QTextObjectInterface,
                                 public InlineObjectDescent
{
    Q_OBJECT
    Q_INTERFACES(QTextObjectInterface)

public:
    explicit TallyObjectHandler(MirvoTextView &view);

    QSizeF intrinsicSize(QTextDocument *document, int positionInDocument,
                         const QTextFormat &format) override;
    void drawObject(QPainter *painter, const QRectF &rect, QTextDocument *document,
                    int positionInDocument, const QTextFormat &format) override;
    double descent(QTextDocument *document, int positionInDocument,
                   const QTextFormat &format) override;

private:
    MirvoTextView &m_view;
};
