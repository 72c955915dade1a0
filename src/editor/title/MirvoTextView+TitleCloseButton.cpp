/*
 * Fades the title's close button in and out, and installs, lays out and fades the accessory widget
 * beside the title. Reveal and hide read the shared strip state: drag suppression stops a reveal,
 * while an open menu, a popover or a peek stops a hide. The accessory gets its own opacity effect
 * and fader when it is installed, and its layout requests are gathered into one posted pass. Only
 * opacity changes here for the close button, never its visibility.
 */
#include "editor/textview/MirvoTextView.h"

#include "editor/host/NoteWindowHost.h"
#include "editor/title/EmbeddedTitleStrip.h"
#include "editor/title/MirvoTitleCloseButton.h"
#include "editor/title/MirvoTitleHoverProbe.h"
#include "platform/desktop/AccessibilitySettings.h"
#include "platform/time/Scheduler.h"
#include "widgets/opacity/OpacityFader.h"
#include "widgets/opacity/WidgetOpacity.h"

#include <QtWidgets/QApplication>
#include <QtWidgets/QGraphicsOpacityEffect>

namespace {

constexpr double titleCloseHideSeconds = 0.22;
// These are milliseconds, whereas the close button's time above is in seconds.
constexpr int titleAccessoryShowMs = 550;
constexpr int titleAccessoryHideMs = 140;

} // namespace

bool MirvoTextView::titleMenuIsOpen() const
{
    return m_titleStrip->titleMenuIsOpen;
}

bool MirvoTextView::contextPopoverPinsCloseButton() const
{
    return m_titleStrip->contextPopoverPinsCloseButton;
}

// Only records the pin; the button's opacity changes with the next reveal or hide.
void MirvoTextView::setContextPopoverPinsCloseButton(bool pins)
{
    m_titleStrip->contextPopoverPinsCloseButton = pins;
}

bool MirvoTextView::peekPinsCloseButton() const
{
    return m_titleStrip->peekPinsCloseButton;
}

void MirvoTextView::setPeekPinsCloseButton(bool pins)
{
    m_titleStrip->peekPinsCloseButton = pins;
}

MirvoTitleCloseButton *MirvoTextView::embeddedTitleCloseButton() const
{
    return m_titleStrip->closeButton;
}

MirvoTitleHoverProbe *MirvoTextView::embeddedTitleHoverProbe() const
{
    return m_titleStrip->hoverProbe;
}

QWidget *MirvoTextView::embeddedTitleAccessoryHost() const
{
    return m_titleStrip->accessoryHost;
}

void MirvoTextView::revealTitleCloseButton(bool instantForStack, double seconds)
{
    const EmbeddedTitleStrip &strip = *m_titleStrip;
    // These conditions outrank the pins. A pending reveal after a drag also blocks, so whoever
    // runs that reveal must cancel the work before calling here.
    if (strip.closeButtonSuppressedForDrag || strip.titleCloseDragRevealWork.isPending() ||
        isTitleCloseButtonHeldByStack())
        return;
    const bool pinned =
        strip.peekPinsCloseButton || strip.contextPopoverPinsCloseButton || strip.titleMenuIsOpen;
    // In the background, hovering reveals nothing unless a note of ours is in view.
    if (!pinned && QApplication::applicationState() != Qt::ApplicationActive &&
        !NoteWindowHost::anyVisibleOnActiveSpace(QApplication::topLevelWidgets()))
        return;
    MirvoTitleCloseButton *button = strip.closeButton;
    if (!button || button->isHidden())
        return;
    button->syncHoverState();
    // The instant form applies only to members of a stack; for other notes the flag has no effect
    // and the given duration is used.
    if (instantForStack && isStackMember())
        button->setAlphaValue(1);
    else
        button->animateAlpha(1, seconds);
}

void MirvoTextView::hideTitleCloseButton()
{
    const EmbeddedTitleStrip &strip = *m_titleStrip;
    if (strip.titleMenuIsOpen || strip.contextPopoverPinsCloseButton || strip.peekPinsCloseButton)
        return;
    MirvoTitleCloseButton *button = strip.closeButton;
    if (!button || button->isHidden())
        return;
    // In a stack the button disappears at once, with no flag needed, unlike in the reveal.
    if (isStackMember())
        button->setAlphaValue(0);
    else
        button->animateAlpha(0, titleCloseHideSeconds);
}

