#include "library/cardbody/CardBodyView.h"

#include "library/cardbody/CardBodyAccessible.h"
#include "library/cardbody/CardBodyPlanNodes.h"
#include "library/cardbody/CardBodyViewContext.h"
#include "library/cardbody/CardHoverLedger.h"
#include "library/cardbody/CardInlineEditor.h"
#include "library/cardbody/CardNode.h"
#include "library/cardbody/CardNodeHost.h"
#include "library/cardbody/DetachedCardBodyContext.h"
#include "library/cardbody/HeldPreviews.h"
#include "library/minis/StructuredCardMiniView.h"
#include "platform/time/Scheduler.h"
#include "widgets/painting/RoundedFillStamp.h"

#include <QtCore/QCoreApplication>
#include <QtGui/QAccessible>
#include <QtGui/QMouseEvent>
#include <QtGui/QPaintEvent>
#include <QtGui/QPainter>
#include <cmath>

class CardBodyView::Body
{
public:
    Body(CardBodyView &view, Scheduler &scheduler, PointerButtons &buttons, LinkOpening openLink)
        : view(view), scheduler(scheduler), buttons(buttons),
          inlineEditor(
              view,
              [this](QPointF point) {
                  ensureLaidOut();
                  host.pointerMoved(point);
              },
              [this](std::function<void()> work) { context.post(std::move(work)); }),
          context(scheduler, buttons, view,
                  {[&view] { view.update(); }, [this] { relayoutLater(); },
                   [this] { rebuildLater(); }, std::move(openLink), &inlineEditor}),
          host(ledger, [&view](Qt::CursorShape shape) {
              if (view.cursor().shape() != shape)
                  view.setCursor(shape);
          })
    {
        // A press the rebuilt body cannot carry ends through the states it left behind.
        host.setPressDropped([this] { context.endPresses(); });
    }

    double bodyWidth() const { return CardBodySegments::bodyWidth(measuredBodyWidth); }

    void replan()
    {
        const double width = bodyWidth();
        QList<CardBodySegment> segments = segmentsAsPlannedAt(width)
                                              ? planned.segments
                                              : CardBodyPlanNodes::segments(inputs, *lines, width);
        context.keepTextStates(segments);
        context.keepMinis(inputs.structureds);
        context.textLayouts().planStarts();
        context.keptMinis().planStarts(context.darkAppearance(), context.reduceMotion(),
                                       inputs.structureds);
        planned = CardBodyPlanNodes::build(inputs, lines, width, std::move(segments), context);
        plannedFrom.hold(inputs.structureds);
        context.keptMinis().planEnded();
        keepShownControls();
        // Only once the old nodes are gone: a capsule's nodes use its state to their end.
        QSet<QUuid> capsules;
        for (const FanInlineReminderPreview &reminder : std::as_const(inputs.inlineReminders))
            capsules.insert(reminder.id);
        for (const FanInlineTallyPreview &tally : std::as_const(inputs.inlineTallies))
            capsules.insert(tally.id);
        context.keepCapsules(capsules);
        inlineEditor.buildEnded();
        ++generation;
        needsLayout = true;
        ensureLaidOut();
        context.textLayouts().planEnded();
        host.setRoot(planned.root.get());
        if (QAccessible::isActive()) {
            QAccessibleEvent event(&view, QAccessible::ObjectReorder);
            QAccessible::updateAccessibility(&event);
        }
        view.updateGeometry();
        view.update();
    }

    // Whether the shown plan's segments are those of the previews and lines at `width`: an
    // owner hands its body the same previews over and over.
    bool segmentsAsPlannedAt(double width) const
    {
        return planned.root && plannedFrom.holds(inputs.structureds) &&
               planned.bodyWidth == width &&
               planned.referenceWidth ==
                   CardBodySegments::miniReferenceWidth(inputs.objectReferenceWidth, width) &&
               planned.lines->lines == lines->lines;
    }

