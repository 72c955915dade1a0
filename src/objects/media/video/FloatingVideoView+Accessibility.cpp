#include "objects/media/video/FloatingVideoView.h"

#include "objects/media/video/FloatingVideoViewDelegate.h"
#include "objects/media/video/MediaPlayer.h"

#include <QtGui/QAccessible>
#include <QtGui/QGuiApplication>

QString FloatingVideoView::accessibleLabel() const
{
    const QString caption = m_record.caption.value_or(QString()).trimmed();
    const QString name = caption.isEmpty() ? m_record.filename : caption;
    return isAudioOnly() ? tr("Audio attachment: %1").arg(name)
                         : tr("Video attachment: %1").arg(name);
}

QString FloatingVideoView::accessibleHelp() const
{
    return tr("Opens this media in the default app");
}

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
    auto *self = const_cast<FloatingVideoView *>(this);
    // Each action finds the object again: it may be gone by the time it is chosen.
    const auto action = [self](const QString &name, auto operation) {
        return AccessibleAction{name, [guard = QPointer(self), operation] {
                                    if (guard)
                                        operation(*guard);
                                }};
    };
    const auto viaDelegate = [](auto operation) {
        return [operation](FloatingVideoView &view) {
            if (FloatingVideoViewDelegate *host = view.delegate())
                (host->*operation)(view);
        };
    };
    return {
        action(QAccessibleActionInterface::pressAction(),
               viaDelegate(&FloatingVideoViewDelegate::floatingVideoViewOpen)),
        action(tr("Select"),
               [](FloatingVideoView &view) {
                   if (FloatingVideoViewDelegate *host = view.delegate())
                       host->floatingVideoViewDidClick(
                           view,
                           QGuiApplication::keyboardModifiers().testFlag(Qt::ControlModifier));
               }),
        action(tr("Open in Default App"),
               viaDelegate(&FloatingVideoViewDelegate::floatingVideoViewOpen)),
        action(tr("Preview"), [](FloatingVideoView &view) { view.preview(); }),
        action(tr("Edit Caption"), [](FloatingVideoView &view) { view.beginCaptionEdit(); }),
        action(tr("Toggle Outline"),
               viaDelegate(&FloatingVideoViewDelegate::floatingVideoViewToggleOutline)),
        action(tr("Copy"), viaDelegate(&FloatingVideoViewDelegate::floatingVideoViewCopy)),
        action(tr("Show in Folder"),
               viaDelegate(&FloatingVideoViewDelegate::floatingVideoViewShowInFolder)),
        action(isAudioOnly() ? tr("Delete Audio") : tr("Delete Video"),
               [](FloatingVideoView &view) {
                   if (FloatingVideoViewDelegate *host = view.delegate())
                       host->deleteFloatingVideo(view.videoID());
               }),
    };
}

void FloatingVideoView::activateFromKeyboard(bool preview)
{
    // Space plays an audio clip where it is; it opens a video's preview.
    if (preview && isAudioOnly()) {
        if (m_player)
            m_player->togglePlayback();
    } else if (preview) {
        this->preview();
    } else if (FloatingVideoViewDelegate *host = delegate()) {
        host->floatingVideoViewOpen(*this);
    }
}
