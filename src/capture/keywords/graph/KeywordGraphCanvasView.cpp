/*
 * Takes a new graph model into the canvas and keeps node positions, label layouts, selection,
 * camera and saved layout in step with it. applyModel ends any running layout, measures the nodes,
 * gives each a place, and either relaxes the graph at once or hands copies to a worker whose
 * result comes back through backgroundLayoutLanded. m_positions holds the targets and m_shown the
 * drawn places, and both end an intake with just the model's nodes. A generation number and a stop
 * source keep the result of a cancelled layout from being applied. Changed positions go through
 * one restartable timer, and a pending save is written before the model it belongs to is replaced.
 */
#include "capture/keywords/graph/KeywordGraphCanvasView.h"

#include "capture/keywords/graph/KeywordGraphCanvasDelegate.h"
#include "capture/keywords/graph/KeywordGraphEdgeLayer.h"
#include "model/appearance/fonts/NoteFontRegistry.h"
#include "model/keywords/KeywordGraphGeometry.h"
#include "model/keywords/KeywordGraphSavedLayout.h"
#include "model/values/AssignIfChanged.h"
#include "model/values/Logging.h"
#include "platform/desktop/fonts/Fonts.h"
#include "widgets/RowPlaceLog.h"

#include <QtConcurrent/QtConcurrentRun>
#include <QtCore/QFutureWatcher>
#include <QtCore/QTimer>
#include <QtGui/QFontMetricsF>
#include <QtGui/QPainter>

namespace {

constexpr int saveDelayMilliseconds = 800;

QSet<QString> idsOf(const KeywordGraphModel &model)
{
    QSet<QString> ids;
    ids.reserve(model.nodes.size());
    for (const KeywordGraphModel::Node &node : model.nodes)
        ids.insert(node.id);
    return ids;
}

// Keeps the model's order for the layout, which a QSet would lose because its iteration order is
// not stable.
QStringList orderedIDs(const KeywordGraphModel &model)
{
    QStringList ids;
    ids.reserve(model.nodes.size());
    for (const KeywordGraphModel::Node &node : model.nodes)
        ids.append(node.id);
    return ids;
}

} // namespace

// Everything one background run needs, held by value so that the worker thread never reads the
// view's members while the user goes on changing them.
struct KeywordGraphCanvasView::BackgroundLayout
{
    Positions positions;
    QStringList nodeIDs;
    KeywordGraphLayout::Radii radii;
    QList<KeywordGraphModel::Edge> edges;
    // The nodes the relaxation is told to hold: the pinned ones and, when only newcomers are being
    // placed, those already settled.
    QSet<QString> held;
    int iterations = 0;
    // Passed on to backgroundLayoutLanded, so that a camera brought back for the section is not
    // replaced by a fit.
    bool cameraRestored = false;
};

KeywordGraphCanvasView::KeywordGraphCanvasView(UserDefaults &defaults, QWidget *parent)
    : QWidget(parent), m_defaults(defaults), m_easeTimer(new QTimer(this)),
      m_saveTimer(new QTimer(this)), m_edgeLayer(std::make_unique<KeywordGraphEdgeLayer>())
{
    setFocusPolicy(Qt::StrongFocus);
    // Without tracking, Qt sends move events only while a button is down, and hovering needs them
    // all the time.
    setMouseTracking(true);
    installAccessibility();
    setAccessibleName(tr("Keyword graph"));
    // Integer division gives 16 ms, so slightly more than 60 ticks a second.
    m_easeTimer->setInterval(1000 / 60);
    m_easeTimer->setTimerType(Qt::PreciseTimer);
    connect(m_easeTimer, &QTimer::timeout, this, &KeywordGraphCanvasView::easeTick);
    m_saveTimer->setSingleShot(true);
    m_saveTimer->setInterval(saveDelayMilliseconds);
    connect(m_saveTimer, &QTimer::timeout, this, &KeywordGraphCanvasView::savePositionsNow);
}

