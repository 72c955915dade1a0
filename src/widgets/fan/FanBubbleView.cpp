#include "widgets/fan/FanBubbleView.h"

#include "platform/input/GlobalPointer.h"
#include "widgets/ScheduledTween.h"

// Skeleton: the look comes next.
FanBubbleView::FanBubbleView(std::function<void()> onTap, std::function<void(Point)> onMoved,
                             Scheduler &scheduler, QWidget *parent)
    : QWidget(parent), m_scheduler(scheduler), m_pointer(&GlobalPointer::system()),
      m_glyphCenterX(27.9), m_alphaTween(nullptr), m_glyphTween(nullptr),
      m_badgeTween(nullptr), m_tourPulse(nullptr)
{
    m_callbacks.onTap = std::move(onTap);
    m_callbacks.onMoved = std::move(onMoved);
    resize(int(viewSide), int(viewSide));
}

FanBubbleView::~FanBubbleView() = default;

void FanBubbleView::setFanOpen(bool open) { m_isFanOpen = open; }
void FanBubbleView::setDropHighlighted(bool highlighted) { m_isDropHighlighted = highlighted; }
void FanBubbleView::setIdleRest(bool idle) { m_idleRest = idle; }
void FanBubbleView::applyTheme(const Rgb &accent, bool isDark, bool exact)
{
    m_currentAccent = accent;
    m_theme.isDark = isDark;
    m_exactAccent = exact;
}
double FanBubbleView::restingAlphaTarget(const StackBarTheme &, bool, bool) { return 1; }
void FanBubbleView::updateRestingAlpha() {}
void FanBubbleView::syncHoverFrames() {}
void FanBubbleView::animateFanFrames(int) {}
void FanBubbleView::updateOpenStateLabel() {}
void FanBubbleView::setSpringCount(int count) { m_springCount = std::max(count, 0); }
QRectF FanBubbleView::badgeRect() const { return {}; }
void FanBubbleView::applyPressScale(bool) {}
void FanBubbleView::setTourEmphasis(bool emphasized, bool) { m_isTourEmphasized = emphasized; }
bool FanBubbleView::isTourPulseRunning() const { return false; }
void FanBubbleView::bubbleTipPressed() {}
bool FanBubbleView::isInWindow() const { return window() != this && window()->isVisible(); }
void FanBubbleView::setGlyphImage(const QImage &image) { m_glyph = image; }
void FanBubbleView::updateAccessibleName(const QString &text) { setAccessibleName(text); }
void FanBubbleView::paintEvent(QPaintEvent *) {}
