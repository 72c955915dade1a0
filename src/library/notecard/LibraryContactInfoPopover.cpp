/*
 * Shows one contact at a time in a popover and shares m_presented with it, since SafePopover is
 * given two lambdas that read and write that flag. show() stores the anchor, contact and accent
 * and then has a fresh view built; close() and choose() take it down. A change of the flag that
 * comes from the popover arrives at setPresented, which informs the owner when it turns false.
 */
#include "library/notecard/LibraryContactInfoPopover.h"

#include "library/notecard/LibraryContactInfoView.h"
#include "model/appearance/AppDarkMode.h"
#include "model/objects/cards/FloatingContactCard.h"
#include "model/values/AssignIfChanged.h"
#include "platform/desktop/AccessibilitySettings.h"
#include "platform/time/Scheduler.h"
#include "widgets/popovers/SafePopover.h"

#include <QtWidgets/QFrame>

LibraryContactInfoPopover::LibraryContactInfoPopover(QWidget &anchor, Scheduler &scheduler,
                                                     std::function<void(const QUrl &url)> openLink)
    : QObject(&anchor), m_anchor(anchor), m_scheduler(scheduler), m_openLink(std::move(openLink)),
      m_popover(new SafePopover(anchor,
                                {[this] { return m_presented; },
                                 [this](bool presented) {
                                     setPresented(presented);
                                 }},
                                scheduler))
{
    m_popover->setPresenter([this](QFrame &panel, const QRect &, Qt::Edge edge) {
        // Mapped from m_anchorRect when the panel is placed, not from the rectangle passed in, so
        // show() has to store it before update().
        const QRect global(m_anchor.mapToGlobal(m_anchorRect.topLeft()), m_anchorRect.size());
        return SafePopover::showBeside(panel, global, edge);
    });
}

LibraryContactInfoPopover::~LibraryContactInfoPopover() = default;

void LibraryContactInfoPopover::show(const FloatingContactCard &contact, const QString &accentHex,
                                     const QRect &anchorRect)
{
    const QRect anchor = anchorRect.isValid() ? anchorRect : m_anchor.rect();
    if (m_presented && contact == m_contact && accentHex == m_accentHex && anchor == m_anchorRect)
        return;
    // A popover already open for something else is replaced, not updated in place.
    m_popover->dismiss();
    m_anchorRect = anchor;
    m_contact = contact;
    m_accentHex = accentHex;
    // Set after the dismissal above, so a false reported during it cannot clear the flag for the
    // new popover.
    m_presented = true;
    const LibraryContactInfoView::Look look{appIsInDarkMode(),
                                            AccessibilitySettings::increaseContrast()};
    m_popover->update(true, Qt::BottomEdge, [this, contact, accentHex, look] {
        return new LibraryContactInfoView(contact, accentHex, look,
                                          [this](const QUrl &url) { choose(url); });
    });
}

void LibraryContactInfoPopover::close()
{
    // Cleared before the dismissal, so a false reported back through setPresented counts as no
    // change and m_onClosed stays quiet.
    m_presented = false;
    m_popover->dismiss();
}

QFrame *LibraryContactInfoPopover::panel() const
{
    return m_popover->popover();
}

LibraryContactInfoView *LibraryContactInfoPopover::content() const
{
    QFrame *frame = panel();
    return frame ? frame->findChild<LibraryContactInfoView *>() : nullptr;
}

void LibraryContactInfoPopover::setPresented(bool presented)
{
    if (!assignIfChanged(m_presented, presented))
        return;
    if (!presented && m_onClosed)
        m_onClosed();
}

void LibraryContactInfoPopover::choose(const QUrl &url)
{
    // Closed first; the link opens once the button's click has finished.
    close();
    // close() is silent, so the owner is told here.
    if (m_onClosed)
        m_onClosed();
    // Copies of the function and the link travel with the posted turn, so it reads no member.
    m_scheduler.post(this, [openLink = m_openLink, url] {
        if (openLink)
            openLink(url);
    });
}
