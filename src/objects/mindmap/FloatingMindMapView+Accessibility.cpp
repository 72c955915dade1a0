/*
 * Presents a mind map to Qt's accessibility system: its label and actions, one interface for each
 * visible idea, and each idea's label, screen place and actions. accessibleChildren creates the
 * interfaces and keeps their registered ids in m_accessibleIdeas, from which it also removes those
 * no longer visible. The idea methods take an id and look the idea up afresh, so an id whose idea
 * is gone gives an empty answer. Actions travel as translated names: performIdeaAccessibleAction
 * checks a name against those offered at that moment before it turns it back into an action.
 * Editing and the idea menu first pass through settleForIdeaAction, after which the view may no
 * longer exist.
 */
#include "objects/mindmap/FloatingMindMapView.h"

#include "model/values/text/TextCharacters.h"
#include "objects/hosting/views/WhileViewExists.h"
#include "objects/mindmap/FloatingMindMapViewDelegate.h"
#include "objects/mindmap/MindMapAccessibility.h"

#include <QtCore/QSet>
#include <algorithm>

namespace {

enum class IdeaAction { addChild, editText, options, expand, collapse, remove };
// Lists each value of IdeaAction, so that performIdeaAccessibleAction can find the action for any
// name nameOf has given out. A new action has to be added here too.
constexpr IdeaAction allIdeaActions[] = {IdeaAction::addChild, IdeaAction::editText,
                                         IdeaAction::options,  IdeaAction::expand,
                                         IdeaAction::collapse, IdeaAction::remove};

// The text is both what the user hears and the key an action is found by, so the names must differ
// from one another in each translation.
QString nameOf(IdeaAction action)
{
    switch (action) {
    case IdeaAction::addChild:
        return FloatingMindMapView::tr("Add Child");
    case IdeaAction::editText:
        return FloatingMindMapView::tr("Edit Text");
    case IdeaAction::options:
        return FloatingMindMapView::tr("Idea Options");
    case IdeaAction::expand:
        return FloatingMindMapView::tr("Expand Branch");
    case IdeaAction::collapse:
        return FloatingMindMapView::tr("Collapse Branch");
    case IdeaAction::remove:
        return FloatingMindMapView::tr("Delete Idea");
    }
    return {};
}

} // namespace

// A title that is missing or only white space falls back to the general name. The count takes in
// ideas hidden in collapsed branches: a map titled " Trip " with 5 nodes reads "Trip, 5 ideas".
QString FloatingMindMapView::accessibleLabel() const
{
    QString name = TextCharacters::trimmedWhitespaceAndNewlines(m_map.title.value_or(QString()));
    if (name.isEmpty())
        name = tr("Mind Map");
    return tr("%1, %2 ideas").arg(name).arg(qint64(m_map.nodes.size()));
}

QList<FloatingObjectView::AccessibleAction> FloatingMindMapView::accessibleActions() const
{
    const auto run = [this](auto command) {
        return whileViewExists(*this, command);
    };
    return {
        {tr("Add Idea"), run(&FloatingMindMapView::addIdea)},
        {tr("Tidy Up"), run(&FloatingMindMapView::tidyUp)},
        {tr("Fit to View"), run(&FloatingMindMapView::fitToView)},
        {tr("Rename"), run(&FloatingMindMapView::beginTitleEditing)},
        {tr("Mind Map Settings"),
         run([](FloatingMindMapView &view) { view.showSettingsMenu(true); })},
        {tr("Delete Mind Map"), run([](FloatingMindMapView &view) {
             if (FloatingMindMapViewDelegate *host = view.delegate())
                 host->removeFloatingMindMap(view);
         })},
    };
}

// Interfaces are reused from call to call, so an idea keeps its identity while it stays visible. A
// hidden view answers with no children and leaves the kept interfaces as they are.
QList<QAccessibleInterface *> FloatingMindMapView::accessibleChildren() const
{
    if (!isVisible())
        return {};
    // The idea interfaces take a non-const view, while this query is const.
    auto *self = const_cast<FloatingMindMapView *>(this);
    QList<QAccessibleInterface *> children;
    children.reserve(m_visibleIDs.size());
    QSet<QUuid> shown;
    for (const QUuid &id : m_visibleIDs) {
        shown.insert(id);
        // An idea not yet in the table yields the id 0, which has no interface, so it takes the
        // same path as one whose interface has gone.
        QAccessibleInterface *kept = QAccessible::accessibleInterface(m_accessibleIdeas.value(id));
        if (!kept) {
            kept = new MindMapIdeaAccessible(self, id);
            m_accessibleIdeas.insert(id, QAccessible::registerAccessibleInterface(kept));
        }
        children.append(kept);
    }
    // Interfaces of ideas that are no longer visible are unregistered and deleted here. erase
    // returns the next entry, so the iterator is advanced only for those kept.
    for (auto it = m_accessibleIdeas.begin(); it != m_accessibleIdeas.end();) {
        if (shown.contains(it.key())) {
            ++it;
            continue;
        }
        QAccessible::deleteAccessibleInterface(it.value());
        it = m_accessibleIdeas.erase(it);
    }
    // The open editors follow the ideas; an ended one stays a hidden child until deleted.
    for (QWidget *editor : FloatingObjectView::accessibleChildWidgets())
        if (QAccessibleInterface *element = QAccessible::queryAccessibleInterface(editor);
            element && !editor->isHidden())
            children.append(element);
    return children;
}

