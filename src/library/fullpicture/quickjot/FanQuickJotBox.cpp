/*
 * The outer widget paints the shadow, fill and hairlines, while an inner content widget stacks the
 * reminder bar over the text. Line counts from the text view, and offers and errors signalled by
 * the state, end in a new height or a tween. Heights come from the content's hint grown by
 * `outsets()`, and `boxRect()` takes the same margins off again. The shown pulse is what the shake
 * animates: the content's place and the painted box are both worked out from it, so they move
 * together.
 */
#include "library/fullpicture/quickjot/FanQuickJotBox.h"

#include "capture/CaptureService.h"
#include "library/fullpicture/FanQuickJotDraftModel.h"
#include "library/fullpicture/FullPictureState.h"
#include "library/fullpicture/quickjot/FanQuickJotReminderBar.h"
#include "library/fullpicture/quickjot/FanQuickJotTextView.h"
#include "model/appearance/fonts/NoteFontRegistry.h"
#include "model/previews/NotePreview.h"
#include "model/values/AssignIfChanged.h"
#include "platform/desktop/AccessibilitySettings.h"
#include "platform/time/Scheduler.h"
#include "widgets/ScheduledTween.h"
#include "widgets/opacity/WidgetOpacity.h"
#include "widgets/painting/RoundedRectShadow.h"
#include "widgets/shapes/ContinuousRoundedRect.h"

#include <QtGui/QLinearGradient>
#include <QtGui/QPainter>
#include <QtGui/QPainterPath>
#include <QtWidgets/QBoxLayout>
#include <algorithm>
#include <cmath>
#include <numbers>
#include <utility>

namespace {

constexpr double quickJotBoxFontPoints = 14;
// Space the text keeps below its last line.
constexpr int quickJotBoxTextExtra = 16;
constexpr double quickJotBoxFillOpacity = 0.97;
constexpr double quickJotBoxInkBorderOpacity = 0.18;
constexpr double quickJotBoxShadowOpacity = 0.22;
// The reminder bar fades in as a spring of 0.28 s settles, and out faster.
constexpr double quickJotBarEnterSeconds = 0.28;
constexpr double quickJotBarLeaveSeconds = 0.14;

const RoundedRectShadow::Shape quickJotBoxShadow{5, FanQuickJotBox::cornerRadius, {0, 2}};

} // namespace

// The shown pulse starts at the state's present value, so errors from before this box was opened
// do not shake it.
FanQuickJotBox::FanQuickJotBox(FullPictureState &state, const NotePreview &note,
                               FanQuickJotServices services, QWidget *parent)
    : QWidget(parent), m_state(state), m_scheduler(services.scheduler),
      m_palette(
          FanQuickJotPaletteCache::shared().palette(note.topHex, note.bottomHex, note.textHex)),
      m_font(boxFont(note)), m_content(new QWidget(this)), m_stack(new QVBoxLayout(m_content)),
      m_textView(new FanQuickJotTextView(state.fanQuickJotDraft(), services.scheduler,
                                         services.reminders, m_content)),
      m_shake(new ScheduledTween(
          services.scheduler,
          [this](double pulse) {
              m_shownPulse = pulse;
              placeContent();
              update();
          },
          this)),
      m_shownPulse(state.fanQuickJotErrorPulse())
{
    setAccessibleName(tr("Quick jot"));
    setAccessibleDescription(tr("Return adds this text to the note. Escape cancels."));
    m_stack->setContentsMargins(paddingAcross, paddingUpDown, paddingAcross, paddingUpDown);
    m_stack->setSpacing(spacing);
    m_stack->addWidget(m_textView);

    m_textView->setTextFont(m_font);
    m_textView->setColors(m_palette.ink.toQColor(), m_palette.accent.toQColor());
    m_textView->setFixedHeight(textHeight(m_font, m_lines));
    m_textView->onLines = [this](int lines) {
        showLines(lines);
    };
    m_textView->onDeleteEmpty = [this] {
        m_state.closeFanQuickJot();
    };
    m_textView->takePendingKeyEvents = [this] {
        return m_state.takeFanQuickJotPendingKeyEvents();
    };

    // Typing after a reminder was offered withdraws the offer; the draft stays.
    connect(&state.fanQuickJotDraft(), &FanQuickJotDraftModel::textChanged, this,
            [this] { m_state.clearFanQuickJotConfirmation(); });
    connect(&state, &FullPictureState::fanQuickJotConfirmDateChanged, this, [this] {
        showReminderBar();
        refresh();
    });
    connect(&state, &FullPictureState::fanQuickJotErrorPulseChanged, this, [this] {
        shake();
        refresh();
    });
    connect(&state, &FullPictureState::fanQuickJotConfirmFocusChanged, this,
            &FanQuickJotBox::refresh);
    // The signals tell only of later changes, so an offer that already stands needs this first
    // call. The size is taken after it, to include the bar.
    showReminderBar();
    resize(sizeHint());
}

