/*
 * Arranges the keyword views in one widget and decides which content shows: the empty card, the
 * shelves or the web graph, with a side column that holds the list or the inspector. Changes in
 * the inputs, the state and the index meet in scheduleRefresh(), which joins them into one posted
 * refresh(). That reads index and state, picks the content through showContent() or showWeb(), and
 * ends in placeChildren(), which sets the geometry. Choices made in the children go the other way,
 * into m_state or m_services, whose signals lead to the next refresh.
 */
#include "capture/keywords/graph/KeywordGraphPane.h"

#include "capture/keywords/KeywordColors.h"
#include "capture/keywords/KeywordPopoverControls.h"
#include "capture/keywords/KeywordShelvesPane.h"
#include "capture/keywords/graph/KeywordGraphCanvas.h"
#include "capture/keywords/graph/KeywordGraphCanvasView.h"
#include "capture/keywords/graph/KeywordGraphEmptyCard.h"
#include "capture/keywords/graph/KeywordGraphHover.h"
#include "capture/keywords/graph/KeywordGraphInspector.h"
#include "capture/keywords/graph/KeywordGraphLegend.h"
#include "capture/keywords/graph/KeywordGraphList.h"
#include "capture/keywords/graph/KeywordGraphOpenNotes.h"
#include "capture/keywords/graph/KeywordGraphStrip.h"
#include "capture/keywords/graph/KeywordGraphUndoBar.h"
#include "model/keywords/KeywordGraphModel.h"
#include "model/keywords/KeywordIndex.h"
#include "model/values/AssignIfChanged.h"
#include "model/values/Logging.h"
#include "platform/desktop/fonts/Fonts.h"
#include "platform/time/Scheduler.h"
#include "store/keywords/KeywordIndexService.h"
#include "widgets/popovers/AnchoredAlert.h"
#include "windows/services/KeywordServices.h"

#include <QtCore/QPointer>
#include <QtGui/QCursor>
#include <QtGui/QResizeEvent>
#include <QtWidgets/QBoxLayout>
#include <QtWidgets/QLabel>

namespace {

constexpr int emptyCardLift = 24;

} // namespace

