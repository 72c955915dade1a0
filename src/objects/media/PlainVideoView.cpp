#include "objects/media/PlainVideoView.h"

#include "objects/hosting/FloatingObjectDrawing.h"
#include "objects/media/FloatingAudioControlsView.h"
#include "objects/media/VideoGeometry.h"

#include <QtGui/QKeyEvent>
#include <QtGui/QPainter>
#include <QtWidgets/QLineEdit>

namespace {

constexpr double plainBadgeDiameter = 20;

} // namespace

PlainVideoView::PlainVideoView(const FloatingVideo &record, VideoHosting *hosting)
    : FloatingVideoView(record, hosting ? hosting->playerFactory : PlayerFactory()),
      m_hosting(hosting)
{
    setCursor(Qt::ArrowCursor);
    if (isAudioOnly()) {
        m_audioControls = new FloatingAudioControlsView(this);
        // The bar is the connection's context, so the connection ends with the bar. Each change of
        // player hands the current one over again.
        connect(this, &FloatingVideoView::playerChanged, m_audioControls,
                [this] { m_audioControls->attachPlayer(player()); });
    }
}

PlainVideoView::~PlainVideoView() = default;

// The caption band is the lowest part of the body, inset by 6 on both sides: a body 200 wide gives
// a caption 188 wide. Both the painted caption and the editor use it, so the text stays in place
// when editing starts.
QRectF PlainVideoView::captionRect() const
{
    const QRectF body = bodyRect();
    return {body.left() + 6, body.bottom() - VideoGeometry::captionBand, body.width() - 12,
            VideoGeometry::captionBand};
}

void PlainVideoView::recordDidChange()
{
    layoutChildren();
    update();
}

void PlainVideoView::resizeEvent(QResizeEvent *event)
{
    FloatingVideoView::resizeEvent(event);
    layoutChildren();
}

void PlainVideoView::layoutChildren()
{
    if (m_audioControls) {
        const QRectF body = bodyRect();
        // Taken from the fixed audio height and not from the body, so a caption band below does
        // not stretch the bar. The width stops at 0 for a body narrower than both insets.
        const double barHeight = VideoGeometry::audioHeight - 2 * audioBarInset;
        m_audioControls->setGeometry(QRectF(body.left() + audioBarInset, body.top() + audioBarInset,
                                            std::max(body.width() - 2 * audioBarInset, 0.0),
                                            barHeight)
                                         .toRect());
    }
    if (m_captionEditor)
        m_captionEditor->setGeometry(captionRect().toRect());
}

void PlainVideoView::paintObject(QPainter &painter)
{
    const QRectF body = bodyRect();
    FloatingObjectDrawing::drawPlainCardBody(painter, *this, body, std::nullopt, isSelected());
    if (record().isOutlined) {
        painter.setPen(QPen(floatingObjectAccentColor(*this), 1.5));
        painter.setBrush(Qt::NoBrush);
        painter.drawRoundedRect(body.adjusted(-3, -3, 3, 3), 10, 10);
    }
    // An open editor counts as a caption, so the file name keeps clear of the band before any
    // caption is stored.
    const bool captioned = record().caption || isEditingCaption();
    painter.setPen(palette().color(QPalette::Text));
    if (!isAudioOnly()) {
        QRectF picture = body;
        if (captioned)
            picture.setBottom(picture.bottom() - VideoGeometry::captionBand);
        painter.drawText(picture.adjusted(8, 8, -8, -8), Qt::AlignCenter | Qt::TextWordWrap,
                         record().filename);
    }
    // Left out during editing, or the old caption would show around the editor's text.
    if (record().caption && !isEditingCaption())
        painter.drawText(captionRect(), Qt::AlignVCenter | Qt::AlignLeft, *record().caption);
    if (isAudioOnly() && badgeCount() > 0) {
        // The badge strip: one round badge a footnote or reminder, left to right.
        painter.setPen(Qt::NoPen);
        painter.setBrush(floatingObjectAccentColor(*this));
        // Badges stand 28 apart, starting 6 right of the body: with the right edge at 200 they
        // begin at 206, 234 and so on. They are centred on the audio height, so a caption does not
        // move them.
        for (int badge = 0; badge < badgeCount(); ++badge)
            painter.drawEllipse(
                QRectF(body.right() + 6 + badge * (plainBadgeDiameter + 8),
                       body.top() + (VideoGeometry::audioHeight - plainBadgeDiameter) / 2,
                       plainBadgeDiameter, plainBadgeDiameter));
    }
}

