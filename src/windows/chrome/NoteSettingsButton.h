#pragma once

#include "model/values/Rgb.h"
#include "platform/time/ScheduledWork.h"

#include <QtCore/QUuid>
#include <QtWidgets/QWidget>
#include <functional>
#include <optional>

class NoteChromeEvents;
class OpacityFader;
class Scheduler;

// The note's settings button: a glyph of three sliders that brightens with hover, names itself
// in a tooltip only after the pointer rests 0.65 s, slides its knobs open while the note's
// context popover is open and back when it closes, and fades in and out with the visibility
// its owner asks for (an open popover keeps it shown unless the owner wants exclusive stack
// visibility). A click calls `onClick` with the button.
class NoteSettingsButton : public QWidget
{
    Q_OBJECT

public:
    static constexpr double tooltipDelaySeconds = 0.65;
    static constexpr double frameTickSeconds = 0.028;
    static constexpr int hoverAnimationMs = 180;
    static constexpr double defaultVisibilitySeconds = 0.14;
    static constexpr double restingGlyphAlpha = 0.28;
    static constexpr double hoveredGlyphAlpha = 0.84;
    static constexpr double pressedGlyphScale = 0.86;

    NoteSettingsButton(Scheduler &scheduler, QWidget *parent);

    std::function<void(QWidget *button)> onClick;

    // The glyph's colour, the chrome's alpha multiplied into it, and its square's side, centred
    // in the button.
    void setTint(const Rgb &tint);
    Rgb tint() const { return m_tint; }
    void setChromeAlpha(double alpha);
    void setGlyphSide(double side);
    void setNoteID(const std::optional<QUuid> &noteID) { m_noteID = noteID; }
    std::optional<QUuid> noteID() const { return m_noteID; }
    void setUsesExclusiveStackVisibility(bool exclusive);
    // Whether the owner's title area is hovered: kept for the owner, the look does not follow it.
    void setTitleHovered(bool hovered);
    bool titleHovered() const { return m_titleHovered; }
    // The popover notifications that open and close the glyph.
    void observe(const NoteChromeEvents &events);

    // What the owner wants; a negative duration counts as none.
    void setChromeVisible(bool visible, bool animated, double durationSeconds);
    bool isChromeVisible() const { return m_chromeIsVisible; }
    double visibilityAlpha() const;
    // For owners with a menu of their own: the same transition as the popover's.
    void setMenuOpen(bool open);
    bool isMenuOpen() const { return m_menuOpen; }

    int currentFrame() const { return m_currentFrame; }
    double hoverProgress() const;
    // The glyph's alpha before the visibility fade.
    double glyphAlpha() const;
    // What an assistive press does: true when an action ran.
    bool accessibilityPress();

protected:
    void paintEvent(QPaintEvent *event) override;
    void enterEvent(QEnterEvent *event) override;
    void leaveEvent(QEvent *event) override;
    void mousePressEvent(QMouseEvent *event) override;
    void mouseReleaseEvent(QMouseEvent *event) override;

private:
    bool visibilityTarget() const;
    void applyChromeVisibility(bool animated);
    void updateHitTesting();
    void endHover();
    void setPressed(bool pressed);
    void scheduleDelayedToolTip();
    void cancelDelayedToolTip();
    void popoverDidOpen(const QUuid &noteID);
    void popoverDidClose(const QUuid &noteID);
    void followMenuOpen(bool wasOpen);
    void playFrames(int target);
    void frameTick(int step, int target);

    Scheduler &m_scheduler;
    Rgb m_tint;
    double m_chromeAlpha = 1;
    double m_glyphSide = 21.5;
    std::optional<QUuid> m_noteID;
    bool m_usesExclusiveStackVisibility = false;
    bool m_requestedChromeVisibility = true;
    bool m_chromeIsVisible = true;
    double m_chromeVisibilitySeconds = defaultVisibilitySeconds;
    bool m_menuOpen = false;
    bool m_isHovering = false;
    bool m_titleHovered = false;
    bool m_isPressed = false;
    int m_currentFrame = 0;
    ScheduledWork m_frameTick;
    ScheduledWork m_toolTipWork;
    OpacityFader *m_hover;
    OpacityFader *m_visibility;
};
