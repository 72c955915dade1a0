#pragma once

#include "model/keywords/KeywordGraphModel.h"
#include "model/values/AssignIfChanged.h"

#include <QtCore/QObject>
#include <optional>

// The node under the pointer in the keyword graph, for the legend beside it.
class KeywordGraphHover final : public QObject
{
    Q_OBJECT

public:
    using QObject::QObject;

    const std::optional<KeywordGraphModel::Node> &node() const { return m_node; }
    void setNode(const std::optional<KeywordGraphModel::Node> &node)
    {
        if (assignIfChanged(m_node, node))
            Q_EMIT changed();
    }

Q_SIGNALS:
    void changed();

private:
    std::optional<KeywordGraphModel::Node> m_node;
};
