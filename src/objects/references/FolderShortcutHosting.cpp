#include "objects/references/FolderShortcutHosting.h"

#include "editor/textview/MirvoTextView.h"
#include "model/note/ReminderAnchor.h"
#include "model/values/FieldRules.h"
#include "objects/hosting/FloatingFootnoteSteps.h"
#include "objects/hosting/FloatingObjectHost.h"
#include "objects/hosting/FloatingObjectsShared.h"
#include "objects/references/ReferenceCardSteps.h"
#include "platform/desktop/Fonts.h"
#include "platform/time/Scheduler.h"

#include <QtGui/QFontMetricsF>
#include <QtWidgets/QMenu>
#include <algorithm>

namespace {

bool hasFolderCaption(const FloatingFolderShortcut &shortcut)
{
    return shortcut.caption && !shortcut.caption->isEmpty();
}

std::optional<double> storedFolderSize(const std::optional<double> &points)
{
    return points && *points > 0 ? points : std::nullopt;
}

} // namespace

FolderShortcutHosting &FolderShortcutHosting::install(FloatingObjectHost &host)
{
    auto slot = std::make_unique<Slot>(host, floatingKindTraits<FloatingFolderShortcut>());
    Slot &installed = *slot;
    host.installSlot(std::move(slot));
    auto *hosting = new FolderShortcutHosting(host, installed);
    Slot::Adapter adapter;
    adapter.makeView = [hosting](const FloatingFolderShortcut &shortcut) {
        return hosting->makeView(shortcut);
    };
    adapter.updateView = [hosting](ReferenceCardView &view, const FloatingFolderShortcut &record) {
        hosting->layOut(view, record);
    };
    adapter.holdsFrame = [](ReferenceCardView &view, const FloatingFolderShortcut &) {
        return view.isDragging() || view.isResizing();
    };
    adapter.applyFrame = [hosting](ReferenceCardView &view, const FloatingFolderShortcut &record) {
        if (const Rect frame = hosting->frameFor(record);
            !FloatingObjectsShared::rectsEqualRounded(frame, view.frame()))
            view.setFrame(frame);
    };
    installed.setAdapter(std::move(adapter));
    FloatingFootnoteSteps::removeWithRecords(host, installed);
    return *hosting;
}

FolderShortcutHosting *FolderShortcutHosting::of(const FloatingObjectHost &host)
{
    return host.slot(FloatingKind::folderShortcut)
        .lifetime()
        ->findChild<FolderShortcutHosting *>(QString(), Qt::FindDirectChildrenOnly);
}

FolderShortcutHosting::FolderShortcutHosting(FloatingObjectHost &host, Slot &slot)
    : QObject(slot.lifetime()), m_host(host), m_slot(slot)
{
    askCaption = [](QWidget *parent, const QString &current) {
        return ReferenceCardSteps::promptForText(parent, tr("Edit Caption"), current);
    };
}

double FolderShortcutHosting::nameWidth(const QString &displayName)
{
    const QFontMetricsF metrics(Fonts::system(16, QFont::Medium));
    return std::clamp(metrics.horizontalAdvance(displayName) + 50, 132.0, 320.0);
}

double FolderShortcutHosting::badgeStripWidth(int badgeCount)
{
    return badgeCount <= 0 ? 0 : (badgeCount - 1) * 8 + 18 * badgeCount + 5;
}

int FolderShortcutHosting::badgeCount(const FloatingFolderShortcut &shortcut) const
{
    const bool reminded = m_host.textView().hasEnabledReminderAt(
        ReminderAnchor{ReminderAnchor::Kind::floatingFolderShortcut, shortcut.id, {}});
    return int(reminded) + int(shortcut.footnoteID.has_value());
}

Rect FolderShortcutHosting::frameFor(const FloatingFolderShortcut &shortcut) const
{
    const MirvoTextView &textView = m_host.textView();
    const double strip = badgeStripWidth(badgeCount(shortcut));
    const double caption = hasFolderCaption(shortcut) ? ReferenceCardView::captionStrip : 0;
    const double naturalWidth =
        storedFolderSize(shortcut.widthPoints).value_or(nameWidth(shortcut.displayName));
    const double bodyWidth =
        std::min(textView.floatingLayoutWidth() + 18, std::max(narrowestBody, naturalWidth));
    const double bodyHeight =
        std::max(0.0, storedFolderSize(shortcut.heightPoints).value_or(naturalBodyHeight));
    const Point origin = FloatingObjectsShared::clampedOrigin(
        {shortcut.x - margin, shortcut.y - margin}, {margin, margin, bodyWidth, bodyHeight},
        FloatingObjectsShared::contentBand(textView));
    return {origin, {strip + bodyWidth + 2 * margin, bodyHeight + caption + 2 * margin}};
}

