/*
 * Draws a countdown as a face, a value worked out from the target and the current time, and a
 * content tree built from that face. A timer object works the face out again while the body is
 * shown; only a changed face replaces the content and asks for a new layout. Layout and paint pass
 * straight through to the content, which is not among the node's children.
 */
#include "library/minis/widgetcards/CountdownMini.h"

#include "library/cardbody/CardBodyContext.h"
#include "library/cardbody/CardLayoutNodes.h"
#include "library/minis/MiniFittedLineNode.h"
#include "library/minis/MiniTextLineNode.h"
#include "library/minis/MiniTitleStrip.h"
#include "library/minis/StructuredCardMiniView.h"
#include "model/appearance/EmbeddedObjectSurface.h"
#include "model/previews/minis/MiniColors.h"
#include "model/previews/minis/WidgetMiniTexts.h"
#include "platform/desktop/fonts/Fonts.h"
#include "platform/time/Scheduler.h"
#include "widgets/CardFonts.h"

#include <QtCore/QEvent>
#include <QtGui/QPainter>
#include <QtWidgets/QWidget>

namespace {

constexpr double unitSpacing = 1;
constexpr QSizeF dividerSize(1, 18);
constexpr QMarginsF unitsPadding(8, 0, 8, 0);
constexpr QMarginsF facePadding(0, 8, 0, 8);

// The shared frame of a unit and of the whole face: a column that takes the full width and centres
// what it holds.
std::unique_ptr<CardStackNode> centredColumn(double spacing)
{
    auto column = std::make_unique<CardStackNode>(CardStackNode::Axis::vertical, spacing,
                                                  CardStackNode::Alignment::center);
    column->fillingWidth();
    return column;
}

// The number and the unit's name are both taken from the column now; a later number comes with a
// new tree, not through this function.
std::unique_ptr<CardNode> unitColumn(const CountdownMiniFace::Column &unit, const Rgb &accent)
{
    QFont unitFont = Fonts::system(6, QFont::DemiBold);
    unitFont.setLetterSpacing(QFont::AbsoluteSpacing, 0.4);
    auto column = centredColumn(unitSpacing);
    column->add(std::make_unique<MiniFittedLineNode>(
        [number = unit.number] { return number; }, CardFonts::digits(15, QFont::Bold),
        accent.toQColor(), MiniFittedLineNode::figureMinimumScale));
    column->add(
        std::make_unique<MiniTextLineNode>(unit.unit, unitFont, accent.withAlpha(0.5).toQColor()));
    return column;
}

std::unique_ptr<CardNode> unitDivider(const Rgb &color)
{
    // Converted here and captured by value, as the painting happens long after the colour passed
    // in may be gone.
    const QColor fill = color.toQColor();
    return std::make_unique<CardPaintNode>(dividerSize,
                                           [fill](QPainter &painter, const QSizeF &size) {
                                               painter.fillRect(QRectF(QPointF(), size), fill);
                                           });
}

// A finished countdown shows one line of text in place of the units. Both cases share the same
// padding above and below.
std::unique_ptr<CardNode> faceContent(const CountdownMiniFace &face, const Rgb &accent,
                                      const Rgb &divider)
{
    auto centred = centredColumn(0);
    if (face.isDone()) {
        centred->add(std::make_unique<MiniTextLineNode>(CountdownMiniFace::completedText(),
                                                        Fonts::system(12, QFont::DemiBold),
                                                        accent.withAlpha(0.7).toQColor()));
    } else {
        auto units = std::make_unique<CardStackNode>(CardStackNode::Axis::horizontal, 0,
                                                     CardStackNode::Alignment::center);
        for (qsizetype index = 0; index < face.columns.size(); ++index) {
            // A divider goes before each column but the first, so three columns get two.
            if (index > 0)
                units->add(unitDivider(divider));
            units->add(unitColumn(face.columns.at(index), accent), true);
        }
        centred->add(std::make_unique<CardInsetNode>(std::move(units), unitsPadding));
    }
    return std::make_unique<CardInsetNode>(std::move(centred), facePadding);
}

// An object surface brings its own divider colour; without one the accent is used, thinned to an
// opacity of 0.16.
Rgb dividerColor(const MiniColorInputs &colors)
{
    if (const std::optional<EmbeddedObjectSurface> surface = MiniColors::objectSurface(colors))
        return surface->divider;
    return MiniColors::miniAccent(colors).withAlpha(0.16);
}

} // namespace

