/*
 * Builds the focus card as a header over a clock row. The clock's text is worked out from the
 * preview and the ticker's moment whenever its line asks for it, so it moves on without a rebuild.
 * The rest, such as the phase and the choice between play and pause, is fixed by the preview the
 * tree was built from. The button's hover is looked up at each painting.
 */
#include "library/minis/widgetcards/FocusTimerMini.h"

#include "library/cardbody/CardBodyContext.h"
#include "library/cardbody/CardLayoutNodes.h"
#include "library/minis/MiniControlButton.h"
#include "library/minis/MiniFittedLineNode.h"
#include "library/minis/MiniTextLineNode.h"
#include "library/minis/MiniViewColors.h"
#include "library/minis/MiniViewState.h"
#include "library/minis/StructuredCardMiniView.h"
#include "library/minis/widgetcards/FocusClockTicker.h"
#include "model/previews/minis/FocusMiniRules.h"
#include "model/previews/minis/MiniColors.h"
#include "platform/desktop/fonts/Fonts.h"
#include "widgets/CardFonts.h"
#include "widgets/CardSymbols.h"

#include <QtCore/QCoreApplication>
#include <QtGui/QPainter>

namespace {

constexpr double rowsSpacing = 6;
constexpr double headerSpacing = 6;
constexpr double clockRowSpacing = 10;
constexpr double clockPoints = 21;
constexpr double clockMinimumScale = 0.6;
constexpr double toggleFrame = 28;
constexpr double togglePoints = 10;
// Moves the play triangle right by this much; the pause sign stays in the middle.
constexpr double playShift = 0.75;
constexpr double rimWidth = 0.75;

// The live clock: its text follows the ticker's moments, which stop with the node.
class FocusClockNode final : public CardNode
{
public:
    // The ticker is made before the body runs, since the text function below needs it. The preview
    // decides how often it ticks.
    FocusClockNode(const StructuredCardPreview &preview, CardBodyContext &context, QColor color)
        : m_ticker(
              std::make_unique<FocusClockTicker>(context, FocusMiniRules::tickSeconds(preview)))
    {
        // The text function copies the preview but only points at the ticker. This node owns both
        // the ticker and the line, so the pointer holds for as long as the line is drawn.
        const FocusClockTicker *ticker = m_ticker.get();
        addChild(std::make_unique<MiniFittedLineNode>(
            [preview, ticker] { return FocusMiniRules::clockText(preview, ticker->moment()); },
            CardFonts::digits(clockPoints, QFont::Medium), color, clockMinimumScale,
            MiniFittedLineNode::Width::filling));
    }

    // The line is the only child: it gets the whole offer, sits at the origin and gives the node
    // its size.
    QSizeF layout(double offeredWidth) override
    {
        CardNode &line = *children().front();
        const QSizeF size = line.layout(offeredWidth);
        line.frame = QRectF(QPointF(), size);
        return size;
    }

private:
    std::unique_ptr<FocusClockTicker> m_ticker;
};

// The title at the leading edge and the phase at the trailing one, centred down the row. The
// phase is measured first and keeps its width: in a narrow card the title is cut.
class FocusHeaderNode final : public CardNode
{
public:
    // The order counts: layout takes the first child as the title and the second as the phase.
    FocusHeaderNode(std::unique_ptr<CardNode> title, std::unique_ptr<CardNode> phase)
    {
        addChild(std::move(title));
        addChild(std::move(phase));
    }