Rect FolderShortcutHosting::clampedResizeFrame(const Rect &proposed, double stripWidth) const
{
    const auto band = FloatingObjectsShared::contentBand(m_host.textView());
    double left = std::max(proposed.minX() + margin, band.minX);
    double right = std::min(proposed.maxX() - stripWidth, band.maxX);
    // A body narrower than a name can show would jump wider once drawn from its record.
    right = std::max(right, left + narrowestBody);
    const double y = proposed.minY() + margin < band.minY ? band.minY - margin : proposed.minY();
    return {left - margin, y, stripWidth + (right - left) + margin, proposed.height()};
}

ReferenceCardView *FolderShortcutHosting::makeView(const FloatingFolderShortcut &shortcut)
{
    ReferenceCardView::Delegate delegate;
    delegate.click = [this](ReferenceCardView &view) {
        select(view.objectID());
    };
    delegate.drag = [this](ReferenceCardView &view, Point origin) {
        ReferenceCardSteps::dragLive(m_host, view, origin);
    };
    delegate.resize = [this](ReferenceCardView &view, const Rect &proposed) {
        Rect frame = clampedResizeFrame(proposed, view.cardLayout().stripWidth);
        const double chrome =
            2 * margin + (view.cardLayout().captioned ? ReferenceCardView::captionStrip : 0);
        frame.size.height = std::max(frame.height(), naturalBodyHeight + chrome);
        view.setFrame(frame);
        view.update();
        m_host.refreshWrapAndContentHeight();
    };
    delegate.commit = [this](ReferenceCardView &view, bool resized) {
        commitGesture(view, resized);
    };
    delegate.open = [this](ReferenceCardView &view) {
        open(view.objectID());
    };
    delegate.menu = [this](ReferenceCardView &view) {
        return makeMenu(view);
    };
    delegate.accessibleLabel = [this](const ReferenceCardView &view) {
        return m_slot.label(view.objectID());
    };
    delegate.accessibleActions = [this](ReferenceCardView &view) {
        return accessibleActions(view);
    };
    auto *view = new ReferenceCardView(shortcut.id, ReferenceCardView::Opening::click, true,
                                       std::move(delegate));
    layOut(*view, shortcut);
    view->setFrame(frameFor(shortcut));
    return view;
}

void FolderShortcutHosting::layOut(ReferenceCardView &view, const FloatingFolderShortcut &shortcut)
{
    view.setCardLayout({margin, badgeStripWidth(badgeCount(shortcut)) + margin,
                        hasFolderCaption(shortcut), badgeCount(shortcut)});
    const auto own =
        FloatingObjectColors::resolvedColor(shortcut.customColorHex, shortcut.colorTheme);
    view.setContent({shortcut.displayName, tr("Folder"), shortcut.caption.value_or(QString()),
                     own ? std::optional(own->toQColor()) : std::nullopt});
}

std::unique_ptr<QMenu> FolderShortcutHosting::makeMenu(ReferenceCardView &view)
{
    auto menu = std::make_unique<QMenu>();
    const auto item = [&](const QString &title,
                          void (FolderShortcutHosting::*operation)(const QUuid &)) {
        ReferenceCardSteps::addAction(*menu, title, view, [this, operation](ReferenceCardView &v) {
            (this->*operation)(v.objectID());
        });
    };
    item(tr("Open in File Manager"), &FolderShortcutHosting::open);
    item(tr("Reveal Parent in File Manager"), &FolderShortcutHosting::revealInParent);
    item(tr("Copy Path"), &FolderShortcutHosting::copyPath);
    item(tr("Change Folder…"), &FolderShortcutHosting::chooseNewTarget);
    menu->addSeparator();
    item(tr("Edit Caption…"), &FolderShortcutHosting::editCaption);
    const FloatingFolderShortcut *shortcut = m_slot.record(view.objectID());
    if (shortcut && shortcut->footnoteID)
        item(tr("Remove Footnote"), &FolderShortcutHosting::removeFootnote);
    else
        item(tr("Insert Footnote…"), &FolderShortcutHosting::insertFootnote);
    menu->addSeparator();
    item(tr("Delete Folder Shortcut"), &FolderShortcutHosting::deleteShortcut);
    return menu;
}

QList<FloatingObjectView::AccessibleAction>
FolderShortcutHosting::accessibleActions(ReferenceCardView &view)
{
    const QPointer<ReferenceCardView> card(&view);
    const auto act = [this, card](void (FolderShortcutHosting::*operation)(const QUuid &)) {
        return [this, card, operation] {
            if (card)
                (this->*operation)(card->objectID());
        };
    };
    return {{tr("Open in File Manager"), act(&FolderShortcutHosting::open)},
            {tr("Change Folder…"), act(&FolderShortcutHosting::chooseNewTarget)},
            {tr("Delete Folder Shortcut"), act(&FolderShortcutHosting::deleteShortcut)}};
}

