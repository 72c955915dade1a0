/*
 * Runs the selection of ideas and the text editor laid over them, and turns finished edits into
 * stored maps. A new idea starts as m_provisional, outside the map, and enters it when its edit
 * ends with text or a draft is saved; Escape-like cancelling drops it. beginNodeEditing() opens
 * the one editor, whose callbacks lead to endNodeEditing(), which stores or drops the result and
 * settles selection and focus. Changes are made on a copy of m_map and go through commitMap(),
 * which passes them to the delegate with an undo name.
 */
#include "objects/mindmap/FloatingMindMapView.h"

#include "model/objects/FloatingObjectPalette.h"
#include "model/values/text/TextCharacters.h"
#include "objects/hosting/FloatingObjectDrawing.h"
#include "objects/mindmap/FloatingMindMapViewDelegate.h"
#include "objects/mindmap/MindMapNodeEditor.h"
#include "objects/mindmap/MindMapTextMeasurer.h"
#include "platform/time/Clock.h"
#include "widgets/InlineTitleEditor.h"

#include <QtWidgets/QApplication>
#include <cmath>

namespace {

// Scales the color's own alpha instead of replacing it: 0.5 with a factor of 0.92 becomes 0.46.
QColor editorColor(QColor color, double alpha)
{
    color.setAlphaF(color.alphaF() * alpha);
    return color;
}

} // namespace

void FloatingMindMapView::commitMap(const FloatingMindMap &changed, const QString &undoName)
{
    // Lets callers commit without checking for a change first; a rename to the same text ends here
    // and adds no undo step.
    if (changed == m_map)
        return;
    if (FloatingMindMapViewDelegate *host = delegate())
        host->updateFloatingMindMap(changed, undoName);
}

void FloatingMindMapView::beep() const
{
    if (m_beep)
        m_beep();
    else
        QApplication::beep();
}

// Accepts an idea of the map or the provisional one. An unknown ID leaves the selection as it was,
// while an empty one clears it.
void FloatingMindMapView::selectNode(const std::optional<QUuid> &id, bool takeFocus)
{
    if (id && !m_map.node(*id) && !(m_provisional && m_provisional->id == *id))
        return;
    setSelectedNodeID(id);
    if (id && takeFocus)
        setFocus(Qt::OtherFocusReason);
}

bool FloatingMindMapView::isEditingNode() const
{
    return m_nodeEditor && m_editingNodeID;
}

MindMapNodeEditor *FloatingMindMapView::nodeEditor() const
{
    return m_nodeEditor;
}

void FloatingMindMapView::setViewport(const FloatingMindMap::Viewport &viewport)
{
    // The canvas is built from the current idea rects, and the editor is moved afterwards because
    // its place depends on the new viewport.
    m_panZoom.setViewport(viewport, panZoomCanvas(canvasNodeRects()));
    positionNodeEditor();
    update();
}

void FloatingMindMapView::revealIdea(const QUuid &id)
{
    // An idea without a rect cannot be scrolled to, so the viewport is left alone.
    const QHash<QUuid, QRectF> rects = canvasNodeRects();
    const auto rect = rects.constFind(id);
    if (rect == rects.cend())
        return;
    if (m_panZoom.reveal(*rect, panZoomCanvas(rects))) {
        positionNodeEditor();
        update();
    }
}

// Lays the editor over its idea. It has to run again whenever the viewport or the text changes,
// since both move or resize the idea's rect.
void FloatingMindMapView::positionNodeEditor()
{
    if (!m_nodeEditor || !m_editingNodeID)
        return;
    const bool root = *m_editingNodeID == m_rootID;
    const QHash<QUuid, QRectF> rects = canvasNodeRects();
    const QRectF idea = rects.value(*m_editingNodeID);
    m_panZoom.placeEditor(*m_nodeEditor, idea, root ? rootIdeaPoints : ideaPoints, root,
                          panZoomCanvas(rects));
    // Placed in view coordinates; the widget reaches out further for the card's shadow.
    m_nodeEditor->move(m_nodeEditor->pos() + frameInWidget().topLeft().toPoint());
}

