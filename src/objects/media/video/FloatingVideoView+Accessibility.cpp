/*
 * Describes the media object to assistive technology and offers its commands as named actions, and
 * handles activation by keyboard. Label and value are built from the record and the selection at
 * the moment they are asked for. Most commands go through the delegate, while preview, caption
 * editing and deletion start in the view itself.
 */
#include "objects/media/video/FloatingVideoView.h"

#include "objects/media/video/FloatingVideoViewDelegate.h"
#include "platform/media/MediaPlayer.h"

#include <QtGui/QAccessible>
#include <QtGui/QGuiApplication>

QString FloatingVideoView::accessibleLabel() const
{
    // A missing or blank caption falls back to the file name, so the label does not end in
    // nothing: a caption of spaces is trimmed to empty and the file name is read out.
    const QString caption = m_record.caption.value_or(QString()).trimmed();
    const QString name = caption.isEmpty() ? m_record.filename : caption;
    return isAudioOnly() ? tr("Audio attachment: %1").arg(name)
                         : tr("Video attachment: %1").arg(name);
}

QString FloatingVideoView::accessibleHelp() const
{
    return tr("Opens this media in the default app");
}

// Lists the states that hold, joined by commas, such as "Selected, Has footnote"; with none of
// them the value is empty.
QString FloatingVideoView::accessibleValue() const
{
    QStringList states;
    if (isSelected())
        states << tr("Selected");
    if (m_record.isOutlined)
        states << tr("Outlined");
    if (m_record.footnoteID)
        states << tr("Has footnote");
    return states.join(QStringLiteral(", "));
}

QList<FloatingObjectView::AccessibleAction> FloatingVideoView::accessibleActions() const
{
    // Every action's command passes through guarded here, so a new entry should be made with this
    // helper too.
    const auto action = [this](const QString &name, Command command) {
        return AccessibleAction{name, guarded(std::move(command))};
    };
    return {
        action(QAccessibleActionInterface::pressAction(),
               delegated(&FloatingVideoViewDelegate::floatingVideoViewOpen)),
        action(tr("Select"),
               [](FloatingVideoView &view) {
                   if (FloatingVideoViewDelegate *host = view.delegate())
                       host->floatingVideoViewDidClick(
                           view,
                           QGuiApplication::keyboardModifiers().testFlag(Qt::ControlModifier));
               }),
        action(tr("Open in Default App"),
               delegated(&FloatingVideoViewDelegate::floatingVideoViewOpen)),
        action(tr("Preview"), [](FloatingVideoView &view) { view.preview(); }),
        action(tr("Edit Caption"), [](FloatingVideoView &view) { view.beginCaptionEdit(); }),
        action(tr("Toggle Outline"),
               delegated(&FloatingVideoViewDelegate::floatingVideoViewToggleOutline)),
        action(tr("Copy"), delegated(&FloatingVideoViewDelegate::floatingVideoViewCopy)),
        action(tr("Show in Folder"),
               delegated(&FloatingVideoViewDelegate::floatingVideoViewShowInFolder)),
        action(isAudioOnly() ? tr("Delete Audio") : tr("Delete Video"),
               [](FloatingVideoView &view) { view.deleteObject(); }),
    };
}

// With preview false the delegate opens the object, audio or video alike. An audio clip without a
// player does nothing on preview and does not fall through to opening.
void FloatingVideoView::activateFromKeyboard(bool preview)
{
    // Space plays an audio clip where it is; it opens a video's preview.
    if (preview && isAudioOnly()) {
        if (m_player)
            m_player->togglePlayback();
    } else if (preview) {
        // The parameter hides the method of the same name, hence the explicit this.
        this->preview();
    } else if (FloatingVideoViewDelegate *host = delegate()) {
        host->floatingVideoViewOpen(*this);
    }
}
