#include "model/objects/FloatingMindMap.h"

#include "model/values/Identifier.h"

MIRVO_DEFINE_RETAINED_RECORD(MindMapNode, retainedMember("id", &MindMapNode::id, &Identifier::make),
                             retainedOptional("parentID", &MindMapNode::parentID),
                             retainedMember("text", &MindMapNode::text, QString()),
                             retainedMember("x", &MindMapNode::x, 0.0),
                             retainedMember("y", &MindMapNode::y, 0.0),
                             retainedMember("isCollapsed", &MindMapNode::isCollapsed, false))

MIRVO_DEFINE_RETAINED_RECORD(FloatingMindMap,
                             retainedMember("colorTheme", &FloatingMindMap::colorTheme,
                                            FloatingObjectColorTheme::followNote),
                             retainedOptional("customColorHex", &FloatingMindMap::customColorHex),
                             retainedMember("id", &FloatingMindMap::id, &Identifier::make),
                             retainedOptional("title", &FloatingMindMap::title),
                             retainedMember("nodes", &FloatingMindMap::nodes, QList<MindMapNode>()),
                             retainedMember("x", &FloatingMindMap::x, 0.0),
                             retainedMember("y", &FloatingMindMap::y, 0.0),
                             retainedMember("panX", &FloatingMindMap::panX, 0.0),
                             retainedMember("panY", &FloatingMindMap::panY, 0.0),
                             retainedMember("zoom", &FloatingMindMap::zoom, 1.0),
                             retainedMember("addedAt", &FloatingMindMap::addedAt, &Date::now))