// Opens the editor for a stored idea or the provisional one. The order matters: the zoom is
// settled first, then the idea is brought into view, and only then is the editor sized and placed.
void FloatingMindMapView::beginNodeEditing(const QUuid &id)
{
    // Only one editor may be open. A caller that wants to switch ideas has to end the open edit
    // first, as press() and addChild() do.
    if (m_nodeEditor)
        return;
    const MindMapNode *node = m_map.node(id);
    if (!node && !(m_provisional && m_provisional->id == id))
        return;
    // Copied before the title editor is closed, so node is not read after a call that may store a
    // changed map.
    const QString text = node ? node->text : QString();
    if (m_titleEditor)
        m_titleEditor->endOnFocusLoss();
    // Below zoom 1 the typed text would be too small to read.
    if (zoom() < 1)
        actualSize();
    revealIdea(id);
    m_editingNodeID = id;
    // The size cached for the text before editing is dropped, so the idea is measured afresh.
    m_sizeCache.remove(id);

    const bool root = id == m_rootID;
    const double z = zoom();
    auto *editor = new MindMapNodeEditor(this, nullptr, Clock::system());
    editor->setPlaceholder(placeholderText(id));
    const QColor accent = palette().accent.toQColor();
    editor->setColors(editorColor(accent, 0.92), editorColor(accent, 0.42));
    // Font size and wrap width grow with the zoom together: at zoom 2 both double, which keeps the
    // line breaks close to those on the canvas.
    editor->setFontPoints((root ? rootIdeaPoints : ideaPoints) * z, root);
    editor->setLineWrapColumnOrWidth(qRound(wrapWidth * z));
    editor->setIdeaText(text);
    editor->selectAll();

    const QPointer<FloatingMindMapView> self(this);
    // The cached size goes first, because placing the editor reads the idea's rect again.
    editor->setOnChange([self, id] {
        if (!self)
            return;
        self->m_sizeCache.remove(id);
        self->positionNodeEditor();
        self->update();
    });
    editor->setOnEnd([self](const MindMapNodeEditor::End &end) {
        if (!self)
            return;
        // Returning and cancelling hand the focus back; losing focus does not, as it would pull it
        // away from where the user just went. Cancelling passes no text, which endNodeEditing()
        // takes as storing nothing.
        switch (end.kind) {
        case MindMapNodeEditor::End::Kind::returned:
            self->endNodeEditing(end.text, true);
            break;
        case MindMapNodeEditor::End::Kind::focusLost:
            self->endNodeEditing(end.text, false);
            break;
        case MindMapNodeEditor::End::Kind::cancelled:
            self->endNodeEditing(std::nullopt, true);
            break;
        }
    });
    m_nodeEditor = editor;
    positionNodeEditor();
    editor->show();
    editor->setFocus(Qt::OtherFocusReason);
    update();
}

// Empty when no edit is open, which differs from an open edit whose trimmed text is an empty
// string.
std::optional<QString> FloatingMindMapView::nodeEditorText() const
{
    if (!isEditingNode())
        return std::nullopt;
    return TextCharacters::trimmedWhitespaceAndNewlines(m_nodeEditor->ideaText());
}

// Ends the edit as a loss of focus would: the text is stored and the focus is left alone.
void FloatingMindMapView::endOpenNodeEdit()
{
    if (isEditingNode())
        endNodeEditing(nodeEditorText(), false);
}