KeywordGraphCanvasView::~KeywordGraphCanvasView()
{
    // Qt may take the pane down without hiding it first: what was dragged last is kept.
    if (isSavePending())
        savePositionsNow();
    // The worker uses only its own copies, so the view need not wait for it; it only has to detach
    // from the watcher before it goes.
    cancelLayout();
}

bool KeywordGraphCanvasView::isSavePending() const
{
    return m_saveTimer->isActive();
}

// Brings in a model for a section; the same model for the same section is a no-op. The steps
// depend on their order: the old state is read and saved first, then nodes are measured, placed
// and laid out, and only then are selection, hover and camera checked against the new positions.
void KeywordGraphCanvasView::applyModel(const KeywordGraphModel &model, const LibrarySection &scope)
{
    const bool scopeChanged = scope != m_scope;
    if (!scopeChanged && model == m_model)
        return;
    if (scopeChanged) {
        // Keeps the section's camera together with whether it was still the one the last fit gave.
        // A camera the user never moved is fitted anew on return; one that was moved is brought
        // back. m_scope is still the old section here, so this has to come before its assignment.
        if (m_hasFittedOnce && !m_model.nodes.isEmpty())
            m_cameras.insert(m_scope, {m_camera, m_camera == m_cameraAtLastFit});
        m_scope = scope;
        m_hasFittedOnce = false;
    }
    // Copied first because cancelLayout clears the set, and nodes whose layout never finished must
    // not count as settled below.
    const QSet<QString> unsettled = m_unsettledIDs;
    cancelLayout();
    // Writes the old model's positions while m_model and m_positions still belong to it, and
    // before the saved layout is loaded further down.
    if (isSavePending())
        savePositionsNow();

    const QSet<QString> oldIDs = idsOf(m_model);
    const QSet<QString> ids = idsOf(model);
    const bool sameIDs = ids == oldIDs;
    const QSet<QString> oldSettled = oldIDs - unsettled;
    m_model = model;
    // Most labels stay from one model to the next: laying text out is most of an intake.
    QHash<QString, QStaticText> earlier;
    // Keyed by text rather than by node, so a node with a new ID but a known label reuses its
    // layout. This has to run before m_labelTexts is cleared.
    for (const QStaticText &label : std::as_const(m_labelTexts))
        earlier.insert(label.text(), label);
    m_sizes.clear();
    m_noteFonts.clear();
    m_labelTexts.clear();
    m_captionTexts.clear();
    m_readableBorders.clear();
    for (const KeywordGraphModel::Node &node : std::as_const(m_model.nodes))
        measure(node, earlier);
    m_neighbors.clear();
    for (const KeywordGraphModel::Edge &edge : std::as_const(m_model.edges)) {
        // Entered in both directions, so either end of an edge finds the other.
        m_neighbors[edge.a].insert(edge.b);
        m_neighbors[edge.b].insert(edge.a);
    }

    const KeywordGraphSavedLayout::Saved saved = KeywordGraphSavedLayout::load(m_defaults);
    for (const KeywordGraphModel::Node &node : std::as_const(m_model.nodes)) {
        // A place already held in memory wins over the saved one; nodes without a persistence ID
        // have nothing saved to look up.
        if (m_positions.contains(node.id) || !node.persistenceID)
            continue;
        const auto stored = saved.positions.constFind(*node.persistenceID);
        if (stored != saved.positions.cend())
            m_positions.insert(node.id, *stored);
        if (saved.pinned.contains(*node.persistenceID))
            m_pinned.insert(node.id);
    }
    // Collected before the spiral fills the gaps: settled means placed earlier or loaded from the
    // saved layout, not merely having a position.
    QSet<QString> settled;
    for (const QString &id : ids)
        if (m_positions.contains(id) && !unsettled.contains(id))
            settled.insert(id);
    for (qsizetype i = 0; i < m_model.nodes.size(); ++i) {
        const QString &id = m_model.nodes.at(i).id;
        if (!m_positions.contains(id))
            m_positions.insert(id, KeywordGraphGeometry::spiralPosition(id, i));
    }
    KeywordGraphLayout::Radii radii;
    // Half the longer side stands for the node's size in the layout: a node of 120 by 40 gets a
    // radius of 60.
    for (auto size = m_sizes.cbegin(); size != m_sizes.cend(); ++size)
        radii.insert(size.key(), std::max(size->width, size->height) / 2);

    // With A and B settled and C new, need and fresh are both {C}; the layout is incremental, A
    // and B are held, and only C is free to move. With nothing settled it is a full layout, and
    // only pinned nodes are held.
    const QSet<QString> need = ids - settled;
    const QSet<QString> fresh = need - oldSettled;
    const bool incremental = !settled.isEmpty() && fresh.size() < ids.size();
    const int iterations = KeywordGraphGeometry::layoutIterations(ids.size(), incremental);
    m_lastIterations = iterations;
    QSet<QString> held = m_pinned;
    if (incremental)
        held = held | settled | oldSettled;
    bool everyHeld = true;
    for (const QString &id : ids)
        everyHeld = everyHeld && held.contains(id);
    const bool deferred =
        KeywordGraphGeometry::laysOutInBackground(ids.size(), m_model.edges.size(), everyHeld);
    const QStringList nodeIDs = orderedIDs(m_model);
    if (!deferred)
        KeywordGraphLayout::relax(m_positions, nodeIDs, radii, m_model.edges, held, iterations);

    // Drops nodes that left the model. One that comes back later has no position in memory and so
    // is looked up in the saved layout again.
    for (auto it = m_positions.begin(); it != m_positions.end();)
        it = ids.contains(it.key()) ? std::next(it) : m_positions.erase(it);
    m_pinned &= ids;
    // A new node is first drawn right at its target, while nodes already on show keep their drawn
    // place and ease from there.
    for (auto it = m_positions.cbegin(); it != m_positions.cend(); ++it)
        if (!m_shown.contains(it.key()))
            m_shown.insert(it.key(), *it);
    for (auto it = m_shown.begin(); it != m_shown.end();)
        it = m_positions.contains(it.key()) ? std::next(it) : m_shown.erase(it);

    if (m_selectedID && !ids.contains(*m_selectedID)) {
        const std::optional<QString> previous = std::exchange(m_selectedID, std::nullopt);
        selectionDidChange(previous);
    }
    if (m_hoveredID && !ids.contains(*m_hoveredID)) {
        m_hoveredID.reset();
        if (m_delegate)
            m_delegate->canvasDidHover(std::nullopt);
    }
    refreshFilterHits();

    // Also refits after a full layout with a changed set of nodes; an incremental intake leaves
    // the user's camera alone.
    if (!m_hasFittedOnce || (!incremental && !sameIDs))
        fitToView();
    bool cameraRestored = false;
    if (scopeChanged && !m_model.nodes.isEmpty()) {
        const auto kept = m_cameras.constFind(m_scope);
        if (kept != m_cameras.cend() && !kept->wasFitted) {
            m_camera = kept->camera;
            const Rect shown = viewport();
            bool visible = false;
            // A kept camera is of use only if it still shows some node, since the section may have
            // changed meanwhile. Both corners are converted so that the frame's size follows the
            // zoom.
            for (const QString &id : nodeIDs) {
                const Rect frame = nodeFrame(id);
                const Point a = canvasToView(frame.origin);
                const Point b = canvasToView({frame.maxX(), frame.maxY()});
                visible = visible || Rect{a.x, a.y, b.x - a.x, b.y - a.y}.intersects(shown);
            }
            if (visible) {
                m_hasFittedOnce = true;
                // Makes the restored camera differ from the last fit, so that leaving this section
                // again keeps it as one the user chose.
                m_cameraAtLastFit.zoom = 0;
                cameraRestored = true;
            } else {
                fitToView();
            }
        }
    }
    startEasing();

    if (deferred) {
        m_layoutPending = true;
        // These nodes have only provisional places until the result lands. If another model comes
        // in first, applyModel reads this set and lays them out again. No save is scheduled on
        // this path for the same reason.
        m_unsettledIDs = ids - held;
        startBackgroundLayout(
            {m_positions, nodeIDs, radii, m_model.edges, held, iterations, cameraRestored});
    } else {
        scheduleSave();
    }
    update();
}

