#pragma once

#include "library/cardbody/CardNode.h"

#include <functional>

// A button without chrome: only its label is drawn, its whole rectangle takes the click, and it
// acts on a release inside. The check box and the edit button of a checklist row.
class ChecklistPlainButton final : public CardNode
{
public:
    struct Setup
    {
        std::function<void()> action;
        QString name;
        QString value;
        Qt::CursorShape cursor = Qt::ArrowCursor;
        // The row's item while the row reports its hover, so moving onto the button is no exit.
        std::optional<QUuid> hoverIdentity;
        // Unique within the body, so a press goes on with the rebuilt button.
        QUuid pressIdentity;
    };

    ChecklistPlainButton(std::unique_ptr<CardNode> label, Setup setup);

    QSizeF layout(double offeredWidth) override;

    bool isInteractive() const override { return true; }
    std::optional<QUuid> hoverIdentity() const override { return m_setup.hoverIdentity; }
    std::optional<QUuid> pressIdentity() const override { return m_setup.pressIdentity; }
    Qt::CursorShape cursorAt(QPointF) const override { return m_setup.cursor; }
    void pointerReleased(QPointF point, bool inside) override;
    QString accessibleName() const override { return m_setup.name; }
    QString accessibleValue() const override { return m_setup.value; }
    void accessibleActivate() override;

private:
    Setup m_setup;
};
