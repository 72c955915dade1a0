/*
 * Lets the text layout ask for a card's size and then draw it, both times starting from the block
 * id held in the character's format. drawObject() takes its image from face(), which looks up the
 * block and theme in the controller and compares a key built from them with the one stored beside
 * the last image. A matching key reuses that image; a different one renders it anew and counts the
 * render. Hover and note opacity stay out of the key and are applied while painting, so neither
 * causes a render.
 */
#include "objects/code/inline/CodeBlockCardHandler.h"

#include "editor/inline/InlineItemText.h"
#include "editor/textview/TextViewCursor.h"
#include "editor/textview/reach/TextViewColours.h"
#include "editor/textview/reach/TextViewPlacement.h"
#include "editor/textview/reach/TextViewWidget.h"
#include "objects/code/CodeBlockController.h"
#include "objects/code/inline/CodeBlockCard.h"

#include <QtGui/QPainter>
#include <QtWidgets/QTextEdit>
#include <cmath>

CodeBlockCardHandler::CodeBlockCardHandler(MirvoTextView &view)
    : QObject(&asTextEdit(view)), m_view(view)
{}

CodeBlockController &CodeBlockCardHandler::controller() const
{
    return CodeBlockController::of(m_view);
}

QSizeF CodeBlockCardHandler::intrinsicSize(QTextDocument *, int, const QTextFormat &format)
{
    const std::optional<QUuid> id = InlineItemText::itemID(format, AttachmentKind::CodeBlock);
    if (!id || !controller().find(*id))
        return {};
    return {CodeBlockCard::width(floatingLayoutWidth(m_view)), CodeBlockCard::height};
}

const QImage &CodeBlockCardHandler::face(const QUuid &id, double width, double scale)
{
    // face() returns a reference, so the empty image must outlive the call.
    static const QImage none;
    const CodeBlockController &blocks = controller();
    const CodeSnippet *block = blocks.find(id);
    if (!block || !blocks.theme())
        return none;
    const CodeBlockTheme &theme = *blocks.theme();
    // Widths of 300.2 and 300.4 share the image made for 300, so tiny layout shifts do not render
    // again.
    const double rounded = std::round(width);
    // The title is not in the signature, yet the face shows it.
    const QString key = QStringList{CodeBlockController::snippetSignature(*block),
                                    block->title.value_or(QString()),
                                    theme.headerHex,
                                    theme.textHex,
                                    QString::number(theme.opacity),
                                    QString::number(theme.textOpacity),
                                    QString::number(theme.baseFontSize),
                                    theme.rainbowTextHexes.value_or(QStringList()).join(u','),
                                    QString::number(rounded),
                                    QString::number(scale)}
                            .join(u'\x1f');
    Face &cached = m_faces[id];
    // A width that rounds to zero leaves the stored key and image as they were, as there is
    // nothing to render at that size.
    if (cached.key != key && rounded > 0) {
        cached.key = key;
        cached.image = CodeBlockFaceRenderer::standard().render(
            CodeBlockCard::faceInputs(*block, theme), QSizeF(rounded, CodeBlockCard::height),
            scale);
        ++m_renders;
    }
    return cached.image;
}

void CodeBlockCardHandler::drawObject(QPainter *painter, const QRectF &rect, QTextDocument *, int,
                                      const QTextFormat &format)
{
    const std::optional<QUuid> id = InlineItemText::itemID(format, AttachmentKind::CodeBlock);
    if (!painter || !id)
        return;
    const double scale = painter->device() ? painter->device()->devicePixelRatioF() : 1;
    const QImage &image = face(*id, rect.width(), scale);
    if (image.isNull())
        return;
    const double hover =
        TextViewCursor::of(m_view).hoveredCodeBlockID() == id ? CodeBlockCard::hoverAlpha : 1;
    painter->save();
    // The factors multiply: with the painter at 1 and the note text at 0.5, a hovered card is
    // drawn at 0.78 × 0.5 = 0.39.
    painter->setOpacity(painter->opacity() * hover * noteTextOpacity(m_view));
    // The target takes the rounded width the image was rendered at, so the image is not stretched
    // sideways by a fraction of a point.
    painter->drawImage(QRectF(rect.topLeft(), QSizeF(std::round(rect.width()), rect.height())),
                       image);
    painter->restore();
}