// The legend binds a reference to *m_hover and connects to it while being built, so m_hover has to
// be initialised before m_legend. C++ follows the order in which the members are declared, not the
// order of this list.
KeywordGraphPane::KeywordGraphPane(KeywordServices &services, KeywordGraphState &state,
                                   Scheduler &scheduler, KeywordGraphPaneActions actions,
                                   QWidget *parent)
    : KeywordGraphPaneHost(parent), m_services(services), m_state(state), m_scheduler(scheduler),
      m_actions(std::move(actions)), m_hover(std::make_unique<KeywordGraphHover>()),
      m_emptyCard(new KeywordGraphEmptyCard(this)),
      m_shelves(new KeywordShelvesPane(
          KeywordShelfActions{
              [this](const QUuid &id) {
                  // The owner may leave an action unset, and calling an empty std::function
                  // throws.
                  if (m_actions.openNote)
                      m_actions.openNote(id);
              },
              [this](const QList<QUuid> &ids) { openNotesConfirmingMany(ids); },
              [this](const QString &id) { m_state.setSelectedKeywordID(id); },
              [this](const QString &id) {
                  // The layout turns to the web first, since a focus request reaches the canvas
                  // only through showWeb().
                  m_state.setLayout(KeywordShelfMode::web);
                  m_state.showInGraph(id);
              }},
          this)),
      m_strip(new KeywordGraphStrip(
          state, [this](KeywordGraphCommand::Kind kind) { sendCommand(kind); }, this)),
      m_legend(new KeywordGraphLegend(*m_hover, this)),
      m_list(new KeywordGraphList(
          state.defaults(), [this](const QString &id) { m_state.setSelectedKeywordID(id); },
          this)),
      m_inspector(new KeywordGraphInspector(
          KeywordGraphInspectorActions{
              [this](const QUuid &id) {
                  if (m_actions.openNote)
                      m_actions.openNote(id);
              },
              [this](const QList<QUuid> &ids) { openNotesConfirmingMany(ids); },
              [this](const QString &id) { m_state.setSelectedKeywordID(id); },
              [this] { m_state.setSelectedKeywordID(std::nullopt); },
              [this](const KeywordIndex::Keyword &keyword) {
                  m_services.openKeywordDefinition(keyword);
              },
              [this](const KeywordIndex::Keyword &keyword) { confirmKeywordRemoval(keyword); }},
          this)),
      m_columnLine(new QWidget(this)), m_message(new QWidget(this)),
      m_undoBar(new KeywordGraphUndoBar(this))
{
    setAttribute(Qt::WA_StyledBackground, false);
    // The message spans the whole graph area, so without this it would take the clicks meant for
    // what lies beneath it.
    m_message->setAttribute(Qt::WA_TransparentForMouseEvents);
    m_columnLine->setAutoFillBackground(true);
    QPalette line = m_columnLine->palette();
    line.setColor(QPalette::Window, KeywordColors::hairline(palette()));
    m_columnLine->setPalette(line);
    m_list->hide();
    m_inspector->setFixedWidth(KeywordGraphList::columnWidth);
    m_inspector->hide();
    m_columnLine->hide();
    auto *lines = new QVBoxLayout(m_message);
    lines->setSpacing(8);
    // This stretch and the one after the labels share the spare height, which centres the two
    // lines.
    lines->addStretch();
    m_messageTitle = keywordLabel(QString(), Fonts::system(17, QFont::DemiBold),
                                  KeywordColors::primary, m_message);
    m_messageLine =
        keywordLabel(QString(), Fonts::system(13), KeywordColors::secondary, m_message);
    lines->addWidget(m_messageTitle, 0, Qt::AlignHCenter);
    lines->addWidget(m_messageLine, 0, Qt::AlignHCenter);
    lines->addStretch();
    m_message->hide();
    m_shelves->hide();
    m_undoBar->hide();
    connect(m_undoBar, &KeywordGraphUndoBar::undoRequested, this,
            [this] { m_services.undoKeywordRemoval(); });

    // A new index may hold the keyword that a waiting focus request names, so the request is tried
    // again here.
    connect(&m_services.keywordIndex(), &KeywordIndexService::indexChanged, this, [this] {
        scheduleRefresh();
        handleFocusRequest();
    });
    connect(&m_services.keywordChanges(), &KeywordServicesChanges::removalUndoChanged, this,
            &KeywordGraphPane::scheduleRefresh);
    // The list compiles only while all these signals have the same signature; a signal with other
    // parameters needs a connect of its own.
    for (auto changed : {&KeywordGraphState::selectedKeywordIDChanged,
                         &KeywordGraphState::showsKeywordColumnChanged,
                         &KeywordGraphState::layoutChanged, &KeywordGraphState::showsNotesChanged,
                         &KeywordGraphState::showsSameNoteLinksChanged,
                         &KeywordGraphState::hidesLonersChanged})
        connect(&m_state, changed, this, &KeywordGraphPane::scheduleRefresh);
    connect(&m_state, &KeywordGraphState::focusRequestChanged, this, [this] {
        scheduleRefresh();
        handleFocusRequest();
    });
    // Called directly and not posted, so the pane has its content settled when the constructor
    // returns.
    refresh();
}

KeywordGraphPane::~KeywordGraphPane()
{
    // The canvas saves what it holds as it goes, before the pane's parts.
    m_canvas.reset();
    m_services.forgetKeywordRemovals();
}

void KeywordGraphPane::setInputs(const KeywordGraphPaneInputs &inputs)
{
    if (assignIfChanged(m_inputs, inputs))
        scheduleRefresh();
}

void KeywordGraphPane::sendCommand(KeywordGraphCommand::Kind kind)
{
    // The canvas is handed m_command at each web refresh, not just once. The growing ticket tells
    // a new command from one already passed on, even when the same kind is sent twice in a row.
    m_command = KeywordGraphCommand{kind, ++m_commandTicket};
    scheduleRefresh();
}

// Joins a burst of changes into one refresh. The first call sets the flag and posts; calls before
// the refresh find it set and return, so five state changes in a row cost one pass.
void KeywordGraphPane::scheduleRefresh()
{
    if (std::exchange(m_refreshPending, true))
        return;
    m_scheduler.post(this, [this] {
        // A resize may have refreshed directly in the meantime and cleared the flag, and then this
        // posted call has nothing left to do.
        if (m_refreshPending)
            refresh();
    });
}

