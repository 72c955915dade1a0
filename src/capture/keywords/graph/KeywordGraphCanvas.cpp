/*
 * Passes the pane's inputs down to the graph view and the view's reports back up to the pane. The
 * constructor applies only the model, filter and selection; a focus request or command is looked
 * at in update(). Each of those counts as done once its ticket is remembered, so the same inputs
 * can be handed in repeatedly. Hover and selection reports are posted through the scheduler, while
 * requests to open or remove something call the pane's actions directly.
 */
#include "capture/keywords/graph/KeywordGraphCanvas.h"

#include "capture/keywords/graph/KeywordGraphCanvasView.h"
#include "capture/keywords/graph/KeywordGraphHover.h"
#include "platform/time/Scheduler.h"


KeywordGraphCanvas::KeywordGraphCanvas(UserDefaults &defaults, Scheduler &scheduler,
                                       KeywordGraphHover &hover, Actions actions,
                                       const Inputs &first,
                                       std::optional<KeywordGraphCommand> doneCommand,
                                       QWidget *parent)
    : QObject(parent), m_scheduler(scheduler), m_hover(hover), m_actions(std::move(actions)),
      m_inputs(first), m_view(new KeywordGraphCanvasView(defaults, parent)),
      m_consumedCommand(doneCommand ? doneCommand->ticket : 0)
{
    m_view->setDelegate(this);
    m_view->applyModel(first.model, first.scope);
    m_view->setFilter(first.filter);
    m_view->setSelectedID(modelSelectedID());
}

KeywordGraphCanvas::~KeywordGraphCanvas()
{
    // The view is cut off from its delegate first, so that nothing it does while being deleted
    // calls into this object.
    m_view->setDelegate(nullptr);
    delete m_view;
}

// An identifier without a node in the current model gives none, so the view is not asked to select
// something it cannot show. The input keeps the identifier, and the selection returns once a later
// model has the node.
std::optional<QString> KeywordGraphCanvas::modelSelectedID() const
{
    const std::optional<QString> &id = m_inputs.selectedID;
    if (!id)
        return std::nullopt;
    for (const KeywordGraphModel::Node &node : m_inputs.model.nodes)
        if (node.id == *id)
            return id;
    return std::nullopt;
}

void KeywordGraphCanvas::update(const Inputs &inputs)
{
    m_inputs = inputs;
    // The model goes in first, because the selection and the focus request below name nodes of the
    // new model.
    m_view->applyModel(m_inputs.model, m_inputs.scope);
    m_view->setFilter(m_inputs.filter);
    const std::optional<QString> selected = modelSelectedID();
    if (selected != m_view->selectedID())
        m_view->setSelectedID(selected);
    const std::optional<KeywordGraphState::FocusRequest> &focus = m_inputs.focusRequest;
    // The request stays open while a filter is set or focusNode() returns false, and a later
    // update tries it again.
    if (m_inputs.filter.isEmpty() && focus && focus->ticket != m_consumedFocus &&
        m_view->focusNode(focus->keywordID)) {
        // Remembered before the pane hears of it: an update that comes before the posted call
        // still carries the same request, and must not move the view again.
        m_consumedFocus = focus->ticket;
        m_scheduler.post(this, [this, ticket = focus->ticket] {
            if (m_actions.consumeFocusRequest)
                m_actions.consumeFocusRequest(ticket);
        });
    }
    const std::optional<KeywordGraphCommand> &command = m_inputs.command;
    // Tickets are compared for difference, not order. Unlike a focus request, a command is carried
    // out with a filter set, and its ticket is used up whatever the view makes of it.
    if (command && command->ticket != m_consumedCommand) {
        m_consumedCommand = command->ticket;
        carryOut(command->kind);
    }
}

void KeywordGraphCanvas::carryOut(KeywordGraphCommand::Kind kind)
{
    switch (kind) {
    case KeywordGraphCommand::Kind::fit:
        m_view->fitToView();
        return;
    case KeywordGraphCommand::Kind::zoomIn:
        // The two zoom factors are inverses, 1.25 * 0.8 = 1, so one step in and one step out
        // cancel when the view applies both in full.
        m_view->zoomBy(1.25);
        return;
    case KeywordGraphCommand::Kind::zoomOut:
        m_view->zoomBy(0.8);
        return;
    case KeywordGraphCommand::Kind::actualSize:
        m_view->actualSize();
        return;
    case KeywordGraphCommand::Kind::rearrange:
        m_view->rearrange();
        return;
    }
}

void KeywordGraphCanvas::canvasDidHover(const std::optional<KeywordGraphModel::Node> &node)
{
    // The node is captured by value, because the reference may no longer hold when the posted call
    // runs.
    m_scheduler.post(this, [this, node] { m_hover.setNode(node); });
}

void KeywordGraphCanvas::canvasDidSelect(const std::optional<QString> &nodeID)
{
    m_scheduler.post(this, [this, nodeID] {
        if (m_actions.select)
            m_actions.select(nodeID);
    });
}

void KeywordGraphCanvas::canvasOpenNote(const QUuid &noteID)
{
    if (m_actions.openNote)
        m_actions.openNote(noteID);
}

void KeywordGraphCanvas::canvasOpenAllNotes(const QString &keywordID)
{
    // Looked up in the latest inputs, so a keyword that has since left the index opens nothing.
    // Anchors come before mentions in the list.
    const std::optional<KeywordIndex::Keyword> keyword = m_inputs.index.keyword(keywordID);
    if (!keyword || !m_actions.openNotes)
        return;
    m_actions.openNotes(keyword->anchorNoteIDs + keyword->mentionNoteIDs);
}

std::optional<KeywordIndex::Keyword> KeywordGraphCanvas::canvasKeyword(const QString &keywordID)
{
    return m_inputs.index.keyword(keywordID);
}

void KeywordGraphCanvas::canvasOpenKeywordDefinition(const KeywordIndex::Keyword &keyword)
{
    if (m_actions.openKeywordDefinition)
        m_actions.openKeywordDefinition(keyword);
}

void KeywordGraphCanvas::canvasConfirmKeywordRemoval(const KeywordIndex::Keyword &keyword)
{
    if (m_actions.confirmKeywordRemoval)
        m_actions.confirmKeywordRemoval(keyword);
}
