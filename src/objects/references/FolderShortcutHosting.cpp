/*
 * Sizes, creates and changes the folder shortcuts of a note. frameFor works out a card's frame
 * from its record, while resizedFrame limits a frame proposed during a resize so that the result
 * can be drawn again from the record. makeView ties a card's requests to the hosting by id. The
 * free functions at the end let callers that hold just the host reach the hosting, so install must
 * have run on that host before they are called.
 */
#include "objects/references/FolderShortcutHosting.h"

#include "editor/textview/reach/TextViewPlacement.h"
#include "editor/textview/reach/TextViewTiming.h"
#include "model/appearance/AppearanceEnums.h"
#include "objects/hosting/FloatingContentBand.h"
#include "objects/hosting/FloatingKind.h"
#include "objects/hosting/FloatingKindSlotImpl.h"
#include "objects/hosting/FloatingObjectHost.h"
#include "objects/hosting/FloatingObjectsShared.h"
#include "objects/hosting/KindHostings.h"
#include "objects/references/FolderShortcutHostingReach.h"
#include "objects/references/folders/FloatingFolderShortcutView.h"
#include "platform/time/Scheduler.h"

#include <algorithm>

// Makes the slot's code for these types here, where its Impl header is included.
template class FloatingKindSlot<FloatingFolderShortcut, FloatingFolderShortcutView>;

namespace {

std::optional<double> storedFolderSize(const std::optional<double> &points)
{
    // A zero or negative size counts as not stored, so the caller's natural size takes over: 120
    // stays 120, while 0 and -5 give nothing.
    return points && *points > 0 ? points : std::nullopt;
}

} // namespace

FolderShortcutHosting &FolderShortcutHosting::install(FloatingObjectHost &host)
{
    auto *hosting = new FolderShortcutHosting(host, KindHostings::installSlot<Slot>(host));
    hosting->hostViews();
    return *hosting;
}

FolderShortcutHosting *FolderShortcutHosting::of(const FloatingObjectHost &host)
{
    return KindHostings::on<FolderShortcutHosting>(host, FloatingKind::folderShortcut);
}

FolderShortcutHosting::FolderShortcutHosting(FloatingObjectHost &host, Slot &slot)
    : CaptionedCardHosting(
          host, slot,
          {QStringLiteral("Move Folder Embed"), QStringLiteral("Resize Folder Embed"),
           ReferenceCardFrame::folderShortcut()})
{}

double FolderShortcutHosting::nameWidth(const QString &displayName)
{
    // Measured in the System font style. Both frameFor and insert use it, so the spot sought for a
    // new card fits the name it will show.
    return ReferenceCardGeometry::preferredNameWidth(displayName, NoteFontStyle::System);
}

Rect FolderShortcutHosting::frameFor(const FloatingFolderShortcut &shortcut) const
{
    // A stored width wins over the name's width, is raised to narrowestBody and is then capped at
    // the layout width plus 18. In a layout 400 wide, a stored 500 is drawn at 418. The record is
    // left alone, so once the layout is 600 wide the same card is drawn at 500 again.
    const double naturalWidth =
        storedFolderSize(shortcut.widthPoints).value_or(nameWidth(shortcut.displayName));
    const double bodyWidth = std::min(floatingLayoutWidth(m_host.textView()) + 18,
                                      std::max(narrowestBody, naturalWidth));
    const double bodyHeight =
        std::max(0.0, storedFolderSize(shortcut.heightPoints).value_or(naturalBodyHeight));
    return frameAround(shortcut, {bodyWidth, bodyHeight});
}

Rect FolderShortcutHosting::clampedResizeFrame(const Rect &proposed, double stripWidth) const
{
    const auto band = FloatingObjectsShared::contentBand(m_host.textView());
    // left and right are the edges of the body: the frame adds one margin on the left and the
    // badge strip on the right. With a margin of 3, a strip of 20 and a band from 10 to 300, a
    // proposal from 0 to 350 gives a body from 10 to 300 and a frame from 7 to 320, provided
    // narrowestBody is below 290.
    double left = std::max(proposed.minX() + margin, band.minX);
    double right = std::min(proposed.maxX() - stripWidth, band.maxX);
    // A body narrower than a name can show would jump wider once drawn from its record.
    right = std::max(right, left + narrowestBody);
    // The top is held so that the body starts no higher than the band. The height stays as
    // proposed, so a card pushed down keeps its size.
    const double y = proposed.minY() + margin < band.minY ? band.minY - margin : proposed.minY();
    return {left - margin, y, stripWidth + (right - left) + margin, proposed.height()};
}