    // A button that left the body lets its hover and its hold go.
    void keepShownControls()
    {
        if (!context.minisHaveControlsInUse())
            return;
        QSet<QUuid> shown;
        if (planned.root) {
            for (const CardNode *node : interactiveNodes(*planned.root)) {
                if (const std::optional<QUuid> identity = node->pressIdentity())
                    shown.insert(*identity);
            }
        }
        context.keepControls(shown);
    }

    // The pointer may change what any mini shows: the next plan builds them all afresh.
    void pointerActs()
    {
        context.keptMinis().forgetAll();
        ensureLaidOut();
    }

    void ensureLaidOut()
    {
        if (!needsLayout || !planned.root)
            return;
        needsLayout = false;
        laidOut = planned.root->layout(planned.bodyWidth);
        inlineEditor.place();
    }

    // The same inputs planned again, once however often it is asked for before it runs.
    void rebuildLater()
    {
        if (std::exchange(rebuildPosted, true))
            return;
        context.post([this] {
            rebuildPosted = false;
            replan();
        });
    }

    void relayoutLater()
    {
        needsLayout = true;
        ++generation;
        view.updateGeometry();
        view.update();
    }

    // The body's height planned at another width, without touching what is shown.
    double heightAt(double width)
    {
        if (measured && measured->generation == generation && measured->width == width)
            return measured->height;
        DetachedCardBodyContext scratch(scheduler, buttons, &context);
        CardBodyPlanned at = CardBodyPlanNodes::build(
            inputs, lines, width, CardBodyPlanNodes::segments(inputs, *lines, width), scratch);
        const double height = at.root->layout(width).height();
        measured = Measure{generation, width, height};
        return height;
    }

    // Ends a hold, the hover and the minis' edits: the body went out of sight or its window
    // lost the pointer, and a release may never come.
    void endInteraction()
    {
        host.endAll();
        context.letAllGo();
        // The edit is committed as the minis let go; they show it ended once built again.
        if (inlineEditor.close())
            rebuildLater();
    }

    struct Measure
    {
        quint64 generation = 0;
        double width = 0;
        double height = 0;
    };

    CardBodyView &view;
    Scheduler &scheduler;
    PointerButtons &buttons;
    StructuredCardBody inputs;
    double measuredBodyWidth = 0;
    // Before the context, which hands it to the nodes, and the nodes, which stand for it.
    CardInlineEditor inlineEditor;
    CardBodyViewContext context;
    CardHoverLedger ledger;
    CardNodeHost host;
    // The text the lines were cut from: an owner hands its body the same text over and over.
    CardBodyTextSource linesFrom;
    std::shared_ptr<const CardBodyLines> lines = CardBodyPlanNodes::lines(linesFrom);
    // The previews the plan's segments point at.
    HeldPreviews plannedFrom;
    // Declared after the context: its nodes go first.
    CardBodyPlanned planned;
    bool needsLayout = true;
    QSizeF laidOut;
    quint64 generation = 0;
    std::optional<Measure> measured;
    bool rebuildPosted = false;
};

CardBodyView::CardBodyView(Scheduler &scheduler, PointerButtons &buttons, LinkOpening openLink,
                           QWidget *parent)
    : QWidget(parent),
      m_body(std::make_unique<Body>(*this, scheduler, buttons, std::move(openLink)))
{
    CardBodyAccessible::install();
    setMouseTracking(true);
    QSizePolicy policy(QSizePolicy::Preferred, QSizePolicy::Preferred);
    policy.setHeightForWidth(true);
    setSizePolicy(policy);
    m_body->replan();
}

CardBodyView::~CardBodyView()
{
    m_body->host.endAll();
    QList<std::shared_ptr<MiniViewState>> states = m_body->context.takeAll();
    // The owner hears the open edits now, not after the body has gone.
    QList<std::function<void()>> reports;
    for (const std::shared_ptr<MiniViewState> &state : std::as_const(states)) {
        if (std::function<void()> report = MiniNodes::endEdits(*state))
            reports.append(std::move(report));
    }
    // The minis' own cleanup waits for a later turn, under the application that outlives the body.
    QObject *application = QCoreApplication::instance();
    if (!states.isEmpty() && application) {
        m_body->scheduler.post(application, [states = std::move(states)] {
            for (const std::shared_ptr<MiniViewState> &state : states)
                (void)MiniNodes::disappeared(*state); // the edits were reported already
        });
    }
    for (const std::function<void()> &report : std::as_const(reports))
        report();
}