void KeywordGraphPane::refresh()
{
    // Cleared before any work, so a change that arrives during the refresh posts another one
    // instead of being lost.
    m_refreshPending = false;
    const KeywordIndex &full = m_services.keywordIndex().index();
    const bool canUndo = m_services.canUndoKeywordRemoval();
    // The two are equal exactly when the bar is in the wrong state: undo possible but hidden, or
    // not possible but shown. isHidden() asks for the bar's own flag, which holds even while the
    // pane is off screen, where isVisible() would be false.
    if (canUndo == m_undoBar->isHidden()) {
        m_undoBar->setVisible(canUndo);
        // For scripts: a fixed text.
        qCInfo(lcWindows) << (canUndo ? "library keyword undo bar shown"
                                      : "library keyword undo bar hidden");
    }
    // Both are reset first, so an empty index leaves no column behind from the last pass.
    m_showsColumn = false;
    m_inspects = false;
    // The full index is tested and not the scoped one: a section without keywords in a library
    // that has some gets the web's message or empty shelves, not the card.
    if (full.keywords.isEmpty()) {
        showContent(Content::emptyCard);
    } else {
        const KeywordIndex scoped = full.scoped(m_inputs.scopeNoteIDs);
        // A selected keyword outside the scope counts as no selection here. Its id stays in the
        // state, so it is inspected again once the scope includes it.
        const std::optional<KeywordIndex::Keyword> selected =
            m_state.selectedKeywordID() ? scoped.keyword(*m_state.selectedKeywordID())
                                        : std::nullopt;
        const bool wide = width() >= columnNeedsWidth;
        // A narrow pane gives up the list but not the inspector: below columnNeedsWidth the column
        // shows only when a keyword is selected.
        m_showsColumn = m_state.showsKeywordColumn() && (selected || wide);
        m_inspects = m_showsColumn && selected;
        if (m_inspects)
            m_inspector->setInputs(*selected, scoped, full, wide);
        else if (m_showsColumn)
            m_list->setInputs(scoped.keywords, m_inputs.search);
        if (m_state.layout() == KeywordShelfMode::shelves) {
            m_shelves->setInputs(scoped, m_inputs.search, m_state.selectedKeywordID());
            m_strip->setCounts(scoped.keywords.size(), scoped.notes.size());
            showContent(Content::shelves);
        } else {
            showWeb(scoped);
        }
    }
    // Comes last because the geometry depends on the content, the undo bar and the column flags
    // settled above.
    placeChildren();
}

// Feeds the canvas the graph built from the scoped index and the display switches, creating the
// canvas on the first pass. Later passes update the one that exists, so it is replaced only after
// the web has been left.
void KeywordGraphPane::showWeb(const KeywordIndex &scoped)
{
    const KeywordGraphModel model =
        KeywordGraphModel::build(scoped, m_state.showsNotes(), m_state.showsSameNoteLinks(),
                                 m_state.hidesLoners());
    const KeywordGraphCanvas::Inputs inputs{m_inputs.scope,           model,
                                            scoped,                   m_inputs.search,
                                            m_state.selectedKeywordID(), m_state.focusRequest(),
                                            m_command};
    if (m_canvas) {
        m_canvas->update(inputs);
    } else {
        KeywordGraphCanvas::Actions actions;
        actions.select = [this](const std::optional<QString> &id) {
            m_state.setSelectedKeywordID(id);
        };
        actions.openNote = [this](const QUuid &id) {
            if (m_actions.openNote)
                m_actions.openNote(id);
        };
        actions.openNotes = [this](const QList<QUuid> &ids) { openNotesConfirmingMany(ids); };
        actions.openKeywordDefinition = [this](const KeywordIndex::Keyword &keyword) {
            m_services.openKeywordDefinition(keyword);
        };
        actions.consumeFocusRequest = [this](qint64 ticket) { m_state.consumeFocusRequest(ticket); };
        actions.confirmKeywordRemoval = [this](const KeywordIndex::Keyword &keyword) {
            confirmKeywordRemoval(keyword);
        };
        m_canvas = std::make_unique<KeywordGraphCanvas>(m_state.defaults(), m_scheduler, *m_hover,
                                                        std::move(actions), inputs, m_command,
                                                        this);
        // A new child widget lies on top of its siblings. The canvas is made after the strip,
        // legend and message, so it has to go to the bottom or it would cover them.
        m_canvas->view()->lower();
        m_canvas->update(inputs);
    }
    // An empty model has two causes, told apart by the scoped index: the section has no keywords,
    // or it has some and building the model dropped them all. Each text names the setting that
    // brings keywords back.
    if (model.nodes.isEmpty()) {
        const bool noKeywords = scoped.keywords.isEmpty();
        m_messageTitle->setText(noKeywords ? tr("No keywords in this section")
                                           : tr("No connected keywords"));
        m_messageLine->setText(noKeywords ? tr("Choose All Notes to explore your keywords.")
                                          : tr("Turn off Hide loners to see every keyword."));
    }
    m_message->setVisible(model.nodes.isEmpty());
    // The web counts the keywords the model kept, so hidden loners are left out, while the shelves
    // count every keyword in scope.
    m_strip->setCounts(model.keywordNodeCount(), scoped.notes.size());
    m_legend->setSwitches(m_state.showsNotes(), m_state.showsSameNoteLinks());
    showContent(Content::web);
}