void KeywordGraphCanvasView::startBackgroundLayout(const BackgroundLayout &job)
{
    // cancelLayout leaves the previous source stopped for good, so each run needs a new one.
    m_layoutStop = std::stop_source();
    const std::stop_token stop = m_layoutStop.get_token();
    const quint64 generation = m_layoutGeneration;
    const KeywordGraphCamera captured = m_camera;
    m_layoutWatcher = std::make_unique<QFutureWatcher<Positions>>();
    QFutureWatcher<Positions> *watcher = m_layoutWatcher.get();
    // Connected before the future is set, so that a job that finishes at once is not missed. With
    // the view as context, the handler runs on the view's thread.
    connect(watcher, &QFutureWatcherBase::finished, this,
            [this, watcher, generation, snapshot = job.positions, restored = job.cameraRestored,
             captured] {
                backgroundLayoutLanded(generation, watcher->result(), snapshot, restored, captured);
            });
    // The job is captured by value; Qt's containers share their data until written, so the copy is
    // cheap and relaxing detaches the worker's own positions.
    watcher->setFuture(QtConcurrent::run([job, stop] {
        Positions positions = job.positions;
        KeywordGraphLayout::relax(positions, job.nodeIDs, job.radii, job.edges, job.held,
                                  job.iterations, stop);
        return positions;
    }));
}