    QSizeF layout(double offeredWidth) override
    {
        const double width = std::max(0.0, offeredWidth);
        CardNode &title = *children()[0];
        CardNode &phase = *children()[1];
        const QSizeF phaseSize = phase.layout(width);
        // With 120 offered and a phase 30 wide, the title gets 120 - 30 - 6 = 84 and the phase
        // starts at 90. If the phase leaves no room, the title is offered zero rather than a
        // negative width.
        const QSizeF titleSize =
            title.layout(std::max(0.0, width - phaseSize.width() - headerSpacing));
        // The taller text sets the height and the other is centred against it: at 12 and 10 high,
        // the title starts at 0 and the phase at 1.
        const double height = std::max(titleSize.height(), phaseSize.height());
        title.frame = QRectF(QPointF(0, (height - titleSize.height()) / 2), titleSize);
        phase.frame = QRectF(
            QPointF(std::max(width - phaseSize.width(), 0.0), (height - phaseSize.height()) / 2),
            phaseSize);
        return {width, height};
    }
};

std::unique_ptr<CardNode> header(const StructuredCardPreview &preview, const Rgb &accent)
{
    const QString title = FocusMiniRules::title(preview);
    const QString phase = FocusMiniRules::phase(preview);
    auto titleLine = std::make_unique<MiniTextLineNode>(title, Fonts::system(10, QFont::DemiBold),
                                                        accent.withAlpha(0.72).toQColor());
    // When both texts are the same, one line is enough and the same words do not stand at both
    // ends.
    if (title == phase)
        return titleLine;
    return std::make_unique<FocusHeaderNode>(
        std::move(titleLine),
        std::make_unique<MiniTextLineNode>(phase, Fonts::system(8, QFont::Medium),
                                           accent.withAlpha(0.55).toQColor()));
}

// Draws the round button face: a filled disc, its rim and the symbol. The running state and the
// tint are copied in, so a change of either needs a new node, while the context is used by
// reference at each painting and must outlive the node.
std::unique_ptr<CardNode> toggleGlyph(const StructuredCardMiniView &mini, CardBodyContext &context,
                                      const Rgb &tint)
{
    const bool running = mini.preview.focusIsRunning;
    const QUuid objectID = mini.preview.objectID;
    return std::make_unique<CardPaintNode>(
        QSizeF(toggleFrame, toggleFrame),
        [&context, objectID, running, tint](QPainter &painter, const QSizeF &size) {
            // Read while painting, not while building, so a repaint is enough to show a change of
            // hover.
            const std::optional<FanObjectControl> &hovered =
                context.miniState(objectID).hoveredControl;
            // With nothing hovered the optional is empty, so it is tested before its kind is read.
            const bool isHovered = hovered && hovered->kind == FanObjectControl::Kind::focusToggle;
            const QRectF frame(QPointF(), size);
            painter.save();
            painter.setRenderHint(QPainter::Antialiasing);
            painter.setPen(Qt::NoPen);
            painter.setBrush(tint.withAlpha(isHovered ? 0.18 : 0.09).toQColor());
            painter.drawEllipse(frame);
            // A pen is centred on its outline. Drawing the ellipse 0.375 further in keeps the
            // whole 0.75 rim inside the frame.
            const double half = rimWidth / 2;
            painter.setPen(QPen(tint.withAlpha(0.28).toQColor(), rimWidth));
            painter.setBrush(Qt::NoBrush);
            painter.drawEllipse(frame.adjusted(half, half, -half, -half));
            // Ends the changes to pen, brush and antialiasing, so the symbol is drawn with the
            // painter as it came in.
            painter.restore();
            // The play triangle's weight sits left of its box: nudged to look centred.
            const QPointF centre = frame.center() + QPointF(running ? 0 : playShift, 0);
            CardSymbols::draw(painter,
                              running ? CardSymbols::Symbol::pause : CardSymbols::Symbol::play,
                              centre, togglePoints, tint.toQColor());
        });
}

std::unique_ptr<CardNode> clockRow(const StructuredCardMiniView &mini, CardBodyContext &context,
                                   const MiniColorInputs &colors)
{
    const Rgb accent = MiniColors::miniAccent(colors);
    auto row = std::make_unique<CardStackNode>(CardStackNode::Axis::horizontal, clockRowSpacing,
                                               CardStackNode::Alignment::center);
    row->fillingWidth();
    row->add(std::make_unique<FocusClockNode>(mini.preview, context, accent.toQColor()), true);
    // The label names what a tap will do, not the present state: a running timer offers "Pause".
    // The glyph follows the same flag, so the two agree.
    const MiniControlButton button{FanObjectControl::of(FanObjectControl::Kind::focusToggle),
                                   mini.preview.focusIsRunning
                                       ? QCoreApplication::translate("FanCard", "Pause")
                                       : QCoreApplication::translate("FanCard", "Start"),
                                   toggleFrame / 2, 0, false};
    row->add(MiniControls::objectControlButton(
        mini, context, button, toggleGlyph(mini, context, MiniColors::accessoryTint(colors))));
    return row;
}

} // namespace

std::unique_ptr<CardNode> FocusTimerMini::make(const StructuredCardMiniView &mini,
                                               CardBodyContext &context)
{
    // The caller passes no colours; they are worked out once here and shared by the header and the
    // clock row.
    const MiniColorInputs colors = miniColorInputs(mini);
    auto rows = std::make_unique<CardStackNode>(CardStackNode::Axis::vertical, rowsSpacing);
    rows->fillingWidth();
    rows->add(header(mini.preview, MiniColors::miniAccent(colors)));
    rows->add(clockRow(mini, context, colors));
    return rows;
}