void FloatingMindMapView::endNodeEditing(const std::optional<QString> &text, bool restoreFocus)
{
    if (!m_nodeEditor || !m_editingNodeID)
        return;
    // Both members are cleared before anything else, so a nested call returns at the test above
    // and the edit is stored once.
    const QUuid edited = *std::exchange(m_editingNodeID, std::nullopt);
    MindMapNodeEditor *editor = m_nodeEditor;
    m_nodeEditor.clear();
    editor->setOnEnd(nullptr);
    editor->setOnChange(nullptr);
    // Hidden first, so the focus it gives up on the way out reports nothing.
    editor->hide();
    // This can run inside the editor's own callback, so the widget must outlive the call and is
    // deleted later by the event loop.
    editor->deleteLater();
    m_sizeCache.remove(edited);

    // Without text the new idea is dropped quietly. An empty string still counts as text and
    // stores the idea.
    if (m_provisional && m_provisional->id == edited) {
        const QUuid parentID = m_provisional->parentID;
        if (!text) {
            m_provisional.reset();
            selectNode(parentID);
        } else if (storeProvisional(*text)) {
            // storeProvisional() has cleared m_provisional by now, so selectNode() accepts the ID
            // only if the map holds it.
            startAppearAnimation(edited);
            selectNode(edited);
        } else {
            // The map filled up or the parent went meanwhile: say so rather than lose the
            // typing without a sound.
            m_provisional.reset();
            beep();
            selectNode(parentID);
        }
        restoreFocusAfterEditing(restoreFocus);
        return;
    }
    if (text)
        renameIdea(edited, *text);
    restoreFocusAfterEditing(restoreFocus);
}

// The keyboard goes to this view if an idea is selected, so keys can act on it, and otherwise to
// the parent widget.
void FloatingMindMapView::restoreFocusAfterEditing(bool restore)
{
    if (restore && window()) {
        if (m_selectedNodeID)
            setFocus(Qt::OtherFocusReason);
        else if (parentWidget())
            parentWidget()->setFocus(Qt::OtherFocusReason);
    }
    update();
}

// Builds the map as it would be with the provisional idea in it, changing neither m_map nor
// m_provisional. The result is empty if there is no such idea, the map is full or the parent is
// gone.
std::optional<FloatingMindMap> FloatingMindMapView::withProvisionalStored(const QString &text) const
{
    if (!m_provisional || m_map.nodes.size() >= FloatingMindMap::maximumNodeCount ||
        !m_map.node(m_provisional->parentID))
        return std::nullopt;
    MindMapNode idea;
    idea.id = m_provisional->id;
    idea.parentID = m_provisional->parentID;
    idea.text = MindMapNode::sanitizedText(text);
    idea.x = FloatingMindMap::clampedCoordinate(m_provisional->center.x());
    idea.y = FloatingMindMap::clampedCoordinate(m_provisional->center.y());
    FloatingMindMap changed = m_map;
    // The place in the list follows the sibling. With root, A, B and A as the sibling, the idea
    // goes in at index 2, before B. If A was removed or now has another parent, it goes to the
    // end, index 3.
    qsizetype at = changed.nodes.size();
    if (const std::optional<QUuid> after = m_provisional->afterSibling) {
        for (qsizetype i = 0; i < changed.nodes.size(); ++i) {
            if (changed.nodes[i].id == *after &&
                changed.nodes[i].parentID == m_provisional->parentID) {
                at = i + 1;
                break;
            }
        }
    }
    changed.nodes.insert(at, idea);
    // The parent is opened, or the new idea would be stored out of sight.
    changed.setCollapsed(false, m_provisional->parentID);
    return changed;
}

bool FloatingMindMapView::storeProvisional(const QString &text)
{
    const std::optional<FloatingMindMap> changed = withProvisionalStored(text);
    if (!changed)
        return false;
    // Cleared before the commit, so the idea is not both provisional and in the map while the host
    // applies it. On failure it is kept, and the caller decides what becomes of it.
    m_provisional.reset();
    commitMap(*changed, tr("Add Idea"));
    return true;
}

void FloatingMindMapView::renameIdea(const QUuid &id, const QString &text)
{
    // An ID that is not in the map leaves the copy equal to m_map, so nothing is stored.
    FloatingMindMap changed = m_map;
    for (MindMapNode &node : changed.nodes) {
        if (node.id == id) {
            node.text = MindMapNode::sanitizedText(text);
            break;
        }
    }
    commitMap(changed, tr("Rename Idea"));
}

