#include "editor/textview/MirvoTextView.h"

#include "editor/floating/FloatingSelection.h"
#include "editor/formatting/ListEditing.h"
#include "editor/formatting/RedactionReveal.h"
#include "editor/formatting/TextFormats.h"
#include "editor/inline/KeywordPills.h"
#include "editor/links/TextLinks.h"

#include <QtGui/QAbstractTextDocumentLayout>
#include <QtGui/QMouseEvent>
#include <QtGui/QTextBlock>
#include <QtGui/QTextDocument>
#include <QtGui/QTextLayout>
#include <QtWidgets/QScrollBar>

std::optional<qsizetype> MirvoTextView::characterIndexAt(const QPointF &point) const
{
    const QPointF documentPoint =
        point + QPointF(horizontalScrollBar()->value(), verticalScrollBar()->value());
    // The layout finds the block under the point without walking the document: this runs on
    // every pointer move.
    const int nearest = document()->documentLayout()->hitTest(documentPoint, Qt::FuzzyHit);
    const QTextBlock block = document()->findBlock(std::max(nearest, 0));
    const QTextLayout *layout = block.layout();
    if (nearest < 0 || !layout)
        return std::nullopt;
    const QPointF local = documentPoint - layout->position();
    for (int i = 0; i < layout->lineCount(); ++i) {
        const QTextLine line = layout->lineAt(i);
        if (local.y() < line.y() || local.y() >= line.y() + line.height())
            continue;
        const QRectF glyphs = line.naturalTextRect();
        if (local.x() < glyphs.left() || local.x() >= glyphs.right())
            return std::nullopt;
        const int position = line.xToCursor(local.x(), QTextLine::CursorOnCharacter);
        const qsizetype index = block.position() + position;
        if (position >= line.textStart() + line.textLength() || index >= textLength())
            return std::nullopt;
        return index;
    }
    return std::nullopt;
}

void MirvoTextView::mousePressEvent(QMouseEvent *event)
{
    m_inUserMouseEvent = true;
    m_pressedChecklistLine.reset();
    // A click in the text ends every floating selection, Select All too, even where the caret
    // stays put: the next Backspace must edit the text, not delete an object.
    m_floatingSelection->deselectAllFloatingObjects();
    const bool singlePlainClick = event->button() == Qt::LeftButton &&
                                  event->modifiers() == Qt::NoModifier &&
                                  event->type() == QEvent::MouseButtonPress;
    if (singlePlainClick) {
        if (const auto index = characterIndexAt(event->position())) {
            const auto revealed = redactionReveal().currentRevealedBlackoutRange();
            if (revealed && *index >= revealed->location && *index < revealed->end()) {
                redactionReveal().restartBlackoutRehideCountdown();
            } else if (redactionReveal().blackoutRange(*index)) {
                // A click on a redacted run shows it and goes no further: no caret moves.
                redactionReveal().revealBlackout(*index);
                m_inUserMouseEvent = false;
                event->accept();
                return;
            }
        }
        if (const auto pill = keywordPills().keywordHit(event->position());
            pill && keywordPills().clickKeywordPill(*pill)) {
            m_inUserMouseEvent = false;
            event->accept();
            return;
        }
    }
    if (event->button() == Qt::LeftButton && !disableChecklistToggle)
        m_pressedChecklistLine = listEditing().checklistMarkerHit(event->position());
    QTextEdit::mousePressEvent(event);
}

void MirvoTextView::mouseReleaseEvent(QMouseEvent *event)
{
    QTextEdit::mouseReleaseEvent(event);
    if (const auto line = std::exchange(m_pressedChecklistLine, std::nullopt)) {
        const TextRange selection = selectedRange();
        if (selection.length == 0 || selection == TextRange{*line, 1})
            listEditing().toggleChecklistLine(*line);
    }
    if (event->button() == Qt::LeftButton && selectedRange().length == 0) {
        if (const auto link = m_textLinks->linkAt(event->position()))
            m_textLinks->activateLink(*link);
    }
    m_inUserMouseEvent = false;
}