// Merges the worker's result into a view that may have changed since the start, where `snapshot`
// holds the positions the worker began from.
void KeywordGraphCanvasView::backgroundLayoutLanded(quint64 generation, Positions computed,
                                                    Positions snapshot, bool cameraRestored,
                                                    KeywordGraphCamera captured)
{
    if (generation != m_layoutGeneration || m_layoutStop.stop_requested())
        return;
    // The watcher that called stays alive until this turn ends.
    std::unique_ptr<QFutureWatcher<Positions>> finished = std::move(m_layoutWatcher);
    finished.release()->deleteLater();
    m_layoutPending = false;
    m_unsettledIDs.clear();
    // A node moved in the meantime keeps its live place: if the snapshot has it at (0, 0) and
    // m_positions now at (50, 0), (50, 0) replaces the computed value. The same goes for nodes
    // listed in m_layoutHeldIDs.
    for (auto it = m_positions.cbegin(); it != m_positions.cend(); ++it) {
        const auto before = snapshot.constFind(it.key());
        if (snapshot.isEmpty() || before == snapshot.cend() || *before != *it ||
            m_layoutHeldIDs.contains(it.key()))
            computed.insert(it.key(), *it);
    }
    m_layoutHeldIDs.clear();
    for (auto it = computed.begin(); it != computed.end();)
        it = m_positions.contains(it.key()) ? std::next(it) : computed.erase(it);
    m_positions = computed;
    // The drawn places are set along with the targets, so the result appears at once instead of
    // easing in.
    m_shown = computed;
    // Fits only if the camera is still the one from the start of the job, so a pan or zoom made
    // while waiting is kept.
    if (!cameraRestored && m_camera == captured)
        fitToView();
    scheduleSave();
    update();
    logPlacesLater();
}

