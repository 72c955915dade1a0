#pragma once

#include "model/objects/FloatingObjectColorTheme.h"
#include "model/values/Date.h"
#include "model/values/RetainedJson.h"

#include <QtCore/QUuid>

// One idea of a mind map; tints and the text rules come with the mind map.
struct MindMapNode
{
    QUuid id;
    std::optional<QUuid> parentID;
    QString text;
    double x = 0;
    double y = 0;
    bool isCollapsed = false;
    RetainedJson retained;

    bool operator==(const MindMapNode &other) const;
};

// A mind map over the note. Its own rules (tree repair, sizes, clamping) come with the mind
// map; until then the members below are modelled and the rest of its object is kept as read.
struct FloatingMindMap
{
    FloatingObjectColorTheme colorTheme = FloatingObjectColorTheme::followNote;
    std::optional<QString> customColorHex;
    QUuid id;
    std::optional<QString> title;
    QList<MindMapNode> nodes;
    double x = 0;
    double y = 0;
    // The per-device view state: canvas offset and scale.
    double panX = 0;
    double panY = 0;
    double zoom = 1;
    Date addedAt;
    RetainedJson retained;

    bool operator==(const FloatingMindMap &other) const;
};

MIRVO_DECLARE_JSON(MindMapNode)
MIRVO_DECLARE_JSON(FloatingMindMap)
