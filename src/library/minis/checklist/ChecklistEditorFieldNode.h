#pragma once

#include "library/cardbody/CardInlineEditor.h"
#include "library/cardbody/CardNode.h"
#include "library/cardbody/CardStaticLine.h"

#include <QtGui/QColor>
#include <QtGui/QFont>

// Where a checklist's editor field stands: the full width offered, one line high. On a body on
// screen the body's field is laid over it and the node draws nothing of its own; without one
// (a measure, a card painted turned) it draws the draft. The pointer over it reports the
// checklist's hover.
class ChecklistEditorFieldNode final : public CardNode
{
public:
    struct Field
    {
        QString identity;
        QString draft;
        CardInlineEditor::Look look;
        bool focused = false;
    };

    // With no `editor`, the draft is drawn instead of a field.
    ChecklistEditorFieldNode(CardInlineEditor *editor, const Field &field,
                             CardInlineEditor::Callbacks callbacks,
                             std::optional<QUuid> hoverIdentity);
    ~ChecklistEditorFieldNode() override;

    QSizeF layout(double offeredWidth) override;
    void paint(QPainter &painter) const override;

    bool isInteractive() const override { return m_hoverIdentity.has_value(); }
    std::optional<QUuid> hoverIdentity() const override { return m_hoverIdentity; }
    // The field takes presses itself; one that reaches the node is nobody's.
    std::optional<QUuid> pressIdentity() const override { return std::nullopt; }
    Qt::CursorShape cursorAt(QPointF) const override { return Qt::IBeamCursor; }
    QString accessibleName() const override { return m_look.accessibleName; }
    QString accessibleValue() const override { return m_draft; }

private:
    CardInlineEditor *m_editor;
    QString m_draft;
    CardInlineEditor::Look m_look;
    std::optional<QUuid> m_hoverIdentity;
    CardStaticLine m_line;
};