FanQuickJotBox::~FanQuickJotBox() = default;

QFont FanQuickJotBox::boxFont(const NotePreview &note)
{
    return NoteFontRegistry::shared().font(note.fontChoice, quickJotBoxFontPoints);
}

QMargins FanQuickJotBox::outsets()
{
    // The shake is sideways only, so its amplitude widens the left and right margins but not the
    // top and bottom.
    const int shadow = int(std::ceil(RoundedRectShadow::reach(quickJotBoxShadow)));
    const int across = shadow + int(std::ceil(shakeAmplitude));
    return {across, shadow, across, shadow};
}

int FanQuickJotBox::textHeight(const QFont &font, int lines)
{
    // With a line of 17, three lines give 51 + 16 = 67; six are clamped to four and give 68 + 16 =
    // 84. A count of zero is treated as one.
    const double line = std::ceil(FanQuickJotTextView::lineHeight(font));
    return int(line * std::clamp(lines, 1, mostGrowingLines)) + quickJotBoxTextExtra;
}

QRect FanQuickJotBox::boxRect() const
{
    return rect().marginsRemoved(outsets());
}

double FanQuickJotBox::shakeOffset() const
{
    // Three full swings for each step of the pulse, at rest on whole values.
    const double t = m_shownPulse - std::floor(m_shownPulse);
    // While the pulse goes from 2 to 3, a shown value of 2.25 gives t = 0.25 and sin(1.5π) = −1,
    // so the box sits 5 to the left. Both ends give 0, so a shake stops where it began.
    return t == 0 ? 0 : std::sin(6 * std::numbers::pi * t) * shakeAmplitude;
}

FanQuickJotReminderBar *FanQuickJotBox::reminderBar() const
{
    return m_bar;
}

void FanQuickJotBox::setDetectsReminders(bool on)
{
    m_textView->setDetectsReminders(on);
}

void FanQuickJotBox::refresh()
{
    m_textView->refresh();
}

QSize FanQuickJotBox::sizeHint() const
{
    return m_content->sizeHint().grownBy(outsets());
}

QSize FanQuickJotBox::minimumSizeHint() const
{
    return m_content->minimumSizeHint().grownBy(outsets());
}

void FanQuickJotBox::showLines(int lines)
{
    if (!assignIfChanged(m_lines, lines))
        return;
    // Past four lines the text scrolls and the box stays as it is.
    const int height = textHeight(m_font, lines);
    // Going from five lines to six changes the count but not the clamped height. A fixed height
    // sets the minimum too, which is why the minimum can be compared.
    if (m_textView->minimumHeight() == height)
        return;
    m_textView->setFixedHeight(height);
    updateGeometry();
    resize(width(), sizeHint().height());
}

void FanQuickJotBox::showReminderBar()
{
    const bool offered = m_state.fanQuickJotConfirmDate().has_value();
    // A date moved while the bar is up changes nothing here: the bar's summary listens to the
    // state itself.
    if (offered == bool(m_bar))
        return;
    if (offered) {
        // A bar still fading out is dropped at once, so that two never stand in the layout.
        removeLeavingBar();
        m_bar = new FanQuickJotReminderBar(m_state, m_palette, m_scheduler.clock(), m_content);
        m_bar->onAction = [this](JotBarConfirmAction action) {
            if (onConfirmAction)
                onConfirmAction(action);
        };
        m_stack->insertWidget(0, m_bar);
        m_bar->show();
        fadeBar(*m_bar, 0, 1, quickJotBarEnterSeconds, {});
    } else {
        // The offer may end inside one of the bar's own button presses: the bar goes later.
        m_leavingBar = std::exchange(m_bar, nullptr);
        // The old bar keeps its place in the layout while it fades, so the box shrinks only when
        // `removeLeavingBar()` runs. Disabled, it takes no more presses.
        m_leavingBar->setEnabled(false);
        fadeBar(*m_leavingBar, WidgetOpacity::of(*m_leavingBar), 0, quickJotBarLeaveSeconds,
                [this] { removeLeavingBar(); });
    }
    updateGeometry();
    resize(width(), sizeHint().height());
}