// Shows one content and hides the others. The strip belongs to both the shelves and the web, the
// legend to the web alone, and both are raised so that they stay above the canvas.
void KeywordGraphPane::showContent(Content content)
{
    m_content = content;
    m_emptyCard->setVisible(content == Content::emptyCard);
    m_shelves->setVisible(content == Content::shelves);
    m_strip->setVisible(content != Content::emptyCard);
    m_strip->raise();
    m_legend->setVisible(content == Content::web);
    m_legend->raise();
    if (content != Content::web) {
        // Leaving the web destroys the canvas, and coming back builds a new one, so code that uses
        // m_canvas has to test it first.
        m_canvas.reset();
        m_message->hide();
    } else if (m_canvas) {
        m_canvas->view()->show();
    }
}

void KeywordGraphPane::placeChildren()
{
    // The undo bar takes its share of this rectangle first, then the column, and the content gets
    // what is left. That order makes the bar span the full width, with the column ending above it.
    QRect area = rect();
    m_list->setVisible(m_showsColumn && !m_inspects);
    m_inspector->setVisible(m_inspects);
    m_columnLine->setVisible(m_showsColumn);
    if (m_undoBar->isVisible()) {
        const int barHeight = m_undoBar->sizeHint().height();
        m_undoBar->setGeometry(0, height() - barHeight, width(), barHeight);
        // QRect's bottom is the last row inside it. In a pane 600 high with a bar of 40, the bar
        // starts at 560 and the area ends at 559.
        area.setBottom(height() - barHeight - 1);
    }
    if (m_showsColumn) {
        // In a pane 900 wide area.right() is 899, so the column starts at 600, its line stands at
        // 599 and the content ends at 598.
        const int columnLeft = area.right() + 1 - KeywordGraphList::columnWidth;
        QWidget *shown = m_inspects ? static_cast<QWidget *>(m_inspector) : m_list;
        shown->setGeometry(columnLeft, area.top(), KeywordGraphList::columnWidth, area.height());
        m_columnLine->setGeometry(columnLeft - 1, area.top(), 1, area.height());
        area.setRight(columnLeft - 2);
    }
    m_emptyCard->setGeometry(area.translated(0, -emptyCardLift));
    m_strip->setGeometry(area.x(), area.y(), area.width(), KeywordGraphStrip::stripHeight);
    // The shelves begin below the strip, while the canvas is given the whole area and runs on
    // beneath the strip and the legend.
    m_shelves->setGeometry(area.adjusted(0, KeywordGraphStrip::stripHeight, 0, 0));
    m_message->setGeometry(area);
    m_legend->setGeometry(area.x(), area.bottom() + 1 - KeywordGraphLegend::legendHeight,
                          area.width(), KeywordGraphLegend::legendHeight);
    if (m_canvas)
        m_canvas->view()->setGeometry(area);
}

void KeywordGraphPane::resizeEvent(QResizeEvent *event)
{
    KeywordGraphPaneHost::resizeEvent(event);
    // The column comes and goes at 660 points: decided before the pane shows at its new width,
    // so the graph does not fit itself twice.
    const bool wasWide = event->oldSize().width() >= columnNeedsWidth;
    // Only crossing the width limit changes which children show; other resizes just place them
    // again. With the limit at 660, going from 700 to 640 refreshes and from 700 to 800 does not.
    // The first resize has no valid old size and refreshes as well.
    if (wasWide != (width() >= columnNeedsWidth) || !event->oldSize().isValid())
        refresh();
    else
        placeChildren();
}

KeywordGraphList *KeywordGraphPane::keywordList() const
{
    // isHidden() reads the list's own flag, so the answer is right even before the pane is on
    // screen.
    return m_list->isHidden() ? nullptr : m_list;
}

