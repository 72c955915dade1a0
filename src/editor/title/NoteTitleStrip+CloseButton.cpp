/*
 * Fades the title's close button and its accessory widget in and out, and swaps and places that
 * accessory. Reveal and hide read the same flags in m_strip: an open title menu or either pin
 * keeps the button up, while a drag, its delayed reveal or the stack keeps a reveal from starting.
 * Both change the alpha of a button that is already shown as a widget, and leave a missing or
 * hidden one alone. Queued accessory layouts share one posted pass, so several requests in a row
 * cost a single layout.
 */
#include "editor/title/NoteTitleStrip.h"

#include "editor/host/NoteWindowHost.h"
#include "editor/textview/MirvoTextView.h"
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
constexpr int titleAccessoryShowMs = 550;
constexpr int titleAccessoryHideMs = 140;

} // namespace

bool NoteTitleStrip::titleMenuIsOpen() const
{
    return m_strip.titleMenuIsOpen;
}

bool NoteTitleStrip::contextPopoverPinsCloseButton() const
{
    return m_strip.contextPopoverPinsCloseButton;
}

// Storing the flag does not touch the button; it takes effect when a later reveal, hide or
// post-drag check reads it.
void NoteTitleStrip::setContextPopoverPinsCloseButton(bool pins)
{
    m_strip.contextPopoverPinsCloseButton = pins;
}

bool NoteTitleStrip::peekPinsCloseButton() const
{
    return m_strip.peekPinsCloseButton;
}

void NoteTitleStrip::setPeekPinsCloseButton(bool pins)
{
    m_strip.peekPinsCloseButton = pins;
}

MirvoTitleCloseButton *NoteTitleStrip::embeddedTitleCloseButton() const
{
    return m_strip.closeButton;
}

MirvoTitleHoverProbe *NoteTitleStrip::embeddedTitleHoverProbe() const
{
    return m_strip.hoverProbe;
}

QWidget *NoteTitleStrip::embeddedTitleAccessoryHost() const
{
    return m_strip.accessoryHost;
}

const OpacityFader *NoteTitleStrip::embeddedTitleAccessoryAlpha() const
{
    return m_strip.accessoryAlpha;
}

// The hover probe passes true for instantForStack, so a stack member's button appears at once; the
// check after a drag passes false, so it fades even there.
void NoteTitleStrip::revealTitleCloseButton(bool instantForStack, double seconds)
{
    const EmbeddedTitleStrip &strip = m_strip;
    // A pending drag reveal blocks hover reveals too, so the button does not pop up in the short
    // wait after a drag. The delayed check cancels that work before it calls here.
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
    if (instantForStack && isStackMember())
        button->setAlphaValue(1);
    else
        button->animateAlpha(1, seconds);
}

void NoteTitleStrip::hideTitleCloseButton()
{
    const EmbeddedTitleStrip &strip = m_strip;
    // A pinned button ignores the pointer leaving. Clearing the last pin does not hide it by
    // itself; another hide call is needed.
    if (strip.titleMenuIsOpen || strip.contextPopoverPinsCloseButton || strip.peekPinsCloseButton)
        return;
    MirvoTitleCloseButton *button = strip.closeButton;
    if (!button || button->isHidden())
        return;
    if (isStackMember())
        button->setAlphaValue(0);
    else
        button->animateAlpha(0, titleCloseHideSeconds);
}

// Takes over the accessory by making it a child of the viewport, and schedules the former one for
// deletion. Null removes the accessory.
void NoteTitleStrip::setEmbeddedTitleAccessory(QWidget *accessory)
{
    EmbeddedTitleStrip &strip = m_strip;
    if (!accessory) {
        strip.titleAccessoryDragRevealWork.cancel();
        if (strip.accessoryHost)
            strip.accessoryHost->deleteLater();
        // deleteLater leaves the widget alive until the event loop runs, so the pointer is dropped
        // now to keep the layout below from placing it.
        strip.accessoryHost = nullptr;
        layoutEmbeddedTitleViews();
        return;
    }
    // Passing the current accessory again keeps its fader and effect, and with them any fade under
    // way; only a relayout is queued.
    if (strip.accessoryHost != accessory) {
        if (strip.accessoryHost)
            strip.accessoryHost->deleteLater();
        accessory->setParent(m_view.viewport());
        auto *effect = new QGraphicsOpacityEffect(accessory);
        accessory->setGraphicsEffect(effect);
        strip.accessoryAlpha = new OpacityFader(1, accessory);
        // The effect is the connection's context, and the accessory owns the effect once it is
        // installed, so the link ends when the accessory is deleted.
        QObject::connect(strip.accessoryAlpha, &OpacityFader::valueChanged, effect,
                         [effect, fader = strip.accessoryAlpha] {
                             WidgetOpacity::setEffectOpacity(*effect, fader->value());
                         });
        strip.accessoryHost = accessory;
        // Qt hides a widget when its parent changes, so it has to be shown again.
        accessory->show();
    }
    // An accessory that arrives in mid-drag starts invisible; the end of the drag fades it in like
    // any other.
    if (strip.titleAccessorySuppressedForDrag)
        strip.accessoryAlpha->jumpTo(0);
    queueTitleAccessoryRelayout();
}

bool NoteTitleStrip::titleAccessoryRelayoutPaused() const
{
    // Stacks do not resize members yet; a live resize pause is the window's own.
    const NoteWindowHost *window = NoteWindowHost::of(&m_view);
    return window && window->isLiveResizePaused();
}

// Posts at most one layout at a time. A request made while live resizing is paused is dropped
// rather than remembered, so it has to be made again afterwards.
void NoteTitleStrip::queueTitleAccessoryRelayout()
{
    EmbeddedTitleStrip &strip = m_strip;
    if (titleAccessoryRelayoutPaused() || strip.titleAccessoryRelayoutScheduled)
        return;
    strip.titleAccessoryRelayoutScheduled = true;
    m_view.scheduler().post(&m_view, [this] {
        // Cleared before the layout so that a request made during it can post another pass. The
        // accessory and the pause are checked again because either may have changed since posting.
        m_strip.titleAccessoryRelayoutScheduled = false;
        if (m_strip.accessoryHost && !titleAccessoryRelayoutPaused())
            layoutEmbeddedTitleViews();
    });
}

void NoteTitleStrip::relayoutTitleAccessoryNow()
{
    QWidget *host = m_strip.accessoryHost;
    if (!host || titleAccessoryRelayoutPaused())
        return;
    host->adjustSize();
    layoutEmbeddedTitleViews();
}

void NoteTitleStrip::setTitleAccessoryAlpha(bool animated, double alpha)
{
    OpacityFader *fader = m_strip.accessoryAlpha;
    if (!m_strip.accessoryHost || !fader)
        return;
    if (!animated || AccessibilitySettings::reduceMotion()) {
        fader->jumpTo(alpha);
        return;
    }
    // The target picks the timing: going to 1 takes 550 ms and going to 0 takes 140 ms. A target
    // of exactly 0.5 counts as hiding.
    if (alpha > 0.5)
        fader->animateTo(alpha, titleAccessoryShowMs, QEasingCurve::OutQuint);
    else
        fader->animateTo(alpha, titleAccessoryHideMs, QEasingCurve::InOutQuad);
}