// Saves the typed text and leaves the editor open. Once a new idea has been stored this way it is
// no longer provisional, so the next call renames it.
void FloatingMindMapView::persistNodeEditorDraft()
{
    const std::optional<QString> text = nodeEditorText();
    if (!text)
        return;
    const QString &draft = *text;
    if (m_provisional && m_provisional->id == *m_editingNodeID) {
        // A draft that cannot be stored keeps the idea provisional, so its end still says so.
        if (!draft.isEmpty())
            storeProvisional(draft);
        return;
    }
    renameIdea(*m_editingNodeID, draft);
}

QHash<QUuid, Rect> FloatingMindMapView::canvasNodeFrames(const QHash<QUuid, QRectF> &rects)
{
    QHash<QUuid, Rect> frames;
    frames.reserve(rects.size());
    for (auto it = rects.cbegin(); it != rects.cend(); ++it)
        frames.insert(it.key(), Rect::from(it.value()));
    return frames;
}

// Measures the word used for a new idea and adds room around it. A text of 30.2 by 14.3 gives a
// width of 31 + 18 = 49, kept within the node width limits, and a height of 15 + 10 = 25.
QSizeF FloatingMindMapView::newIdeaSize() const
{
    const QSizeF text = m_measurer->measure(tr("Idea"), false, wrapWidth);
    return {std::min(std::max(std::ceil(text.width()) + 18, minimumNodeWidth), maximumNodeWidth),
            std::ceil(text.height()) + 10};
}

// Places a new idea next to its anchor, the sibling if given and otherwise the parent, and opens
// it for typing. If the anchor has no rect, nothing is started.
void FloatingMindMapView::startProvisional(const QUuid &parentID,
                                           const std::optional<QUuid> &afterSibling)
{
    const QHash<QUuid, QRectF> rects = canvasNodeRects();
    const QUuid anchor = afterSibling.value_or(parentID);
    if (!rects.contains(anchor))
        return;
    const QHash<QUuid, Rect> frames = canvasNodeFrames(rects);
    const QSizeF size = newIdeaSize();
    const Size newSize{size.width(), size.height()};
    const Point centre = afterSibling ? m_map.newSiblingCenter(*afterSibling, frames, newSize)
                                      : m_map.newChildCenter(parentID, frames, newSize);
    const QUuid id = QUuid::createUuid();
    // Set before the calls below, since selectNode() and beginNodeEditing() refuse an ID that is
    // neither in the map nor provisional.
    m_provisional = Provisional{id, parentID, centre.toQPointF(), afterSibling};
    selectNode(id);
    revealIdea(id);
    beginNodeEditing(id);
}

// Checks the limit before the user starts typing. withProvisionalStored() checks it again, as the
// map can fill up during the edit.
bool FloatingMindMapView::makesRoomForNewIdea()
{
    if (m_map.nodes.size() >= FloatingMindMap::maximumNodeCount) {
        beep();
        return false;
    }
    if (!isSelected())
        requestSelection();
    return true;
}

void FloatingMindMapView::addChild(const QUuid &parentID)
{
    // Done before the parent is looked up, because storing the edit may change the map that the
    // pointer refers to.
    endOpenNodeEdit();
    const MindMapNode *parent = m_map.node(parentID);
    if (!parent)
        return;
    if (!makesRoomForNewIdea())
        return;
    // Opening the branch is a commit of its own, so it has its own undo name, apart from "Add
    // Idea".
    if (parent->isCollapsed) {
        FloatingMindMap expanded = m_map;
        expanded.setCollapsed(false, parentID);
        commitMap(expanded, tr("Expand Branch"));
    }
    startProvisional(parentID, std::nullopt);
}

void FloatingMindMapView::toggleCollapse(const QUuid &id)
{
    const MindMapNode *node = m_map.node(id);
    if (!node || !m_map.hasChildren(id))
        return;
    // Read once before the commit, as it decides both the new state and the undo name.
    const bool collapsed = node->isCollapsed;
    FloatingMindMap changed = m_map;
    changed.setCollapsed(!collapsed, id);
    commitMap(changed, collapsed ? tr("Expand Branch") : tr("Collapse Branch"));
    // Selecting the toggled idea keeps the selection from staying on a descendant that has just
    // been folded away.
    selectNode(id);
}
