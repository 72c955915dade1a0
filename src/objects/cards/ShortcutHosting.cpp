/*
 * Connects shortcut cards to the note that holds them: it builds their views, works out their
 * frames and stores what the user does to them. During a resize only the view's frame changes; the
 * record is written once, at the commit. Records hold the body's size, while view frames include a
 * margin on every side, so conversions between the two add or subtract it twice per dimension.
 */
#include "objects/cards/ShortcutHosting.h"

#include "platform/time/Scheduler.h"

#include <algorithm>
#include <cmath>

namespace {

constexpr double shortcutMargin = PlainCardView::margin;

} // namespace

ShortcutHosting &ShortcutHosting::install(FloatingObjectHost &host)
{
    // The constructor hands the object to a parent, which then owns it, so callers keep only the
    // reference.
    return *new ShortcutHosting(host);
}

ShortcutHosting *ShortcutHosting::of(const FloatingObjectHost &host)
{
    return host.slot(FloatingKind::shortcut)
        .lifetime()
        ->findChild<ShortcutHosting *>(QString(), Qt::FindDirectChildrenOnly);
}

ShortcutHosting::ShortcutHosting(FloatingObjectHost &host) : m_kind(host, FloatingKind::shortcut)
{
    // This parent is also where the lookup by host searches, among direct children only.
    setParent(m_kind.slot().lifetime());
    m_kind.installViews(
        this, [this](const FloatingShortcut &record) { return makeView(record); },
        [this](const FloatingShortcut &record) { return frameFor(record); },
        [this] { return removeSelected(); });
}

FloatingShortcutView *ShortcutHosting::makeView(const FloatingShortcut &record)
{
    // The first function runs at each resize step and the second once at the end. The text is
    // wrapped anew at each step so that it follows the card's edge.
    auto delegate = m_kind.gestures(
        [this](FloatingShortcutView &view, const Rect &proposed) {
            view.setFrame(constrainedResizeFrame(proposed, view.frame()));
            m_kind.host().refreshWrapAndContentHeight();
        },
        [this](FloatingShortcutView &view, bool resized) { commitFrame(view, resized); });
    FloatingShortcutView::Actions actions;
    actions.run = [this](FloatingShortcutView &view) {
        run(view);
    };
    actions.remove = [this](FloatingShortcutView &view) {
        removeCard(view);
    };
    auto *view = new FloatingShortcutView(record, std::move(delegate), std::move(actions));
    view->setFrame(frameFor(record));
    return view;
}

Rect ShortcutHosting::frameFor(const FloatingShortcut &shortcut) const
{
    // Only the shown width is capped, the record keeps its own: with a layout 300 wide, a card
    // stored at 400 shows at 318 and widens again when the layout does.
    const double width =
        std::min(shortcut.heldWidth(), m_kind.textView().floatingLayoutWidth() + 18);
    return m_kind.frameAround({shortcut.x, shortcut.y}, {width, shortcut.heldHeight()});
}

Rect ShortcutHosting::constrainedResizeFrame(const Rect &proposed, const Rect &current) const
{
    const auto band = FloatingObjectsShared::contentBand(m_kind.textView());
    const double room = band.maxX - band.minX;
    // A room that is not a number fails every comparison and would pass through the minimum below,
    // so it is tested for by name.
    const double widest = std::isnan(room) || room < FloatingShortcut::minimumWidth
                              ? FloatingShortcut::minimumWidth
                              : std::min(room, FloatingShortcut::maximumWidth);
    double left = proposed.minX() + shortcutMargin;
    double right = proposed.maxX() - shortcutMargin;
    // The edge that moved further from the current frame counts as the dragged one and the other
    // stays put. A tie counts as the right edge.
    const bool leftDragged =
        std::abs(proposed.minX() - current.minX()) > std::abs(proposed.maxX() - current.maxX());
    if (leftDragged) {
        const double width = std::min(
            std::max(right - std::max(band.minX, left), FloatingShortcut::minimumWidth), widest);
        left = right - width;
    } else {
        // With a band from 0 to 400 and a body asked to span 100 to 500, the right edge stops at
        // 400 and the width is 300, if the width limits allow it. The minimum is applied after the
        // band, so a body may still stick out here.
        const double width = std::min(
            std::max(std::min(right, band.maxX) - left, FloatingShortcut::minimumWidth), widest);
        right = left + width;
    }
    // These two steps shift the body and keep its width. The right edge is settled last, so it
    // wins when the body is wider than the band: 80 wide in a band from 0 to 50 ends at -30 to 50.
    if (left < band.minX) {
        right += band.minX - left;
        left = band.minX;
    }
    if (right > band.maxX) {
        left -= right - band.maxX;
        right = band.maxX;
    }
    // The body's top may not rise above the band. The height is taken from the limited top, so the
    // bottom edge stays where the pointer put it unless the minimum height pushes it down.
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
    FloatingShortcut shortcut;
    shortcut.id = QUuid::createUuid();
    shortcut.addedAt = m_kind.textView().scheduler().clock().now();
    // The place is sought for the whole frame, margins included, but the point that comes back is
    // stored as the body's origin.
    const Point body =
        m_kind.insertionBodyOrigin({FloatingShortcut::defaultWidth + 2 * shortcutMargin,
                                    FloatingShortcut::defaultHeight + 2 * shortcutMargin});
    shortcut.x = body.x;
    shortcut.y = body.y;
    return m_kind.insert(shortcut, QStringLiteral("Insert Shortcut"));
}

void ShortcutHosting::commitFrame(FloatingShortcutView &view, bool resized)
{
    // A resize never ends a group drag, as the call is skipped for it. For a move it comes before
    // the record is read.
    const bool ledGroup = !resized && m_kind.endGroupDrag(view);
    auto placed = m_kind.placedRecord(view);
    if (!placed)
        return;
    if (resized) {
        // Takes the margins off again: a frame 172 wide stores a body of 160.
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

// Runs no shortcut: the card shows a message at once, and a scheduled call empties it four seconds
// later.
void ShortcutHosting::run(FloatingShortcutView &view)
{
    view.setStatus(tr("Shortcuts aren’t available on this desktop."));
    // Tied to the card: a card gone meanwhile clears nothing.
    m_kind.textView().scheduler().schedule(Clock::seconds(4), &view,
                                           [card = &view] { card->setStatus(QString()); });
}
