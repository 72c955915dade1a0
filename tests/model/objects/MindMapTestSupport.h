#pragma once

#include "model/objects/FloatingMindMap.h"

// Ideas named by number, so a fixture reads as a tree.
inline QString mindMapIdeaIDText(int n)
{
    return QStringLiteral("0A1B2C3D-0000-4000-8000-%1").arg(n, 12, 10, QLatin1Char('0'));
}

inline QUuid mindMapIdeaID(int n)
{
    return QUuid::fromString(mindMapIdeaIDText(n));
}

struct MindMapTestIdea
{
    int id;
    int parent = 0; // 0: none
    const char *text = "";
    bool collapsed = false;
    double x = 0;
    double y = 0;
};

// The ideas in the given order, as they are: not repaired. The map's id is fixed, so two
// maps made from the same ideas are equal.
inline FloatingMindMap mindMapOf(std::initializer_list<MindMapTestIdea> ideas)
{
    FloatingMindMap map;
    map.id = mindMapIdeaID(999'999);
    for (const MindMapTestIdea &idea : ideas) {
        MindMapNode node;
        node.id = mindMapIdeaID(idea.id);
        if (idea.parent)
            node.parentID = mindMapIdeaID(idea.parent);
        node.text = QString::fromUtf8(idea.text);
        node.isCollapsed = idea.collapsed;
        node.x = idea.x;
        node.y = idea.y;
        map.nodes.append(node);
    }
    return map;
}