KeywordGraphInspector *KeywordGraphPane::inspector() const
{
    return m_inspector->isHidden() ? nullptr : m_inspector;
}

void KeywordGraphPane::showEvent(QShowEvent *event)
{
    KeywordGraphPaneHost::showEvent(event);
    // The index is rebuilt before the focus request is handled, since the request is looked up in
    // it.
    m_services.keywordIndex().rebuildNow();
    handleFocusRequest();
}

void KeywordGraphPane::hideEvent(QHideEvent *event)
{
    KeywordGraphPaneHost::hideEvent(event);
    // Hiding keeps the canvas alive, so its destruction cannot be relied on to save the positions
    // at this point.
    if (m_canvas)
        m_canvas->view()->savePositionsNow();
}

// Clears the way for a waiting focus request by asking the owner to show all notes when the scope
// leaves the keyword out or a search is active. It does not consume the request; the canvas does
// that through its consumeFocusRequest action.
void KeywordGraphPane::handleFocusRequest()
{
    const std::optional<KeywordGraphState::FocusRequest> &request = m_state.focusRequest();
    if (!request)
        return;
    const KeywordIndex &full = m_services.keywordIndex().index();
    // A keyword the index does not know yet leaves the request waiting, and the next index change
    // tries it again.
    if (!full.keyword(request->keywordID))
        return;
    const bool outside = !full.scoped(m_inputs.scopeNoteIDs).keyword(request->keywordID);
    if ((outside || !m_inputs.search.isEmpty()) && m_actions.showAllNotes)
        m_actions.showAllNotes();
}

AlertRequest KeywordGraphPane::removalAlert(const KeywordIndex::Keyword &keyword)
{
    AlertRequest request;
    request.style = AlertRequest::Style::Warning;
    request.message = tr("Remove “%1” as a keyword from %2 notes?")
                          .arg(keyword.term)
                          .arg(keyword.anchorNoteIDs.size());
    request.informativeText = tr("The words stay in your notes. Only the keyword pills are removed, "
                                 "and the term leaves the graph. Ctrl+Z puts it back.");
    // The order carries meaning: confirmKeywordRemoval() takes the first button's response as the
    // consent to remove.
    request.buttons = {tr("Remove Keyword"), tr("Cancel")};
    return request;
}

void KeywordGraphPane::confirmKeywordRemoval(const KeywordIndex::Keyword &keyword)
{
    // The term and the count as the index has them now; the keyword as it was if it left.
    const KeywordIndex::Keyword current =
        m_services.keywordIndex().index().keyword(keyword.id).value_or(keyword);
    // The answer comes through a callback, by which time the pane may be gone; the QPointer is
    // then null and nothing is removed. The keyword is captured by value, so the removal concerns
    // the one the alert named.
    const QPointer<KeywordGraphPane> self(this);
    AnchoredAlert::begin(AnchoredAlert::make(removalAlert(current)), QCursor::pos(), window(),
                         [self, current](int response) {
                             if (self && response == AnchoredAlert::firstButtonResponse)
                                 self->m_services.removeKeywordEverywhere(current);
                         });
}

void KeywordGraphPane::openNotesConfirmingMany(const QList<QUuid> &noteIDs)
{
    // An unset openNotes action needs no test here, because confirmOpenNotes() returns early
    // without a callback.
    KeywordGraphOpenNotes::confirmOpenNotes(window(), noteIDs, m_actions.openNotes);
}

std::optional<std::pair<QString, QString>> KeywordGraphPane::message() const
{
    // The labels keep their last text while hidden, so it is returned only while the message
    // belongs to what shows.
    if (m_content != Content::web || m_message->isHidden())
        return std::nullopt;
    return std::pair(m_messageTitle->text(), m_messageLine->text());
}

KeywordGraphUndoBar *KeywordGraphPane::undoBar() const
{
    return m_undoBar->isHidden() ? nullptr : m_undoBar;
}

namespace CaptureService {

KeywordGraphPaneHost *makeKeywordGraphPane(KeywordServices &services,
                                           KeywordGraphPaneActions actions, QWidget *parent)
{
    KeywordGraphState *state = services.keywordGraphState();
    // Without a graph state there is no pane, and the caller has to be ready for null.
    if (!state)
        return nullptr;
    // The pane keeps references to the services and the state, and its destructor still calls the
    // services, so both must outlive it.
    return new KeywordGraphPane(services, *state, Scheduler::main(), std::move(actions), parent);
}

} // namespace CaptureService
