/*
 * Carries out the commands that change a mind map's ideas: adding a sibling, deleting, colouring
 * and tidying up. Deleting, colouring and tidying work on a copy of m_map and hand it to commitMap
 * with a name for the step, so m_map is not edited in place. An idea without descendants is
 * deleted at once; for a branch confirmDeleteIdea asks first, and the answer arrives later in a
 * callback that chooses the operation for deleteIdea.
 */
#include "objects/mindmap/FloatingMindMapView.h"

#include "widgets/popovers/AnchoredAlert.h"

#include <QtCore/QPointer>
#include <QtGui/QCursor>
#include <QtWidgets/QApplication>
#include <QtWidgets/QMessageBox>
#include <QtWidgets/QPushButton>

void FloatingMindMapView::addSibling(const QUuid &id)
{
    // Comes before the lookup, because ending an edit can change the map and leave an earlier node
    // pointer invalid.
    endOpenNodeEdit();
    const MindMapNode *node = m_map.node(id);
    if (!node)
        return;
    // An idea without a parent can have no sibling, so it gets a child instead.
    if (!node->parentID) {
        addChild(id);
        return;
    }
    if (makesRoomForNewIdea())
        startProvisional(*node->parentID, id);
}

void FloatingMindMapView::confirmDeleteIdea(const QUuid &id)
{
    const MindMapNode *node = m_map.node(id);
    if (!node || id == m_map.rootNodeID())
        return;
    const qsizetype descendants = m_map.descendantIDs(id).size();
    if (descendants == 0) {
        deleteIdea(id, &FloatingMindMap::deleteBranch);
        return;
    }
    const QString subject = node->text.isEmpty()
                                ? tr("this idea")
                                : QStringLiteral("\u201C%1\u201D").arg(node->text);
    AlertRequest question;
    question.style = AlertRequest::Style::Warning;
    question.message = tr("Delete %1 and its %2 sub-ideas?").arg(subject).arg(descendants);
    question.informativeText = tr("Keep Sub-ideas moves them up one level instead.");
    question.buttons = {tr("Delete Branch"), tr("Keep Sub-ideas"), tr("Cancel")};
    QMessageBox *box = AnchoredAlert::make(question);
    box->setObjectName(QStringLiteral("deleteIdeaConfirmation"));
    if (const QIcon icon = QApplication::windowIcon(); !icon.isNull())
        box->setIconPixmap(icon.pixmap(64));
    const QList<QAbstractButton *> buttons = box->buttons();
    // Return keeps the sub-ideas; the branch goes only when its button is chosen.
    for (QAbstractButton *button : buttons) {
        // With autoDefault on, a focused button would take Return from the default one.
        if (auto *push = qobject_cast<QPushButton *>(button))
            push->setAutoDefault(false);
        if (button->text() == tr("Keep Sub-ideas"))
            box->setDefaultButton(static_cast<QPushButton *>(button));
        else if (button->text() == tr("Cancel"))
            box->setEscapeButton(button);
    }
    // The view may be gone when the answer comes, hence the guarded pointer and the id captured by
    // value.
    AnchoredAlert::begin(box, QCursor::pos(), window(),
                         [self = QPointer(this), id](int response) {
                             if (!self)
                                 return;
                             // Responses follow the order of question.buttons, so the two must
                             // change together. Cancel, the third, matches neither branch and
                             // changes nothing.
                             if (response == AnchoredAlert::firstButtonResponse)
                                 self->deleteIdea(id, &FloatingMindMap::deleteBranch);
                             else if (response == AnchoredAlert::firstButtonResponse + 1)
                                 self->deleteIdea(id, &FloatingMindMap::deleteKeepingSubideas);
                         });
}

void FloatingMindMapView::deleteIdea(const QUuid &id, TreeOperation operation)
{
    // Chosen before the commit, while the idea and its siblings are still in m_map.
    const std::optional<QUuid> next = selectionAfterDeleting(id);
    FloatingMindMap changed = m_map;
    (changed.*operation)(id);
    commitMap(changed, tr("Delete Idea"));
    selectNode(next);
}

// Prefers the next sibling, then the previous one, then the parent. Among A, B and C, deleting B
// selects C and deleting C selects B; an only child gives way to its parent. A missing idea or one
// without a parent gives no selection.
std::optional<QUuid> FloatingMindMapView::selectionAfterDeleting(const QUuid &id) const
{
    const MindMapNode *node = m_map.node(id);
    if (!node || !node->parentID)
        return std::nullopt;
    const QList<const MindMapNode *> siblings = m_map.children(*node->parentID);
    const qsizetype at = std::ranges::find(siblings, node) - siblings.cbegin();
    if (at + 1 < siblings.size())
        return siblings[at + 1]->id;
    if (at > 0)
        return siblings[at - 1]->id;
    return node->parentID;
}

void FloatingMindMapView::setIdeaTint(const std::optional<MindMapNodeTint> &tint, const QUuid &id)
{
    FloatingMindMap changed = m_map;
    changed.setTint(tint, id);
    commitMap(changed, tr("Color Idea"));
}

void FloatingMindMapView::tidyUp()
{
    endOpenNodeEdit();
    QHash<QUuid, Size> sizes;
    // Only visible ideas are measured; those in collapsed branches are passed without a size.
    for (const MindMapNode *node : m_map.visibleNodes())
        sizes.insert(node->id, Size::from(nodeSize(node->id)));
    // The tidied layout is given the main idea's present position as its anchor, or the first
    // node's if the main idea is not found. An empty map is only fitted to the view.
    const MindMapNode *anchor = m_map.node(m_map.rootNodeID());
    if (!anchor && !m_map.nodes.isEmpty())
        anchor = &m_map.nodes.first();
    if (anchor) {
        FloatingMindMap changed = m_map;
        changed.applyPositions(m_map.tidyPositions(sizes, {anchor->x, anchor->y}));
        commitMap(changed, tr("Tidy Up"));
    }
    // Also when nothing moved: the map fits into view.
    fitToView();
}