// Deletes the interfaces handed out by accessibleChildren, so pointers to them end here. The next
// call there builds new ones.
void FloatingMindMapView::dropAccessibleIdeas()
{
    for (const unsigned id : std::as_const(m_accessibleIdeas))
        QAccessible::deleteAccessibleInterface(id);
    m_accessibleIdeas.clear();
}

// The parts are added in a fixed order: a collapsed main idea "Trip" with 4 ideas below it reads
// "Trip, main idea, 4 hidden". An idea marked collapsed but without children gets no count.
QString FloatingMindMapView::ideaAccessibleLabel(const QUuid &id) const
{
    const MindMapNode *node = nodeOf(id);
    if (!node)
        return {};
    QString label = node->text.isEmpty() ? placeholderText(id) : node->text;
    if (id == m_rootID)
        label = tr("%1, main idea").arg(label);
    if (node->isCollapsed && hasChildren(id))
        label += QStringLiteral(", ") +
                 tr("%1 hidden").arg(qint64(m_map.hiddenDescendantCount(id)));
    return label;
}

QRect FloatingMindMapView::ideaAccessibleScreenRect(const QUuid &id) const
{
    if (!m_visibleIDs.contains(id))
        return {};
    const QPointF centre = canvasCenter(id);
    const QSizeF size = nodeSize(id);
    // The box is built around its centre on the canvas, then taken to the view, the widget and the
    // screen in turn. The size is rounded on its own, so it does not vary with the position.
    const QRectF inView = viewRectForCanvasRect(
        {centre.x() - size.width() / 2, centre.y() - size.height() / 2, size.width(),
         size.height()});
    const QRectF inWidget = inView.translated(frameInWidget().topLeft());
    return QRect(mapToGlobal(inWidget.topLeft().toPoint()), inWidget.size().toSize());
}

// Also the gate for performIdeaAccessibleAction: a name left out here is refused there. Only one
// of expand and collapse is offered, and the main idea cannot be removed.
QStringList FloatingMindMapView::ideaAccessibleActionNames(const QUuid &id) const
{
    const MindMapNode *node = nodeOf(id);
    if (!node)
        return {};
    QStringList names{nameOf(IdeaAction::addChild), nameOf(IdeaAction::editText),
                      nameOf(IdeaAction::options)};
    if (hasChildren(id))
        names.append(nameOf(node->isCollapsed ? IdeaAction::expand : IdeaAction::collapse));
    if (id != m_rootID)
        names.append(nameOf(IdeaAction::remove));
    return names;
}

void FloatingMindMapView::performIdeaAccessibleAction(const QUuid &id, const QString &name)
{
    // Qt's standard press action is not among the offered names, so it is handled before the check
    // and opens the idea for editing.
    if (name == QAccessibleActionInterface::pressAction()) {
        if (nodeOf(id))
            accessibilityEditIdea(id);
        return;
    }
    // Only what the idea offers now.
    if (!ideaAccessibleActionNames(id).contains(name))
        return;
    // The check above guarantees a match, so the result can be dereferenced without comparing it
    // to the end.
    const auto action = std::ranges::find(allIdeaActions, name, nameOf);
    switch (*action) {
    case IdeaAction::addChild:
        addChild(id);
        return;
    case IdeaAction::editText:
        accessibilityEditIdea(id);
        return;
    case IdeaAction::options:
        accessibilityShowIdeaMenu(id);
        return;
    // One toggle serves both, since only the name that fits the present state gets this far.
    case IdeaAction::expand:
    case IdeaAction::collapse:
        toggleCollapse(id);
        return;
    case IdeaAction::remove:
        confirmDeleteIdea(id);
        return;
    }
}

// Ends an open edit and selects the map. Either call may destroy the view, so the guarded pointer
// is read again after each; on false the caller must return without touching a member.
bool FloatingMindMapView::settleForIdeaAction()
{
    const QPointer<FloatingMindMapView> self(this);
    endOpenNodeEdit();
    if (self && !isSelected())
        requestSelection();
    return self;
}

bool FloatingMindMapView::accessibilityEditIdea(const QUuid &id)
{
    if (!settleForIdeaAction())
        return false;
    editIdea(id);
    return true;
}

bool FloatingMindMapView::accessibilityShowIdeaMenu(const QUuid &id)
{
    if (!settleForIdeaAction())
        return false;
    selectNode(id, true);
    revealIdea(id);
    // Rectangles, zoom and origin are read after revealIdea, so that the menu's place takes in any
    // move it made.
    const QHash<QUuid, QRectF> rects = canvasNodeRects();
    const auto found = rects.constFind(id);
    if (found == rects.cend())
        return false;
    const double z = zoom();
    const QPointF origin = canvasOrigin();
    // The menu is placed at the middle of the idea's right edge. With the origin at (10, 40) and
    // zoom 2, a right edge at 100 and a middle at 30 give (210, 100).
    showIdeaMenu(id, {origin.x() + found->right() * z, origin.y() + found->center().y() * z});
    return true;
}