void MirvoTextView::setEmbeddedTitleAccessory(QWidget *accessory)
{
    EmbeddedTitleStrip &strip = *m_titleStrip;
    if (!accessory) {
        strip.titleAccessoryDragRevealWork.cancel();
        if (strip.accessoryHost)
            strip.accessoryHost->deleteLater();
        // deleteLater keeps the widget alive until the event loop runs again, so the pointer is
        // cleared by hand for the layout below to find no accessory.
        strip.accessoryHost = nullptr;
        layoutEmbeddedTitleViews();
        return;
    }
    // Passing the installed accessory again keeps its effect and fader and only asks for a new
    // layout.
    if (strip.accessoryHost != accessory) {
        if (strip.accessoryHost)
            strip.accessoryHost->deleteLater();
        accessory->setParent(viewport());
        // The effect and the fader are children of the accessory and are deleted with it, which
        // also empties the strip's guarded pointer to the fader.
        auto *effect = new QGraphicsOpacityEffect(accessory);
        accessory->setGraphicsEffect(effect);
        strip.accessoryAlpha = new OpacityFader(1, accessory);
        connect(strip.accessoryAlpha, &OpacityFader::valueChanged, effect,
                [effect, fader = strip.accessoryAlpha] {
                    WidgetOpacity::setEffectOpacity(*effect, fader->value());
                });
        strip.accessoryHost = accessory;
        // Changing a widget's parent hides it, so it has to be shown again.
        accessory->show();
    }
    // A new fader starts at 1, so an accessory that arrives in the middle of a drag is made
    // transparent at once.
    if (strip.titleAccessorySuppressedForDrag)
        strip.accessoryAlpha->jumpTo(0);
    queueTitleAccessoryRelayout();
}

bool MirvoTextView::titleAccessoryRelayoutPaused() const
{
    // Stacks do not resize members yet; a live resize pause is the window's own.
    const NoteWindowHost *window = NoteWindowHost::of(this);
    return window && window->isLiveResizePaused();
}

void MirvoTextView::queueTitleAccessoryRelayout()
{
    EmbeddedTitleStrip &strip = *m_titleStrip;
    // Requests made while one is already queued are covered by that single pass.
    if (titleAccessoryRelayoutPaused() || strip.titleAccessoryRelayoutScheduled)
        return;
    strip.titleAccessoryRelayoutScheduled = true;
    m_scheduler->post(this, [this] {
        // Cleared before the layout runs, so a request made during it can queue another pass. The
        // pause is checked again because it may have begun since the posting.
        m_titleStrip->titleAccessoryRelayoutScheduled = false;
        if (m_titleStrip->accessoryHost && !titleAccessoryRelayoutPaused())
            layoutEmbeddedTitleViews();
    });
}

void MirvoTextView::relayoutTitleAccessoryNow()
{
    QWidget *host = m_titleStrip->accessoryHost;
    if (!host || titleAccessoryRelayoutPaused())
        return;
    // The accessory takes its new size first, so the layout places it by its current content.
    host->adjustSize();
    layoutEmbeddedTitleViews();
}

void MirvoTextView::setTitleAccessoryAlpha(bool animated, double alpha)
{
    OpacityFader *fader = m_titleStrip->accessoryAlpha;
    if (!m_titleStrip->accessoryHost || !fader)
        return;
    // With reduced motion an animated change becomes a jump to the same final value.
    if (!animated || AccessibilitySettings::reduceMotion()) {
        fader->jumpTo(alpha);
        return;
    }
    // The target picks the timing: going to 1 takes 550 ms, going to 0 takes 140 ms.
    if (alpha > 0.5)
        fader->animateTo(alpha, titleAccessoryShowMs, QEasingCurve::OutQuint);
    else
        fader->animateTo(alpha, titleAccessoryHideMs, QEasingCurve::InOutQuad);
}
