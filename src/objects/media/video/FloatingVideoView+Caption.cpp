/*
 * Edits a media object's caption in a line edit laid over the caption band. beginCaptionEdit
 * creates the field, and either commitCaptionEdit or cancelCaptionEdit ends it, both through
 * closeCaptionEditor. The editor pointer marks that an edit is running, so a second start or a
 * second end does nothing.
 */
#include "objects/media/video/FloatingVideoView.h"

#include "editor/host/FloatingAccentColor.h"
#include "editor/textview/reach/TextViewFocus.h"
#include "objects/media/video/FloatingVideoViewDelegate.h"
#include "platform/desktop/fonts/Fonts.h"

#include <QtWidgets/QLineEdit>

void FloatingVideoView::beginCaptionEdit()
{
    if (m_captionEditor)
        return;
    auto *editor = new QLineEdit(m_record.caption.value_or(QString()), this);
    editor->setFrame(false);
    editor->setAttribute(Qt::WA_TranslucentBackground);
    editor->setStyleSheet(QStringLiteral("QLineEdit { background: transparent; }"));
    editor->setFont(Fonts::system(11));
    QPalette colors = editor->palette();
    colors.setColor(QPalette::Text, floatingObjectAccentColor(*this, overrideColor()));
    editor->setPalette(colors);
    editor->setAlignment(Qt::AlignCenter);
    editor->setPlaceholderText(tr("Caption…"));
    // The view watches the field's events from here on; closeCaptionEditor takes the filter off
    // again.
    editor->installEventFilter(this);
    // Set before the delegate is told, so that the new layout can already count the field in.
    m_captionEditor = editor;
    // The frame takes the caption band before the field shows in it.
    if (FloatingVideoViewDelegate *host = delegate())
        host->floatingVideoViewDidChangeLayout(*this);
    layoutChildren();
    editor->show();
    editor->setFocus(Qt::OtherFocusReason);
    editor->selectAll();
    update();
}

// The returned field stays readable for the caller, because deleteLater waits for the event loop.
QLineEdit *FloatingVideoView::closeCaptionEditor()
{
    QLineEdit *editor = m_captionEditor;
    if (!editor)
        return nullptr;
    // Pointer and filter go before hide(): hiding moves the focus, and the resulting events must
    // not end the edit a second time.
    m_captionEditor = nullptr;
    editor->removeEventFilter(this);
    editor->hide();
    editor->deleteLater();
    return editor;
}

void FloatingVideoView::commitCaptionEdit()
{
    const QLineEdit *editor = closeCaptionEditor();
    if (!editor)
        return;
    const QString trimmed = editor->text().trimmed();
    // Blank text removes the caption, so the record never receives an empty one from here; "  Trip
    // " is stored as "Trip".
    const std::optional<QString> caption =
        trimmed.isEmpty() ? std::nullopt : std::optional<QString>(trimmed);
    setCaption(caption);
    if (FloatingVideoViewDelegate *host = delegate())
        host->floatingVideoViewSetCaption(*this, caption);
    layoutChildren();
    update();
}

void FloatingVideoView::cancelCaptionEdit()
{
    if (!closeCaptionEditor())
        return;
    // The hidden field had the keyboard, so typing goes back to the note.
    if (MirvoTextView *textView = hostTextView())
        focusTextView(*textView, Qt::OtherFocusReason);
    if (FloatingVideoViewDelegate *host = delegate())
        host->floatingVideoViewDidChangeLayout(*this);
    update();
}
