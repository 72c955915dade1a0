/*
 * Connects shortcut cards to a note's text view. Installing creates one hosting on the floating
 * object host; it registers how views are made, framed and deleted, and makeView gives each card
 * the callbacks through which it stores records, opens links and shows alerts. Drags and resizes
 * come back through the frame host: steps only move the view, and the final commit writes the
 * record under an undo name. Cards hold references to the bridge and the binding cache, so both
 * must outlive them and must be in place before the first card is made.
 */
#include "objects/references/shortcuts/ShortcutHosting.h"

#include "editor/textview/reach/TextViewPlacement.h"
#include "editor/textview/reach/TextViewTiming.h"
#include "editor/textview/reach/TextViewWidget.h"
#include "objects/cards/PlainCardKindImpl.h"
#include "objects/hosting/FloatingContentBand.h"
#include "objects/hosting/FloatingKind.h"
#include "objects/hosting/FloatingObjectsShared.h"
#include "objects/hosting/KindHostings.h"
#include "objects/references/frame/SharedFrameHost.h"
#include "objects/references/shortcuts/FloatingShortcutView.h"
#include "platform/desktop/LinkOpener.h"
#include "platform/shortcuts/LinuxShortcutsBridge.h"
#include "platform/shortcuts/ShortcutsBindingCache.h"
#include "platform/time/Scheduler.h"

#include <QtWidgets/QMessageBox>
#include <QtWidgets/QTextEdit>
#include <algorithm>
#include <cmath>

// Both templates are instantiated here, where the implementation header is included and the view
// is a complete type.
template class FloatingKindSlot<FloatingShortcut, FloatingShortcutView>;
template class PlainCardKind<FloatingShortcut, FloatingShortcutView>;

namespace {

constexpr double shortcutMargin = ShortcutHosting::Kind::margin;

// Not owned, and null until the program lends its bridge.
ShortcutsBridge *sharedBridge = nullptr;

} // namespace

// The bare new does not leak: the constructor makes the slot's lifetime object the QObject parent,
// which deletes the hosting along with itself.
ShortcutHosting &ShortcutHosting::install(FloatingObjectHost &host)
{
    return *new ShortcutHosting(host);
}

ShortcutHosting *ShortcutHosting::of(const FloatingObjectHost &host)
{
    return KindHostings::on<ShortcutHosting>(host, FloatingKind::shortcut);
}

ShortcutHosting::ShortcutHosting(FloatingObjectHost &host)
    : m_kind(host, FloatingKind::shortcut),
      m_bindings(&ShortcutsBindingCache::shared())
{
    setParent(m_kind.slot().lifetime());
    m_kind.installViews(
        this, [this](const FloatingShortcut &record) { return makeView(record); },
        [this](const FloatingShortcut &record) { return frameFor(record); },
        [this] { return removeSelected(); });
    // The adapter is copied, given one more callback and set back, after installViews, so whatever
    // else it already holds is kept.
    Slot::Adapter adapter = m_kind.slot().adapter();
    adapter.didInsert = [](FloatingShortcutView &view, const FloatingShortcut &) {
        view.enteredNote();
    };
    m_kind.slot().setAdapter(std::move(adapter));
    // Both alerts are public and looked up when a card asks for them, so replacing one also
    // changes what existing cards show.
    showPermissionAlert = [this] {
        QMessageBox box(QMessageBox::Information, tr("Mirvo needs permission to use Shortcuts"),
                        tr("Mirvo needs permission to use Shortcuts"), QMessageBox::Cancel,
                        asTextEdit(m_kind.textView()).window());
        box.setInformativeText(tr("Allow Mirvo to control Shortcuts in your desktop’s settings, "
                                  "then choose a shortcut again."));
        box.exec();
    };
    showNoShortcutsAlert = [this] {
        QMessageBox box(QMessageBox::Information, tr("No shortcuts yet"), tr("No shortcuts yet"),
                        QMessageBox::Ok, asTextEdit(m_kind.textView()).window());
        box.setInformativeText(tr("Create a shortcut in the Shortcuts app, then choose it here."));
        box.exec();
    };
}

ShortcutHosting::~ShortcutHosting() = default;

// Affects only hostings that have not yet taken a bridge. One that already made a card keeps its
// pointer, even after null is set here, so the owner must keep the bridge alive while such cards
// exist.
void ShortcutHosting::setProgramBridge(ShortcutsBridge *bridge)
{
    sharedBridge = bridge;
}