void FanQuickJotBox::fadeBar(FanQuickJotReminderBar &bar, double from, double to, double seconds,
                             std::function<void()> onFinished)
{
    // Without motion the callback runs before this returns, so a caller must have its pointers in
    // place first, as `showReminderBar()` does with the leaving bar.
    if (AccessibilitySettings::reduceMotion()) {
        WidgetOpacity::set(bar, to);
        if (onFinished)
            onFinished();
        return;
    }
    WidgetOpacity::set(bar, from);
    // One fade per bar, owned by it: a bar that leaves while it enters turns back where it is,
    // and a bar gone takes its fade along.
    auto *fade = bar.findChild<ScheduledTween *>(QString(), Qt::FindDirectChildrenOnly);
    if (!fade)
        fade = new ScheduledTween(
            m_scheduler, [&bar](double opacity) { WidgetOpacity::set(bar, opacity); }, &bar);
    fade->start(from, to, seconds, QEasingCurve(QEasingCurve::OutCubic), std::move(onFinished));
}

void FanQuickJotBox::removeLeavingBar()
{
    if (!m_leavingBar)
        return;
    // Taken out of the layout first, so the size hint below no longer counts the bar. Deletion is
    // deferred because this can run from the callback of the fade, which is the bar's own child.
    m_stack->removeWidget(m_leavingBar);
    m_leavingBar->hide();
    m_leavingBar->deleteLater();
    m_leavingBar = nullptr;
    updateGeometry();
    resize(width(), sizeHint().height());
}

void FanQuickJotBox::shake()
{
    const double pulse = m_state.fanQuickJotErrorPulse();
    if (AccessibilitySettings::reduceMotion()) {
        // Stopped first, or a running shake would write its own value over the new pulse.
        m_shake->stop();
        m_shownPulse = pulse;
        placeContent();
        update();
        return;
    }
    // Starts from the pulse shown now: a second error during a shake carries on from, say, 1.4 to
    // 3 without a jump, in the same time.
    m_shake->start(m_shownPulse, pulse, shakeSeconds, QEasingCurve(QEasingCurve::Linear));
}

void FanQuickJotBox::placeContent()
{
    m_content->setGeometry(boxRect().translated(int(std::round(shakeOffset())), 0));
}

void FanQuickJotBox::resizeEvent(QResizeEvent *)
{
    placeContent();
}

void FanQuickJotBox::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    // Shadow and fill move with the content.
    const QRectF box = QRectF(boxRect()).translated(std::round(shakeOffset()), 0);
    RoundedRectShadow::paint(painter, box, quickJotBoxShadow, Qt::black, quickJotBoxShadowOpacity);
    painter.fillPath(continuousRoundedRect(box, cornerRadius),
                     FanQuickJotPalette::faded(m_palette.bg, quickJotBoxFillOpacity));

    // Two hairlines inside the edge: a sheen fading down the box, then the ink's own.
    const QRectF edge = box.adjusted(0.5, 0.5, -0.5, -0.5);
    // The path is inset by half the pen's width, so a stroke 1 wide stays inside the box; the
    // radius drops from 10 to 9.5 to keep the curves parallel.
    const QPainterPath border = continuousRoundedRect(edge, cornerRadius - 0.5);
    QLinearGradient sheen(edge.topLeft(), edge.bottomLeft());
    sheen.setColorAt(0,
                     FanQuickJotPalette::faded(Rgb{1, 1, 1}, m_palette.noteIsLight ? 0.22 : 0.1));
    sheen.setColorAt(1, FanQuickJotPalette::faded(Rgb{1, 1, 1}, 0.02));
    painter.strokePath(border, QPen(QBrush(sheen), 1));
    painter.strokePath(
        border, QPen(FanQuickJotPalette::faded(m_palette.ink, quickJotBoxInkBorderOpacity), 1));
}