// Gives up the running layout without blocking. Raising the generation makes any result still on
// its way count as outdated, and the stop request reaches the worker through its token. It does no
// harm when no layout is running.
void KeywordGraphCanvasView::cancelLayout()
{
    ++m_layoutGeneration;
    m_layoutStop.request_stop();
    if (m_layoutWatcher) {
        // Its result is dropped: the thread finishes on its own, the watcher goes with it.
        QFutureWatcher<Positions> *watcher = m_layoutWatcher.release();
        watcher->disconnect(this);
        connect(watcher, &QFutureWatcherBase::finished, watcher, &QObject::deleteLater);
        // A watcher that has already finished may not signal again, so it is scheduled for
        // deletion here; asking twice is harmless.
        if (watcher->isFinished())
            watcher->deleteLater();
    }
    m_layoutPending = false;
    m_unsettledIDs.clear();
    m_layoutHeldIDs.clear();
}

void KeywordGraphCanvasView::rearrange()
{
    // Stopped first, so that applyModel finds no pending save to write out.
    m_saveTimer->stop();
    m_pinned.clear();
    m_positions.clear();
    m_shown.clear();
    KeywordGraphSavedLayout::forget(m_model.nodes, m_defaults);
    // Emptying m_model gets past applyModel's check for an unchanged model and leaves no old IDs,
    // so with positions and saved places gone too, the layout is a full one.
    const KeywordGraphModel model = std::exchange(m_model, KeywordGraphModel());
    m_hasFittedOnce = false;
    applyModel(model, m_scope);
}

void KeywordGraphCanvasView::setFilter(const QString &filter)
{
    if (!assignIfChanged(m_filter, filter))
        return;
    refreshFilterHits();
    update();
}

// Compares the search text and each label in the same filterForm. An empty result can mean no
// search text or no match, so the hits alone do not tell the two apart.
void KeywordGraphCanvasView::refreshFilterHits()
{
    m_filterHits.clear();
    const QString wanted = KeywordGraphGeometry::filterForm(m_filter);
    if (wanted.isEmpty())
        return;
    for (const KeywordGraphModel::Node &node : std::as_const(m_model.nodes))
        if (KeywordGraphGeometry::filterForm(node.label).contains(wanted))
            m_filterHits.insert(node.id);
}

void KeywordGraphCanvasView::setSelectedID(const std::optional<QString> &id)
{
    if (id == m_selectedID)
        return;
    const std::optional<QString> previous = std::exchange(m_selectedID, id);
    selectionDidChange(previous);
}

// Expects m_selectedID to hold the new value already; `previous` is what it replaced.
void KeywordGraphCanvasView::selectionDidChange(const std::optional<QString> &previous)
{
    if (previous == m_selectedID)
        return;
    startEasing();
    update();
    announceSelection();
}

void KeywordGraphCanvasView::measure(const KeywordGraphModel::Node &node,
                                     const QHash<QString, QStaticText> &earlier)
{
    using Kind = KeywordGraphModel::Node::Kind;
    // Notes get their size without any text being laid out, and have no entry in m_labelTexts or
    // m_captionTexts.
    if (node.kind == Kind::note) {
        m_sizes.insert(node.id, KeywordGraphGeometry::nodeSize(Kind::note, 0, 1));
        if (node.fontChoice) {
            const NoteFontRegistry &fonts = NoteFontRegistry::shared();
            m_noteFonts.insert(node.id, fonts.applyingTraits(fonts.font(*node.fontChoice, 16.5),
                                                             false, QFont::Bold));
        }
        return;
    }
    static const QFont labelFont = Fonts::system(18, QFont::DemiBold);
    static const QFont captionFont = Fonts::system(12, QFont::Medium);
    QStaticText label = earlier.value(node.label);
    // A lookup that misses gives a default QStaticText, so comparing the text tells whether the
    // layout can be reused.
    if (label.text() != node.label) {
        label = QStaticText(node.label);
        // The default format guesses, and a keyword that looks like markup would be drawn as rich
        // text.
        label.setTextFormat(Qt::PlainText);
        // Has to come before size() is read below, since preparing is what fixes the font the
        // label is measured in.
        label.prepare(QTransform(), labelFont);
    }
    m_labelTexts.insert(node.id, label);
    m_sizes.insert(node.id, KeywordGraphGeometry::nodeSize(Kind::keyword, label.size().width(),
                                                           node.weight));
    // Keywords below a weight of 2 get no caption. Nodes of equal weight share one layout, and
    // applyModel does not clear this cache, so it carries over between models.
    if (node.weight >= 2) {
        auto caption = m_captionsByWeight.find(node.weight);
        if (caption == m_captionsByWeight.end()) {
            QStaticText text(tr("%n notes", nullptr, int(node.weight)));
            text.setTextFormat(Qt::PlainText);
            text.prepare(QTransform(), captionFont);
            caption = m_captionsByWeight.insert(node.weight, text);
        }
        m_captionTexts.insert(node.id, *caption);
    }
}

