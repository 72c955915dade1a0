/*
 * Builds the context menu of the video object and runs the commands that need more than one call
 * to the delegate. Entries are bound either to a method of the view or to a method of the
 * delegate. Their titles and check marks come from the record and the host text view at the moment
 * the menu is built, so a fresh menu is made for each showing. The commands look up the delegate
 * and the text view again when they run, because the menu stays open without blocking and things
 * may have changed by then.
 */
#include "objects/media/video/FloatingVideoView.h"

#include "editor/floating/NoteRemindersForObjects.h"
#include "model/note/ReminderAnchor.h"
#include "objects/color/ObjectColorController.h"
#include "objects/hosting/views/ReminderMenuItem.h"
#include "objects/media/video/FloatingVideoViewDelegate.h"

#include <QtCore/QFileInfo>
#include <QtGui/QGuiApplication>
#include <QtWidgets/QMenu>

namespace {

ReminderAnchor videoReminderAnchor(const QUuid &id)
{
    return ReminderAnchor{ReminderAnchor::Kind::floatingVideo, id, {}};
}

} // namespace

std::unique_ptr<QMenu> FloatingVideoView::makeContextMenu()
{
    auto menu = std::make_unique<QMenu>();
    const auto add = [&](const QString &title, Command command) {
        return menu->addAction(title, guarded(std::move(command)));
    };
    QAction *preview = add(tr("Preview"), [](FloatingVideoView &view) { view.preview(); });
    preview->setShortcut(QKeySequence(Qt::Key_Space));
    add(tr("Open in Default App"), delegated(&FloatingVideoViewDelegate::floatingVideoViewOpen));
    menu->addSeparator();
    add(tr("Copy"), delegated(&FloatingVideoViewDelegate::floatingVideoViewCopy));
    add(tr("Show in Folder"), delegated(&FloatingVideoViewDelegate::floatingVideoViewShowInFolder));
    menu->addSeparator();
    add(m_record.caption ? tr("Edit Caption…") : tr("Caption…"),
        [](FloatingVideoView &view) { view.beginCaptionEdit(); });
    if (!isAudioOnly()) {
        QAction *outline = add(
            tr("Outline"), delegated(&FloatingVideoViewDelegate::floatingVideoViewToggleOutline));
        outline->setCheckable(true);
        outline->setChecked(m_record.isOutlined);
    }
    menu->addMenu(colorController()->colorMenu(menu.get()));
    menu->addSeparator();
    add(m_record.footnoteID ? tr("Remove Footnote") : tr("Insert Footnote…"),
        [](FloatingVideoView &view) { view.toggleFootnote(); });
    const MirvoTextView *textView = hostTextView();
    // Without a host text view there is no note to search, so the item gets no reminder and no
    // offer of the panel.
    addReminderMenuItem(*menu, *this,
                        textView ? reminderAt(*textView, videoReminderAnchor(videoID()))
                                 : std::nullopt,
                        textView && offersObjectReminderPanel(*textView),
                        &FloatingVideoView::removeReminder, &FloatingVideoView::setReminder);
    menu->addSeparator();
    add(isAudioOnly() ? tr("Delete Audio") : tr("Delete Video"),
        [](FloatingVideoView &view) { view.deleteObject(); });
    return menu;
}

// The click is reported before the menu is built, so entries that depend on the record see
// whatever the delegate changed in answer to it.
void FloatingVideoView::showContextMenu(const QPoint &globalPosition)
{
    if (FloatingVideoViewDelegate *host = delegate())
        host->floatingVideoViewDidClick(
            *this, QGuiApplication::keyboardModifiers().testFlag(Qt::ControlModifier));
    // Shown without an event loop of its own: the object may go while it is open.
    QMenu *menu = makeContextMenu().release();
    // popup() returns at once, so a local unique_ptr would destroy the menu while it is showing.
    // The pointer is released above and this attribute takes over the deletion.
    menu->setAttribute(Qt::WA_DeleteOnClose);
    menu->popup(globalPosition);
}

void FloatingVideoView::preview()
{
    if (!hostTextView())
        return;
    if (FloatingVideoViewDelegate *host = delegate())
        host->floatingVideoViewDidClick(*this, false);
    // The disk is asked at the time of the command: a file that has gone since the view was set up
    // opens no window.
    if (!m_mediaPath.isEmpty() && QFileInfo(m_mediaPath).isFile())
        presentPlayerWindow(false);
}

void FloatingVideoView::toggleFootnote()
{
    FloatingVideoViewDelegate *host = delegate();
    if (!host || !hostTextView())
        return;
    // The record is read now, not when the menu title was chosen, so the action fits the present
    // state.
    if (m_record.footnoteID)
        host->removeFloatingVideoFootnote(videoID());
    else
        host->insertFloatingVideoFootnote(videoID());
}

void FloatingVideoView::setReminder()
{
    MirvoTextView *textView = hostTextView();
    // The panel is checked again here, as the menu's answer may be out of date. An object without
    // a caption passes an empty text.
    if (textView && offersObjectReminderPanel(*textView))
        openObjectReminderPanel(*textView, videoReminderAnchor(videoID()),
                                m_record.caption.value_or(QString()));
}

void FloatingVideoView::removeReminder(const QUuid &reminderID)
{
    if (MirvoTextView *textView = hostTextView())
        removeNoteReminder(*textView, reminderID);
}
