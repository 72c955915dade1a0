/*
 * Stands in the layout for the checklist's edit field. Given an inline editor, the constructor
 * opens it on this node and the destructor detaches it; given none, layout() prepares a line of
 * the draft for paint().
 */
#include "library/minis/checklist/ChecklistEditorFieldNode.h"

#include <QtGui/QFontMetricsF>
#include <QtGui/QPainter>
#include <cmath>

ChecklistEditorFieldNode::ChecklistEditorFieldNode(CardInlineEditor *editor, const Field &field,
                                                   CardInlineEditor::Callbacks callbacks,
                                                   std::optional<QUuid> hoverIdentity)
    : m_editor(editor), m_draft(field.draft), m_look(field.look),
      m_hoverIdentity(std::move(hoverIdentity))
{
    if (m_editor)
        m_editor->open(*this, field.identity, field.draft, field.look, std::move(callbacks),
                       field.focused);
}

ChecklistEditorFieldNode::~ChecklistEditorFieldNode()
{
    if (m_editor)
        m_editor->detach(*this);
}

QSizeF ChecklistEditorFieldNode::layout(double offeredWidth)
{
    const QFontMetricsF metrics(m_look.font);
    const double width = std::max(0.0, offeredWidth);
    if (!m_editor) {
        // As the field shows it: one line whose end past the width is cut off at paint.
        QString shown = m_draft;
        // Only the painted copy changes: "a\nb" shows as "a b", while m_draft keeps its line break
        // for accessibleValue().
        shown.replace(QLatin1Char('\n'), QLatin1Char(' '));
        m_line.set(shown, m_look.font);
    }
    // The height comes from the font and not the text, so an empty draft still takes a full line.
    return {width, std::ceil(metrics.height())};
}

void ChecklistEditorFieldNode::paint(QPainter &painter) const
{
    if (m_editor)
        return;
    painter.save();
    painter.setClipRect(QRectF(QPointF(), frame.size()));
    painter.setPen(m_look.color);
    m_line.paint(painter, QPointF());
    painter.restore();
}