void FolderShortcutHosting::select(const std::optional<QUuid> &id)
{
    m_host.select(FloatingKind::folderShortcut, id);
}

void FolderShortcutHosting::apply(const QList<FloatingFolderShortcut> &shortcuts,
                                  const std::optional<QString> &actionName)
{
    m_slot.apply(shortcuts, actionName);
}

bool FolderShortcutHosting::update(const QUuid &id,
                                   const std::function<void(FloatingFolderShortcut &)> &change,
                                   const QString &actionName)
{
    QList<FloatingFolderShortcut> shortcuts = m_slot.records();
    for (FloatingFolderShortcut &shortcut : shortcuts) {
        if (shortcut.id != id)
            continue;
        change(shortcut);
        apply(shortcuts, actionName);
        return true;
    }
    return false;
}

QUuid FolderShortcutHosting::insert(const QByteArray &bookmark, const QString &displayName)
{
    MirvoTextView &textView = m_host.textView();
    const Size area{nameWidth(displayName) + 2 * margin, newCardHeight};
    const Point spot = m_host.freeInsertionOrigin(area, m_host.fallbackInsertionOrigin(area));
    FloatingFolderShortcut shortcut;
    shortcut.id = QUuid::createUuid();
    shortcut.addedAt = textView.scheduler().clock().now();
    shortcut.bookmarkData = bookmark;
    shortcut.displayName = displayName;
    shortcut.x = FieldRules::clampedCoordinate(spot.x + margin);
    shortcut.y = FieldRules::clampedCoordinate(spot.y + margin);
    QList<FloatingFolderShortcut> shortcuts = m_slot.records();
    shortcuts.append(shortcut);
    apply(shortcuts, QStringLiteral("Insert Folder"));
    select(shortcut.id);
    textView.revealInsertedObject(shortcut.id);
    return shortcut.id;
}

void FolderShortcutHosting::changeTarget(const QUuid &id, const QByteArray &bookmark,
                                         const QString &displayName)
{
    update(
        id,
        [&](FloatingFolderShortcut &shortcut) {
            shortcut.bookmarkData = bookmark;
            shortcut.displayName = displayName;
        },
        QStringLiteral("Change Folder"));
}

void FolderShortcutHosting::commitGesture(ReferenceCardView &view, bool resized)
{
    const bool ledGroup = !resized && m_host.endMultiDrag && m_host.endMultiDrag(view.objectID());
    const Rect frame = view.frame();
    const Rect body = view.bodyInFrame();
    update(
        view.objectID(),
        [&](FloatingFolderShortcut &shortcut) {
            shortcut.x = frame.minX() + margin;
            shortcut.y = frame.minY() + margin;
            if (resized) {
                shortcut.widthPoints = body.width();
                shortcut.heightPoints = body.height();
            }
        },
        resized    ? QStringLiteral("Resize Folder Embed")
        : ledGroup ? QStringLiteral("Move Items")
                   : QStringLiteral("Move Folder Embed"));
    m_host.updateFloatingExclusionPaths();
}

void FolderShortcutHosting::setCaption(const QUuid &id, const std::optional<QString> &caption)
{
    const bool removes = !caption || caption->isEmpty();
    const bool found = update(
        id,
        [&](FloatingFolderShortcut &shortcut) {
            shortcut.caption = removes ? std::nullopt : caption;
        },
        removes ? QStringLiteral("Remove Caption") : QStringLiteral("Edit Caption"));
    if (found)
        m_host.textView().deselectAllFloatingObjects();
}

void FolderShortcutHosting::editCaption(const QUuid &id)
{
    const FloatingFolderShortcut *shortcut = m_slot.record(id);
    if (!shortcut || !askCaption)
        return;
    const QPointer<FolderShortcutHosting> self(this);
    const std::optional<QString> caption =
        askCaption(m_host.textView().window(), shortcut->caption.value_or(QString()));
    // The prompt ran its own event loop: the note or the shortcut may be gone.
    if (self && caption)
        setCaption(id, caption);
}

void FolderShortcutHosting::deleteShortcut(const QUuid &id)
{
    ReferenceCardSteps::deleteAfterConfirmation(m_host, m_slot, id,
                                                QStringLiteral("Delete Folder Embed"));
}

void FolderShortcutHosting::insertFootnote(const QUuid &id)
{
    ReferenceCardSteps::insertFootnote(m_host, m_slot, id);
}

void FolderShortcutHosting::removeFootnote(const QUuid &id)
{
    FloatingFootnoteSteps::remove(m_host, m_slot, id);
}
