#pragma once

#include "model/values/Geometry.h"

#include <QtCore/QObject>
#include <QtCore/QPointer>
#include <QtCore/QString>

class ChipTooltipPanel;
class QWidget;

// The one tooltip of every library card's reminder badge and caption, shown at once: a single
// panel, made at the first show and kept, that takes no input, wraps its text at 340 points and
// sits centred 5 points below its view (above it where it would reach the bottom of the
// screen), 4 points inside the screen's visible frame. A show for another view moves it there;
// a hide from a view that no longer owns it changes nothing. Main thread.
class LibraryReminderTooltipController final
{
public:
    static constexpr double maxTextWidth = 340;
    static constexpr double viewGap = 5;
    static constexpr double screenMargin = 4;

    static LibraryReminderTooltipController &shared();

    // Nothing for an empty text or a view that is not shown.
    void show(const QString &text, QWidget *view);
    void hide(const QWidget *view);

    const QWidget *owner() const { return m_owner; }
    // None until the first show.
    ChipTooltipPanel *panel() const;
    bool isShown() const;

    // The panel's frame, in the design's screen space, for the view's frame there; kept inside
    // `visibleFrame` when there is one.
    static Rect placed(const Rect &view, Size panel, const std::optional<Rect> &visibleFrame);

private:
    LibraryReminderTooltipController() = default;

    QPointer<const QWidget> m_owner;
    QPointer<ChipTooltipPanel> m_panel;
};

// Shows the shared reminder tooltip with its text while the pointer is over its control, and
// hides it when the pointer leaves, when the control is hidden or leaves its window, and when
// the tracker goes with the control. It only watches: clicks reach the control untouched.
class LibraryReminderTooltipTracker final : public QObject
{
    Q_OBJECT

public:
    explicit LibraryReminderTooltipTracker(QWidget &control);
    ~LibraryReminderTooltipTracker() override;

    // A new text while the pointer is inside shows at once, measured and placed again.
    void setText(const QString &text);
    const QString &text() const { return m_text; }

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void pointerLeft();

    QWidget &m_control;
    QString m_text;
    bool m_pointerInside = false;
};