Rect FolderShortcutHosting::resizedFrame(const FloatingFolderShortcutView &view,
                                         const Rect &proposed) const
{
    const ReferenceCardFrame values = ReferenceCardFrame::folderShortcut();
    // The marks are read from the view because badges widen the strip on the right and a caption
    // adds height below the body.
    const ReferenceCardMarks marks = view.marks();
    Rect frame = clampedResizeFrame(
        proposed, ReferenceCardGeometry::badgeStripWidth(values, marks.badgeCount()));
    const double chrome =
        2 * margin + ReferenceCardGeometry::captionStripHeight(values, marks.captioned);
    // The minimum applies to the body, so margins and caption are added before comparing. With
    // margins of 3, a caption strip of 16 and a minimum body of 40, the frame is at least 62 high.
    frame.size.height = std::max(frame.height(), values.minimumBody.height + chrome);
    return frame;
}

FloatingFolderShortcutView *FolderShortcutHosting::makeView(const FloatingFolderShortcut &shortcut)
{
    // Unlike a file card, a shortcut gets its view without waiting for the note's text colour. The
    // callbacks capture the hosting, which has to outlive the cards.
    FloatingFolderShortcutView::Delegate delegate;
    delegate.open = [this](FloatingFolderShortcutView &view) { open(view.objectID()); };
    delegate.revealParent = [this](FloatingFolderShortcutView &view) {
        revealInParent(view.objectID());
    };
    delegate.copyPath = [this](FloatingFolderShortcutView &view) { copyPath(view.objectID()); };
    delegate.changeFolder = [this](FloatingFolderShortcutView &view) {
        chooseNewTarget(view.objectID());
    };
    delegate.remove = [this](FloatingFolderShortcutView &view) {
        deleteShortcut(view.objectID());
    };
    return new FloatingFolderShortcutView(shortcut, textViewScheduler(m_host.textView()).clock(),
                                          std::move(delegate));
}

void FolderShortcutHosting::layOut(FloatingFolderShortcutView &view,
                                   const FloatingFolderShortcut &shortcut)
{
    view.setShortcut(shortcut);
    markReminder(view, shortcut);
}

QUuid FolderShortcutHosting::insert(const QByteArray &bookmark, const QString &displayName)
{
    // No size is set here, so frameFor can fall back on the natural width and height. The size
    // given to insertAtFreeSpot includes a margin on both sides of the name.
    FloatingFolderShortcut shortcut;
    shortcut.bookmarkData = bookmark;
    shortcut.displayName = displayName;
    return insertAtFreeSpot(shortcut, {nameWidth(displayName) + 2 * margin, newCardHeight},
                            QStringLiteral("Insert Folder"));
}

void FolderShortcutHosting::changeTarget(const QUuid &id, const QByteArray &bookmark,
                                         const QString &displayName)
{
    // Bookmark and name change in one update, so a single undo brings both back. A card without a
    // stored width also changes its width with the new name. open calls this too, when the folder
    // it found no longer matches the record.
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

QUuid insertFolderShortcut(FloatingObjectHost &host, const QByteArray &bookmark,
                           const QString &displayName)
{
    // The hosting found by of is used without a null check, here and in the functions below.
    return FolderShortcutHosting::of(host)->insert(bookmark, displayName);
}

void changeFolderShortcutTarget(FloatingObjectHost &host, const QUuid &id,
                                const QByteArray &bookmark, const QString &displayName)
{
    FolderShortcutHosting::of(host)->changeTarget(id, bookmark, displayName);
}

void chooseFolderShortcutTarget(FloatingObjectHost &host, const QUuid &id)
{
    FolderShortcutHosting::of(host)->chooseNewTarget(id);
}

void setFolderShortcutTargetChooser(FloatingObjectHost &host,
                                    std::function<void(const QUuid &id)> choose)
{
    // Replaces an earlier chooser. chooseNewTarget turns to it only when the text view belongs to
    // no hosted note.
    FolderShortcutHosting::of(host)->chooseTargetOutsideNote = std::move(choose);
}
