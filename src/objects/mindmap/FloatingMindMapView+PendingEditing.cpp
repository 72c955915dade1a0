/*
 * Answers the idea commands with empty bodies, except that selecting stores the ID and tinting
 * stores a changed map. The tint is set on a copy, which commitMap() hands to the delegate with an
 * undo name.
 */
#include "objects/mindmap/FloatingMindMapView.h"

#include "objects/mindmap/FloatingMindMapViewDelegate.h"

// Stand-ins for the idea selection and editing commands, until they are built: selecting and
// storing work, the rest does nothing.

void FloatingMindMapView::selectNode(const std::optional<QUuid> &id, bool takeFocus)
{
    // An empty ID clears the selection, and then the focus stays where it is even if takeFocus is
    // set.
    setSelectedNodeID(id);
    if (id && takeFocus)
        setFocus(Qt::OtherFocusReason);
}

void FloatingMindMapView::beginNodeEditing(const QUuid &) {}

void FloatingMindMapView::endNodeEditing(const std::optional<QString> &, bool) {}

void FloatingMindMapView::persistNodeEditorDraft() {}

std::optional<QString> FloatingMindMapView::nodeEditorText() const
{
    return std::nullopt;
}

void FloatingMindMapView::addChild(const QUuid &) {}

void FloatingMindMapView::toggleCollapse(const QUuid &) {}

void FloatingMindMapView::addSibling(const QUuid &) {}

void FloatingMindMapView::confirmDeleteIdea(const QUuid &) {}

void FloatingMindMapView::setIdeaTint(const std::optional<MindMapNodeTint> &tint, const QUuid &id)
{
    // m_map itself is left alone, because commitMap() compares the copy with it.
    FloatingMindMap changed = m_map;
    changed.setTint(tint, id);
    commitMap(changed, tr("Color Idea"));
}

void FloatingMindMapView::tidyUp() {}

void FloatingMindMapView::beginTitleEditing() {}

bool FloatingMindMapView::isEditingNode() const
{
    return false;
}

void FloatingMindMapView::commitMap(const FloatingMindMap &changed, const QString &undoName)
{
    // An equal copy stops here, so setting the tint an idea already has reaches no delegate.
    if (changed == m_map)
        return;
    if (FloatingMindMapViewDelegate *host = delegate())
        host->updateFloatingMindMap(changed, undoName);
}