void PlainVideoView::beginCaptionEditing()
{
    if (m_captionEditor)
        return;
    // Set before the new layout and the next paint, which are to see the view as being edited.
    setEditingCaption(true);
    m_captionEditor = new QLineEdit(record().caption.value_or(QString()), this);
    m_captionEditor->setPlaceholderText(tr("Caption"));
    m_captionEditor->setFrame(false);
    m_captionEditor->installEventFilter(this);
    if (m_hosting)
        m_hosting->relayoutView(*this);
    // Needed even after the hosting's layout: there may be no hosting, and a frame that keeps its
    // size brings no resize event to place the editor.
    layoutChildren();
    // A child added to a parent that is already visible stays hidden until it is shown.
    m_captionEditor->show();
    m_captionEditor->setFocus();
}

// The text is read first because closing forgets the editor. The editor is also closed before the
// hosting stores the caption, so the layout that follows no longer sees an edit in progress.
// Without a hosting the text is dropped.
void PlainVideoView::commitCaptionEditing()
{
    if (!m_captionEditor)
        return;
    const QString text = m_captionEditor->text();
    closeCaptionEditor();
    if (m_hosting)
        m_hosting->setCaption(*this, text);
}

void PlainVideoView::closeCaptionEditor()
{
    if (QLineEdit *editor = m_captionEditor) {
        // The pointer and the filter go before the editor is hidden, since hiding a focused field
        // sends a focus-out, which would otherwise commit the text again, even after Escape.
        m_captionEditor = nullptr;
        editor->removeEventFilter(this);
        editor->hide();
        // Deletion waits for the event loop because this can run inside the editor's own key or
        // focus event.
        editor->deleteLater();
    }
    setEditingCaption(false);
    if (m_hosting)
        m_hosting->relayoutView(*this);
}

// Return and Enter commit, Escape drops the text, and these keys stop here. Losing the focus
// commits too, whatever the reason, but that event goes on so the field can finish its own
// handling.
bool PlainVideoView::eventFilter(QObject *watched, QEvent *event)
{
    if (watched == m_captionEditor) {
        if (event->type() == QEvent::KeyPress) {
            const int key = static_cast<QKeyEvent *>(event)->key();
            if (key == Qt::Key_Return || key == Qt::Key_Enter) {
                commitCaptionEditing();
                return true;
            }
            if (key == Qt::Key_Escape) {
                closeCaptionEditor();
                return true;
            }
        } else if (event->type() == QEvent::FocusOut) {
            commitCaptionEditing();
        }
    }
    return FloatingVideoView::eventFilter(watched, event);
}

// The editor comes first, then the bar's controls, asked in the bar's own coordinates. Where the
// bar reports no control, the point falls through to the object itself, so it can still be
// selected or dragged there.
QWidget *PlainVideoView::hitTest(const QPointF &point)
{
    if (m_captionEditor && m_captionEditor->geometry().contains(point.toPoint()))
        return m_captionEditor;
    if (m_audioControls) {
        if (QWidget *control =
                m_audioControls->hitTarget(point - m_audioControls->geometry().topLeft()))
            return control;
    }
    return FloatingVideoView::hitTest(point);
}

QString PlainVideoView::accessibleValue() const
{
    QStringList parts;
    if (isSelected())
        parts << tr("Selected");
    if (record().isOutlined)
        parts << tr("Outlined");
    if (record().footnoteID)
        parts << tr("Has footnote");
    return parts.join(QStringLiteral(", "));
}

void PlainVideoView::withHosting(
    const std::function<void(VideoHosting &, PlainVideoView &)> &operation)
{
    if (m_hosting)
        operation(*m_hosting, *this);
}

QList<FloatingObjectView::AccessibleAction> PlainVideoView::accessibleActions() const
{
    // The list is asked for on a const view, but its actions change the object when they run
    // later. The guard covers a view deleted in between.
    auto *self = const_cast<PlainVideoView *>(this);
    const auto action = [self](const QString &name, auto operation) {
        return AccessibleAction{name, [guard = QPointer(self), operation] {
                                    if (guard)
                                        guard->withHosting(operation);
                                }};
    };
    return {
        action(tr("Open"), [](VideoHosting &h, PlainVideoView &v) { h.openInDefaultApp(v); }),
        action(tr("Copy"), [](VideoHosting &h, PlainVideoView &v) { h.copy(v.videoID()); }),
        action(tr("Toggle Outline"),
               [](VideoHosting &h, PlainVideoView &v) { h.toggleOutline(v); }),
        action(tr("Delete"),
               [](VideoHosting &h, PlainVideoView &v) { h.deleteVideo(v.videoID()); }),
    };
}

// A preview plays or pauses an audio object and does nothing for a video, which has no bar; the
// other activation opens the file for both.
void PlainVideoView::activateFromKeyboard(bool preview)
{
    if (preview && m_audioControls)
        m_audioControls->togglePlayback();
    else if (!preview)
        withHosting([](VideoHosting &h, PlainVideoView &v) { h.openInDefaultApp(v); });
}
