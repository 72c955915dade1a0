#include "objects/references/FolderShortcutHosting.h"

#include "editor/textview/MirvoTextView.h"
#include "model/appearance/AppearanceEnums.h"
#include "objects/hosting/FloatingObjectHost.h"
#include "objects/hosting/FloatingObjectsShared.h"

#include <QtWidgets/QMenu>
#include <algorithm>

namespace {

std::optional<double> storedFolderSize(const std::optional<double> &points)
{
    return points && *points > 0 ? points : std::nullopt;
}

} // namespace

FolderShortcutHosting &FolderShortcutHosting::install(FloatingObjectHost &host)
{
    auto *hosting = new FolderShortcutHosting(host, installSlot(host));
    hosting->hostViews();
    return *hosting;
}

FolderShortcutHosting *FolderShortcutHosting::of(const FloatingObjectHost &host)
{
    return host.slot(FloatingKind::folderShortcut)
        .lifetime()
        ->findChild<FolderShortcutHosting *>(QString(), Qt::FindDirectChildrenOnly);
}

FolderShortcutHosting::FolderShortcutHosting(FloatingObjectHost &host, Slot &slot)
    : CaptionedCardHosting(
          host, slot,
          {QStringLiteral("Move Folder Embed"), QStringLiteral("Resize Folder Embed"),
           ReferenceCardFrame::folderShortcut()})
{}

double FolderShortcutHosting::nameWidth(const QString &displayName)
{
    return ReferenceCardGeometry::preferredNameWidth(displayName, NoteFontStyle::System);
}

Rect FolderShortcutHosting::frameFor(const FloatingFolderShortcut &shortcut) const
{
    const double naturalWidth =
        storedFolderSize(shortcut.widthPoints).value_or(nameWidth(shortcut.displayName));
    const double bodyWidth = std::min(m_host.textView().floatingLayoutWidth() + 18,
                                      std::max(narrowestBody, naturalWidth));
    const double bodyHeight =
        std::max(0.0, storedFolderSize(shortcut.heightPoints).value_or(naturalBodyHeight));
    return frameAround(shortcut, {bodyWidth, bodyHeight});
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

Rect FolderShortcutHosting::resizedFrame(const ReferenceCardView &view, const Rect &proposed) const
{
    Rect frame = clampedResizeFrame(proposed, view.cardLayout().stripWidth);
    const double chrome =
        2 * margin + (view.cardLayout().captioned ? ReferenceCardView::captionStrip : 0);
    frame.size.height = std::max(frame.height(), naturalBodyHeight + chrome);
    return frame;
}

ReferenceCardView *FolderShortcutHosting::makeView(const FloatingFolderShortcut &shortcut)
{
    ReferenceCardView::Delegate delegate;
    delegate.open = [this](ReferenceCardView &view) {
        open(view.objectID());
    };
    delegate.accessibleActions = [this](ReferenceCardView &view) {
        return QList<FloatingObjectView::AccessibleAction>{
            accessibleAction(tr("Open in File Manager"), view, &FolderShortcutHosting::open),
            accessibleAction(tr("Change Folder…"), view, &FolderShortcutHosting::chooseNewTarget),
            accessibleAction(tr("Delete Folder Shortcut"), view,
                             &FolderShortcutHosting::deleteShortcut)};
    };
    return makeCaptionedCard(shortcut, std::move(delegate));
}

void FolderShortcutHosting::layOut(ReferenceCardView &view, const FloatingFolderShortcut &shortcut)
{
    view.setCardLayout(cardLayout(shortcut));
    view.setContent({shortcut.displayName, tr("Folder"), shortcut.caption.value_or(QString()),
                     ownColor(shortcut)});
}

std::unique_ptr<QMenu> FolderShortcutHosting::makeMenu(ReferenceCardView &view)
{
    auto menu = std::make_unique<QMenu>();
    addItem(*menu, tr("Open in File Manager"), view, &FolderShortcutHosting::open);
    addItem(*menu, tr("Reveal Parent in File Manager"), view,
            &FolderShortcutHosting::revealInParent);
    addItem(*menu, tr("Copy Path"), view, &FolderShortcutHosting::copyPath);
    addItem(*menu, tr("Change Folder…"), view, &FolderShortcutHosting::chooseNewTarget);
    menu->addSeparator();
    addItem(*menu, tr("Edit Caption…"), view, &FolderShortcutHosting::editCaption);
    addFootnoteItem(*menu, view);
    menu->addSeparator();
    addItem(*menu, tr("Delete Folder Shortcut"), view, &FolderShortcutHosting::deleteShortcut);
    return menu;
}

QUuid FolderShortcutHosting::insert(const QByteArray &bookmark, const QString &displayName)
{
    FloatingFolderShortcut shortcut;
    shortcut.bookmarkData = bookmark;
    shortcut.displayName = displayName;
    return insertAtFreeSpot(shortcut, {nameWidth(displayName) + 2 * margin, newCardHeight},
                            QStringLiteral("Insert Folder"));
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

void FolderShortcutHosting::deleteShortcut(const QUuid &id)
{
    deleteAfterConfirmation(id, QStringLiteral("Delete Folder Embed"));
}
