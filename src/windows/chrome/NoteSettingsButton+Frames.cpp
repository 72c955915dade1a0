/*
 * Ties the button's knob animation to the open state of its note's popover. Popover events and
 * setMenuOpen each swap m_menuOpen first and hand the old value to followMenuOpen, so frames and
 * visibility move on a real change alone. playFrames then picks a direction, and frameTick
 * reschedules itself until m_currentFrame meets the target.
 */
#include "windows/chrome/NoteSettingsButton.h"

#include "platform/desktop/AccessibilitySettings.h"
#include "platform/time/Scheduler.h"
#include "windows/window/NoteChromeEvents.h"
#include "windows/chrome/NoteSettingsGlyph.h"

#include <algorithm>

void NoteSettingsButton::observe(const NoteChromeEvents &events)
{
    connect(&events, &NoteChromeEvents::contextPopoverDidOpen, this,
            &NoteSettingsButton::popoverDidOpen);
    connect(&events, &NoteChromeEvents::contextPopoverDidClose, this,
            &NoteSettingsButton::popoverDidClose);
}

// Another note's popover opening ends this one's open state.
void NoteSettingsButton::popoverDidOpen(const QUuid &noteID)
{
    // An unset m_noteID equals no id, so a button without a note ends up closed here.
    const bool wasOpen = std::exchange(m_menuOpen, m_noteID == noteID);
    if (wasOpen != m_menuOpen)
        followMenuOpen(wasOpen);
}

void NoteSettingsButton::popoverDidClose(const QUuid &noteID)
{
    if (m_noteID != noteID)
        return;
    if (std::exchange(m_menuOpen, false))
        followMenuOpen(true);
}

void NoteSettingsButton::setMenuOpen(bool open)
{
    const bool wasOpen = std::exchange(m_menuOpen, open);
    if (wasOpen != open)
        followMenuOpen(wasOpen);
}

void NoteSettingsButton::followMenuOpen(bool wasOpen)
{
    // Visibility is applied again because an open menu counts in visibilityTarget().
    playFrames(wasOpen ? 0 : NoteSettingsGlyph::openFrame);
    applyChromeVisibility(true);
}

// One frame every 0.028 s towards the target; Reduce Motion rests on the first frame.
void NoteSettingsButton::playFrames(int target)
{
    // A pending tick carries its own step and target, so it has to go before a new run starts or
    // two runs would move the same frame.
    m_frameTick.cancel();
    if (AccessibilitySettings::reduceMotion())
        target = 0;
    target = std::clamp(target, 0, NoteSettingsGlyph::frameCount - 1);
    if (target == m_currentFrame || AccessibilitySettings::reduceMotion()) {
        m_currentFrame = target;
        update();
        return;
    }
    // Turning back midway starts from the current frame: from 4 to 10 takes six ticks, about 0.17
    // s.
    frameTick(target > m_currentFrame ? 1 : -1, target);
}

void NoteSettingsButton::frameTick(int step, int target)
{
    m_frameTick = m_scheduler.schedule(Clock::seconds(frameTickSeconds), this,
                                       [this, step, target] {
                                           m_currentFrame += step;
                                           update();
                                           if (m_currentFrame != target)
                                               frameTick(step, target);
                                       });
}