void CardBodyView::setInputs(StructuredCardBody inputs)
{
    m_body->inputs = std::move(inputs);
    // Entries made before keep the report that heard them for their exits.
    m_body->ledger.setReport(m_body->inputs.onInteractiveObjectHover);
    CardBodyTextSource source = CardBodyPlanNodes::textSource(m_body->inputs);
    if (source != m_body->linesFrom) {
        m_body->lines = CardBodyPlanNodes::lines(source);
        m_body->linesFrom = std::move(source);
    }
    m_body->replan();
}

const StructuredCardBody &CardBodyView::inputs() const
{
    return m_body->inputs;
}

int CardBodyView::heightForWidth(int width) const
{
    const double planned = CardBodySegments::bodyWidth(width);
    if (planned == m_body->bodyWidth()) {
        m_body->ensureLaidOut();
        return int(std::ceil(m_body->laidOut.height()));
    }
    return int(std::ceil(m_body->heightAt(planned)));
}

QSize CardBodyView::sizeHint() const
{
    return {224, heightForWidth(224)};
}

void CardBodyView::paintInto(QPainter &painter)
{
    m_body->ensureLaidOut();
    if (m_body->planned.root)
        m_body->planned.root->paint(painter);
}

const CardBodyPlanned &CardBodyView::planned() const
{
    m_body->ensureLaidOut();
    return m_body->planned;
}

std::vector<CardNode *> CardBodyView::accessibleNodes() const
{
    m_body->ensureLaidOut();
    return m_body->planned.root ? interactiveNodes(*m_body->planned.root)
                                : std::vector<CardNode *>{};
}

void CardBodyView::paintEvent(QPaintEvent *event)
{
    QPainter painter(this);
    // The nodes draw wherever the plan puts them, past this view's edges too. A graphics proxy
    // that repaints its cached card lends a painter clipped only to the whole card, so the
    // view keeps to the part of it in sight itself.
    painter.setClipRegion(event->region(), Qt::IntersectClip);
    const RoundedFillStamp::PixelClip wholePixels(painter);
    paintInto(painter);
}

void CardBodyView::resizeEvent(QResizeEvent *event)
{
    QWidget::resizeEvent(event);
    // The laid-out width is the body's measure; a new one plans the segments again.
    if (width() > 0 && width() != m_body->measuredBodyWidth) {
        m_body->measuredBodyWidth = width();
        m_body->replan();
    }
}

void CardBodyView::mouseMoveEvent(QMouseEvent *event)
{
    m_body->pointerActs();
    m_body->host.pointerMoved(event->position());
}

void CardBodyView::mousePressEvent(QMouseEvent *event)
{
    if (event->button() != Qt::LeftButton)
        return QWidget::mousePressEvent(event);
    m_body->pointerActs();
    m_body->host.pointerPressed(event->position());
}

void CardBodyView::mouseReleaseEvent(QMouseEvent *event)
{
    if (event->button() != Qt::LeftButton)
        return QWidget::mouseReleaseEvent(event);
    m_body->pointerActs();
    m_body->host.pointerReleased(event->position());
}

void CardBodyView::leaveEvent(QEvent *event)
{
    QWidget::leaveEvent(event);
    m_body->context.keptMinis().forgetAll();
    m_body->host.pointerLeft();
}

void CardBodyView::hideEvent(QHideEvent *event)
{
    QWidget::hideEvent(event);
    m_body->endInteraction();
}

void CardBodyView::changeEvent(QEvent *event)
{
    QWidget::changeEvent(event);
    if (event->type() == QEvent::ActivationChange && !isActiveWindow())
        m_body->endInteraction();
}