void KeywordGraphCanvasView::scheduleSave()
{
    // Starting a running timer restarts it, so a burst of changes is saved once: changes at 0 and
    // 500 ms are written at about 1300 ms.
    m_saveTimer->start();
}

void KeywordGraphCanvasView::savePositionsNow()
{
    m_saveTimer->stop();
    KeywordGraphSavedLayout::save(m_positions, m_pinned, m_model.nodes, m_defaults);
}

void KeywordGraphCanvasView::hideEvent(QHideEvent *event)
{
    QWidget::hideEvent(event);
    cancelLayout();
    m_easeTimer->stop();
    if (isSavePending())
        savePositionsNow();
}

void KeywordGraphCanvasView::logPlacesLater()
{
    // Several calls in one turn of the event loop lead to a single log. The flag is cleared before
    // logging, so a later change can ask for another.
    if (std::exchange(m_placesLogPending, true))
        return;
    QTimer::singleShot(0, this, [this] {
        m_placesLogPending = false;
        logPlaces();
    });
}

void KeywordGraphCanvasView::logPlaces() const
{
    if (!lcWindows().isInfoEnabled() || !isVisible())
        return;
    // Nodes go by the note or the defining pill they stand for: no note text reaches the log.
    const QPoint offset = mapTo(window(), QPoint(0, 0));
    const WId windowID = window()->winId();
    QHash<QString, QString> identifiers;
    for (const KeywordGraphModel::Node &node : m_model.nodes) {
        const bool isNote = node.kind == KeywordGraphModel::Node::Kind::note;
        // Takes what follows the first colon, so "a:b" gives "b"; text that is no UUID becomes the
        // null UUID.
        const QString pill = node.persistenceID.value_or(QString()).section(QLatin1Char(':'), 1);
        const QUuid id = isNote ? node.noteID.value_or(QUuid()) : QUuid::fromString(pill);
        identifiers.insert(node.id, id.toString(QUuid::WithoutBraces).toUpper());
        const Rect frame = nodeFrame(node.id);
        const Point a = canvasToView(frame.origin);
        const Point b = canvasToView({frame.maxX(), frame.maxY()});
        RowPlaceLog::logIdentified(QStringLiteral("library"), windowID,
                                   isNote ? QStringLiteral("graph note") : QStringLiteral("keyword"),
                                   id,
                                   QRect(qRound(a.x) + offset.x(), qRound(a.y) + offset.y(),
                                         qRound(b.x - a.x), qRound(b.y - a.y)));
    }
    // Runs after the nodes, because their loop fills `identifiers`, by which each edge names its
    // two ends.
    for (const KeywordGraphModel::Edge &edge : m_model.edges)
        qCInfo(lcWindows).noquote()
            << QStringLiteral("library %1 keyword edge %2 %3 %4")
                   .arg(QString::number(windowID), identifiers.value(edge.a),
                        identifiers.value(edge.b),
                        edge.isWeak ? QStringLiteral("dashed") : QStringLiteral("solid"));
}
