#pragma once

#include <QtCore/QHash>
#include <QtCore/QObject>
#include <QtCore/QUuid>
#include <QtGui/QImage>
#include <QtGui/QTextObjectInterface>

class CodeBlockController;
class MirvoTextView;

// Sizes and draws the code-block cards of the note layout. Each card finds its block in the
// controller by the id of its character and draws the block's face from an image kept per
// block, rendered again only when the block, the theme, the rounded width or the pixel ratio
// changed. The card sits on the baseline, in the note text's opacity, dimmed while hovered; a
// character naming no listed block takes no room and draws nothing.
class CodeBlockCardHandler final : public QObject, public QTextObjectInterface
{
    Q_OBJECT
    Q_INTERFACES(QTextObjectInterface)

public:
    explicit CodeBlockCardHandler(MirvoTextView &view);

    QSizeF intrinsicSize(QTextDocument *document, int positionInDocument,
                         const QTextFormat &format) override;
    void drawObject(QPainter *painter, const QRectF &rect, QTextDocument *document,
                    int positionInDocument, const QTextFormat &format) override;

    int renderCount() const { return m_renders; }

private:
    struct Face
    {
        QString key;
        QImage image;
    };
    CodeBlockController &controller() const;
    const QImage &face(const QUuid &id, double width, double scale);

    MirvoTextView &m_view;
    QHash<QUuid, Face> m_faces;
    int m_renders = 0;
};
