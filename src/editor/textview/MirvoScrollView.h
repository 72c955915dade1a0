#pragma once

#include "platform/time/ScheduledWork.h"

#include <QtWidgets/QScrollArea>

class Scheduler;
class TintedKnobScroller;

// The scroll view of a note's text: its scroller stays out of sight except while the user
// scrolls, and its knob takes a tint from the note. The text view is its widget and follows
// the viewport's width.
class MirvoScrollView : public QScrollArea
{
    Q_OBJECT

public:
    static constexpr QLatin1StringView neutralKnob{"__neutral__"};

    explicit MirvoScrollView(Scheduler &scheduler, QWidget *parent = nullptr);
    ~MirvoScrollView() override;

    TintedKnobScroller *scroller() const;
    bool isScrollerPresentationSuppressed() const { return m_presentationSuppressed; }
    void setScrollerPresentationSuppressed(bool suppressed);
    // The knob's colour: the hex when tinted, the style's own knob otherwise.
    void applyKnobTint(const QString &hex, bool tinted, double opacity);
    QColor knobTintColor() const { return m_knobTintColor; }
    std::optional<QString> appliedKnobHex() const { return m_appliedKnobHex; }
    // Keeps the scrollers hidden for a while; a shorter mute never ends a longer one.
    void muteScrollersTransiently(double seconds);
    double transientScrollerMuteUntil() const { return m_muteUntil; }
    void applyScrollerPresentation();
    void refreshTintedScroller();
    // Room the vertical scroller leaves at the edges of the view.
    void setScrollerInsets(const QMargins &insets);
    QMargins scrollerInsets() const;

    // The note window's live resize: scrollers stay hidden throughout, for 0.8 s after it,
    // and the text goes back to its start.
    void viewWillStartLiveResize();
    void viewDidEndLiveResize();
    bool liveResizeSuppressesScroller() const { return m_liveResizeSuppresses; }
    // A wheel or scroll-bar event shows the scroller until a quick fade after the last one.
    void handleLiveScroll();
    void handleLiveScrollEnd();

protected:
    void wheelEvent(QWheelEvent *event) override;

private:
    double uptime() const;
    bool presentationSuppressed() const;
    bool scrollersMuted() const;
    void scheduleQuickFadeOut(double seconds);
    void fadeOutStep(double startAlpha, double startTime);
    void muteAndResetAfterLiveResize();

    Scheduler &m_scheduler;
    bool m_presentationSuppressed = false;
    double m_muteUntil = 0;
    QColor m_knobTintColor;
    std::optional<QString> m_appliedKnobHex;
    double m_appliedKnobOpacity = 1;
    bool m_liveResizeSuppresses = false;
    ScheduledWork m_muteEnd;
    ScheduledWork m_fadeOut;
    QList<ScheduledWork> m_resizeFollowUps;
};