ShortcutsBridge *ShortcutHosting::programBridge()
{
    return sharedBridge;
}

// The callbacks capture this hosting, so a card must not call them once the hosting is gone.
FloatingShortcutView *ShortcutHosting::makeView(const FloatingShortcut &record)
{
    FloatingShortcutView::Delegate delegate;
    delegate.store = [this](FloatingShortcutView &, const FloatingShortcut &changed,
                            const QString &actionName, bool registerUndo) {
        m_kind.replace(changed, actionName, registerUndo);
    };
    delegate.remove = [this](FloatingShortcutView &view) { removeCard(view); };
    // Deselecting alone would leave the keyboard with the card; the explicit focus hands typing
    // back to the text.
    delegate.deselectAll = [this](FloatingShortcutView &) {
        m_kind.host().deselectAll();
        asTextEdit(m_kind.textView()).setFocus(Qt::OtherFocusReason);
    };
    delegate.openUrl = [this](const QUrl &url) {
        // Looked up at each click; with no opener set the link is dropped.
        if (LinkOpener *opener = m_kind.host().linkOpener)
            opener->openUrl(url);
    };
    delegate.showPermissionAlert = [this] {
        if (showPermissionAlert)
            showPermissionAlert();
    };
    delegate.showNoShortcutsAlert = [this] {
        if (showNoShortcutsAlert)
            showNoShortcutsAlert();
    };
    // A bridge set on this hosting wins, then the program's, then one made here and owned by the
    // hosting. The choice is made with the first card and kept for later ones until setBridge
    // replaces it.
    if (!m_bridge)
        m_bridge = programBridge();
    if (!m_bridge) {
        // A text view on its own: made with the first card, on the scheduler the note runs on by
        // then.
        m_desktopBridge =
            std::make_unique<LinuxShortcutsBridge>(textViewScheduler(m_kind.textView()));
        m_bridge = m_desktopBridge.get();
    }
    auto *view = new FloatingShortcutView(record, textViewScheduler(m_kind.textView()), *m_bridge,
                                          *m_bindings, std::move(delegate));
    view->setFrameHost(frameHost());
    view->setFrame(frameFor(record));
    return view;
}

// Starts from the callbacks shared by reference cards and replaces the three that depend on this
// kind. The cast to the shortcut view holds because makeView gives this host to no other type.
ReferenceCardFrameHost ShortcutHosting::frameHost()
{
    const auto card = [](ReferenceCardFrameView &view) -> FloatingShortcutView & {
        return static_cast<FloatingShortcutView &>(view);
    };
    ReferenceCardFrameHost frame =
        sharedFrameHost(m_kind.host(), m_kind.slot(), FloatingKind::shortcut);
    frame.move = [this, card](ReferenceCardFrameView &view, Point origin) {
        m_kind.drag(card(view), origin);
    };
    // Each step is limited against the frame the view has right now, and the text rewraps at once.
    // The record stays as it is until the commit.
    frame.resize = [this](ReferenceCardFrameView &view, const Rect &proposed) {
        view.setFrame(constrainedResizeFrame(proposed, view.frame()));
        view.update();
        m_kind.host().refreshWrapAndContentHeight();
    };
    frame.commit = [this, card](ReferenceCardFrameView &view, bool resized) {
        commitFrame(card(view), resized);
    };
    return frame;
}

Rect ShortcutHosting::frameFor(const FloatingShortcut &shortcut) const
{
    // With a layout width of 300, a card 520 wide is shown 318 wide, while one of 208 keeps its
    // width. Only the shown frame narrows; the record keeps the chosen size.
    const double width =
        std::min(shortcut.heldWidth(), floatingLayoutWidth(m_kind.textView()) + 18);
    return m_kind.frameAround({shortcut.x, shortcut.y}, {width, shortcut.heldHeight()});
}

