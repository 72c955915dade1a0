#pragma once

#include "platform/input/CursorStack.h"
#include "widgets/opacity/PaintedOutline.h"

#include <QtWidgets/QWidget>
#include <functional>

class QVariantAnimation;

struct RecordingIndicatorLook
{
    // Around the capsule, on every side.
    int margin = 10;
    // The capsule's black, resting and hovered, out of 255.
    int fillAlpha = 122;
    int hoveredFillAlpha = 153;
    bool shadow = true;
};

// The stop button of a recording or a dictation: a dot (red while recording, blue while
// dictating) that pulses unless motion is reduced, and a stop glyph, on a 38 by 19 capsule. The
// pill above a note frames it in 58 by 39 with a shadow; a note's card in the Full Picture shows
// the capsule alone. A click anywhere on it stops. Its outline is the capsule.
class RecordingIndicatorPill final : public QWidget, public PaintedOutline
{
    Q_OBJECT
public:
    enum class Mode { recording, dictating };
    using Look = RecordingIndicatorLook;
    // The Full Picture card's.
    static constexpr Look compactLook{0, 107, 140, false};

    RecordingIndicatorPill(std::function<void()> onStop, QWidget *parent = nullptr, Look look = {});
    ~RecordingIndicatorPill() override;

    // Hiding settles the pushed cursor even when no hide event comes (an unshown parent).
    void setVisible(bool visible) override;
    void setMode(Mode mode);
    Mode mode() const { return m_mode; }
    // 0 rests small and dim, 1 full.
    double pulse() const { return m_pulse; }
    bool isPulsing() const;
    // It owes the pointing hand it pushed on the application's cursor stack.
    bool holdsHoverCursor() const { return m_heldCursor.isHeld(); }
    // Drawn at this size about its centre and this opacity, for its owner's transitions.
    void setPresence(double scale, double opacity);
    double presenceScale() const { return m_scale; }
    double presenceOpacity() const { return m_opacity; }
    QPainterPath paintedOutline() const override;

protected:
    void paintEvent(QPaintEvent *event) override;
    void mouseReleaseEvent(QMouseEvent *event) override;
    void enterEvent(QEnterEvent *event) override;
    void leaveEvent(QEvent *event) override;
    void showEvent(QShowEvent *event) override;
    void hideEvent(QHideEvent *event) override;

private:
    void settleCursor();

    std::function<void()> m_onStop;
    Look m_look;
    Mode m_mode = Mode::recording;
    bool m_hovered = false;
    CursorStack::Held m_heldCursor;
    double m_pulse = 0;
    double m_scale = 1;
    double m_opacity = 1;
    QVariantAnimation *m_pulseAnimation;
};
