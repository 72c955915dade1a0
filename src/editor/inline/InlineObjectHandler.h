#pragma once

#include "editor/inline/InlineObjectDescent.h"

#include <QtCore/QObject>
#include <QtGui/QTextObjectInterface>
#include <functional>

// Sizes and draws one kind of inline object of a text view's document, each call answered
// afresh by the kind's functions from the object character's document and format. The box
// reaches `descent` points below the baseline. Owned by the view it draws for.
class InlineObjectHandler final : public QObject,
                                  public QTextObjectInterface,
                                  public InlineObjectDescent
{
    Q_OBJECT
    Q_INTERFACES(QTextObjectInterface)

public:
    struct Kind
    {
        std::function<QSizeF(QTextDocument *document, const QTextFormat &format)> size;
        std::function<double(QTextDocument *document, const QTextFormat &format)> descent;
        std::function<void(QPainter &painter, const QRectF &rect, QTextDocument *document,
                           const QTextFormat &format)>
            draw;
    };

    InlineObjectHandler(QObject &owner, Kind kind);

    QSizeF intrinsicSize(QTextDocument *document, int positionInDocument,
                         const QTextFormat &format) override;
    void drawObject(QPainter *painter, const QRectF &rect, QTextDocument *document,
                    int positionInDocument, const QTextFormat &format) override;
    double descent(QTextDocument *document, int positionInDocument,
                   const QTextFormat &format) override;

private:
    Kind m_kind;
};