// The ten-second refresh: it runs while the body's widget is shown, stops when it hides and, on
// showing again, brings the face up to date at once. Work tied to it dies with the node.
class CountdownFaceNode::Refresh final : public QObject
{
public:
    // Watches the owner for show and hide events and starts the first wait only if the body is
    // already visible. The face itself needs no refresh here, since the node has just worked it
    // out.
    Refresh(CountdownFaceNode &node, CardBodyContext &context) : m_node(node), m_context(context)
    {
        QObject *owner = context.owner();
        if (owner)
            owner->installEventFilter(this);
        const auto *widget = qobject_cast<const QWidget *>(owner);
        // An owner that is missing or no widget has no visibility to wait for, so its refresh
        // starts at once. A hidden widget starts with its first show event.
        if (!widget || widget->isVisible())
            scheduleNext();
    }

protected:
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        if (event->type() == QEvent::Hide) {
            // Leaves nothing pending, which is what lets the next show event start the chain
            // again.
            m_next.cancel();
        } else if (event->type() == QEvent::Show && !m_next.isPending()) {
            // Reached only when no wait is pending, so a show event during a running chain neither
            // refreshes nor restarts it. The refresh comes first because the face may be far
            // behind after a long time hidden.
            m_node.refresh();
            scheduleNext();
        }
        // The base class answers false, so the owner still handles the event itself.
        return QObject::eventFilter(watched, event);
    }

private:
    void scheduleNext()
    {
        // Each run refreshes and then schedules the next, so there is one wait at a time and
        // cancelling it ends the chain.
        m_next = m_context.scheduler().schedule(Clock::seconds(CountdownMiniFace::refreshSeconds),
                                                this, [this] {
                                                    m_node.refresh();
                                                    scheduleNext();
                                                });
    }

    CountdownFaceNode &m_node;
    CardBodyContext &m_context;
    ScheduledWork m_next;
};

// Members are set up in the order the header declares them: the colours and the face have to come
// before the content built from them, and the refresh, which calls back into the node, comes last.
// The context is kept by reference and must outlive the node.
CountdownFaceNode::CountdownFaceNode(std::optional<Date> target, const MiniColorInputs &colors,
                                     CardBodyContext &context)
    : m_target(target), m_accent(MiniColors::miniAccent(colors)), m_divider(dividerColor(colors)),
      m_context(context), m_face(CountdownMiniFace::at(target, context.scheduler().clock().now())),
      m_content(faceContent(m_face, m_accent, m_divider)),
      m_refresh(std::make_unique<Refresh>(*this, context))
{}

// Defined here, where Refresh is a complete type; the header only declares it, and its owning
// pointer could not delete it there.
CountdownFaceNode::~CountdownFaceNode() = default;

QSizeF CountdownFaceNode::layout(double offeredWidth)
{
    const QSizeF size = m_content->layout(offeredWidth);
    // Nothing else places the content, so its frame is set here for paint to use.
    m_content->frame = QRectF(QPointF(), size);
    return size;
}

void CountdownFaceNode::paint(QPainter &painter) const
{
    painter.save();
    painter.translate(m_content->frame.topLeft());
    m_content->paint(painter);
    painter.restore();
}

// Works the face out afresh from the clock rather than counting down, so late or missed runs add
// up to no error.
void CountdownFaceNode::refresh()
{
    CountdownMiniFace face = CountdownMiniFace::at(m_target, m_context.scheduler().clock().now());
    // An unchanged face keeps its content and costs no layout.
    if (face == m_face)
        return;
    m_face = std::move(face);
    // Destroys the old tree, so a reference got earlier from content() ends here. The new one has
    // no frame yet, which is why a layout is requested right after.
    m_content = faceContent(m_face, m_accent, m_divider);
    m_context.requestRelayout();
}

std::unique_ptr<CardNode> CountdownMini::make(const StructuredCardMiniView &mini,
                                              CardBodyContext &context,
                                              const MiniColorInputs &colors)
{
    auto rows = std::make_unique<CardStackNode>(CardStackNode::Axis::vertical, 0);
    rows->add(
        MiniTitleStrip::miniTitleStrip(WidgetMiniTexts::countdownTitle(mini.preview), colors));
    // Hands over the target, not a finished face, because the node has to work the face out again
    // later.
    rows->add(std::make_unique<CountdownFaceNode>(mini.preview.countdownTarget, colors, context));
    return rows;
}