// Works on the body's edges, without the margin, and adds the margin back at the end. With a band
// of 0 to 400 and a body from 100 to 308, dragging the right edge to 500 gives a width of 300, so
// the body ends at 400 and the frame spans 94 to 406.
Rect ShortcutHosting::constrainedResizeFrame(const Rect &proposed, const Rect &current) const
{
    const auto band = FloatingObjectsShared::contentBand(m_kind.textView());
    const double room = band.maxX - band.minX;
    // An unusable band, with a width that is not a number or is below the minimum, still allows
    // the minimum width; otherwise the widest is the band or the kind's maximum, whichever is
    // smaller.
    const double widest = std::isnan(room) || room < FloatingShortcut::minimumWidth
                              ? FloatingShortcut::minimumWidth
                              : std::min(room, FloatingShortcut::maximumWidth);
    double left = proposed.minX() + shortcutMargin;
    double right = proposed.maxX() - shortcutMargin;
    // The edge that moved further from the current frame counts as the dragged one; a tie counts
    // as the right edge.
    const bool leftDragged =
        std::abs(proposed.minX() - current.minX()) > std::abs(proposed.maxX() - current.maxX());
    if (leftDragged) {
        const double width = std::min(
            std::max(right - std::max(band.minX, left), FloatingShortcut::minimumWidth), widest);
        left = right - width;
    } else {
        const double width = std::min(
            std::max(std::min(right, band.maxX) - left, FloatingShortcut::minimumWidth), widest);
        right = left + width;
    }
    // The minimum width can push the body out of the band, so it is shifted back with its width
    // kept: in a band of 0 to 400, a body from 350 to 470 becomes 280 to 400. The right edge is
    // checked last, so in a band narrower than the minimum the body sticks out on the left.
    if (left < band.minX) {
        right += band.minX - left;
        left = band.minX;
    }
    if (right > band.maxX) {
        left -= right - band.maxX;
        right = band.maxX;
    }
    // Stopping the top at the band leaves the bottom edge where it was dragged, unless the minimum
    // height of 44 plus two margins of 6, thus 56, pushes it down.
    const double top = std::max(proposed.minY(), band.minY - shortcutMargin);
    const double height =
        std::max(proposed.maxY() - top, FloatingShortcut::minimumHeight + 2 * shortcutMargin);
    return {left - shortcutMargin, top, right - left + 2 * shortcutMargin, height};
}

void ShortcutHosting::apply(const QList<FloatingShortcut> &records,
                            const std::optional<QString> &actionName, bool registersUndo)
{
    if (registersUndo)
        m_kind.slot().apply(records, actionName);
    else
        m_kind.applyWithoutUndo(records);
}

QUuid ShortcutHosting::insert()
{
    // The free spot is sought for the whole frame, 220 × 64 with margins, but the record stores
    // the body's origin. Its time comes from the text view's scheduler clock, so a substituted
    // clock governs it too.
    const Point body =
        m_kind.insertionBodyOrigin({FloatingShortcut::defaultWidth + 2 * shortcutMargin,
                                    FloatingShortcut::defaultHeight + 2 * shortcutMargin});
    return m_kind.insert(FloatingShortcut::made(FloatingObjectColorTheme::followNote, std::nullopt,
                                                QUuid::createUuid(), QString(), QString(),
                                                std::nullopt,
                                                textViewScheduler(m_kind.textView()).clock().now(),
                                                body.x, body.y, std::nullopt, std::nullopt),
                         QStringLiteral("Insert Shortcut"));
}

void ShortcutHosting::commitFrame(FloatingShortcutView &view, bool resized)
{
    // A resize never ends a group drag. For a move this runs before the record is looked up, so
    // the group drag is ended even when no record is found and nothing is stored.
    const bool ledGroup = !resized && m_kind.endGroupDrag(view);
    auto placed = m_kind.placedRecord(view);
    if (!placed)
        return;
    // Only a resize writes the size here, taken from the frame less its margins: a frame 330 wide
    // stores 318. Writing it after a move would turn a width narrowed by the layout into the
    // chosen one.
    if (resized) {
        placed->widthPoints = view.frame().width() - 2 * shortcutMargin;
        placed->heightPoints = view.frame().height() - 2 * shortcutMargin;
    }
    m_kind.replace(*placed, resized    ? QStringLiteral("Resize Shortcut")
                            : ledGroup ? QStringLiteral("Move Items")
                                       : QStringLiteral("Move Shortcut"));
}

void ShortcutHosting::removeCard(FloatingShortcutView &view)
{
    m_kind.remove(view.shortcutObjectID(), QStringLiteral("Remove Shortcut"));
}

bool ShortcutHosting::removeSelected()
{
    return m_kind.removeSelected(QStringLiteral("Remove Shortcut"));
}
