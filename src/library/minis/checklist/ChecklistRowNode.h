#pragma once

#include "library/cardbody/CardNode.h"
#include "library/minis/checklist/ChecklistMiniBuild.h"

#include <functional>

// One checklist row across the whole width: its content inset past the gutter (deeper for a
// subtask), the connector to its parent over it, brightened while the completion wave lights
// it, and the fold toggle of a parent in the gutter. While the mini ticks items off the row
// reports the pointer over it under its item's id; a click on it away from its buttons still
// opens the object, as on the rest of the mini.
class ChecklistRowNode final : public CardNode
{
public:
    struct Setup
    {
        int index = 0;
        bool subtask = false;
        // Draws the connector's line on into the row below.
        std::optional<bool> connectorContinues;
        std::optional<QUuid> hoverIdentity;
    };

    ChecklistRowNode(ChecklistBuild build, Setup setup, std::unique_ptr<CardNode> content,
                     std::unique_ptr<CardNode> toggle);

    QSizeF layout(double offeredWidth) override;
    void paint(QPainter &painter) const override;

    bool isInteractive() const override { return m_setup.hoverIdentity.has_value(); }
    std::optional<QUuid> hoverIdentity() const override { return m_setup.hoverIdentity; }
    void pointerReleased(QPointF point, bool inside) override;

private:
    void paintContainer(QPainter &painter) const;

    ChecklistBuild m_build;
    Setup m_setup;
    CardNode *m_content;
    CardNode *m_toggle = nullptr;
};
