/*
 * Adapts a rich text edit to a one-paragraph caption. Text set by the owner or pasted goes through
 * the same line-break filter, and keys and focus changes are turned into the committed and
 * abandoned signals. The editor neither hides itself nor stores the caption when an edit ends;
 * that is left to whoever listens.
 */
#include "objects/media/images/ImageCaptionEditor.h"

#include "objects/media/images/ImageViewGeometry.h"
#include "platform/desktop/fonts/Fonts.h"
#include "widgets/OverlayTextEdit.h"

#include <QtCore/QMimeData>
#include <QtGui/QKeyEvent>
#include <QtGui/QTextCursor>

namespace {

bool isReturnKey(const QKeyEvent &event)
{
    return event.key() == Qt::Key_Return || event.key() == Qt::Key_Enter;
}

QString asOneLine(QString text)
{
    // The pair goes first, so that a Windows line break becomes one space and not two.
    text.replace(QLatin1String("\r\n"), QLatin1String(" "));
    for (const char16_t breakCharacter : {u'\n', u'\r', u'\u2028', u'\u2029'})
        text.replace(QChar(breakCharacter), QChar(u' '));
    return text;
}

} // namespace

ImageCaptionEditor::ImageCaptionEditor(QWidget *parent) : QTextEdit(parent)
{
    OverlayTextEdit::prepare(*this);
    setLineWrapMode(QTextEdit::WidgetWidth);
    setWordWrapMode(QTextOption::WrapAtWordBoundaryOrAnywhere);
    setFont(Fonts::system(ImageViewGeometry::captionFontPoints));
    document()->setDocumentMargin(0);
    setPlaceholderText(tr("Caption"));
    setTabChangesFocus(true);
    connect(this, &QTextEdit::textChanged, this, &ImageCaptionEditor::edited);
    hide();
}

void ImageCaptionEditor::setCaptionText(const QString &text)
{
    // Keeps the edited signal for changes made by the user; filling the field does not emit it.
    const QSignalBlocker quiet(this);
    setPlainText(asOneLine(text));
    QTextCursor all(document());
    all.select(QTextCursor::Document);
    QTextBlockFormat centred;
    centred.setAlignment(Qt::AlignHCenter);
    all.mergeBlockFormat(centred);
    setAlignment(Qt::AlignHCenter);
    // With everything selected, the first key typed replaces the old caption.
    selectAll();
}

void ImageCaptionEditor::setColors(const QColor &text, const QColor &placeholder)
{
    QPalette colours = palette();
    colours.setColor(QPalette::Text, text);
    colours.setColor(QPalette::PlaceholderText, placeholder);
    setPalette(colours);
}

bool ImageCaptionEditor::event(QEvent *event)
{
    // Return and Escape end the edit here, before the note's shortcuts see them.
    if (event->type() == QEvent::ShortcutOverride) {
        const auto *key = static_cast<QKeyEvent *>(event);
        if (key->key() == Qt::Key_Escape || isReturnKey(*key)) {
            // Accepting the override makes Qt deliver the key as an ordinary press, which
            // keyPressEvent then handles.
            event->accept();
            return true;
        }
    }
    return QTextEdit::event(event);
}

void ImageCaptionEditor::keyPressEvent(QKeyEvent *event)
{
    if (event->key() == Qt::Key_Escape) {
        Q_EMIT abandoned();
        return;
    }
    // Modifiers are not looked at, so Shift+Return commits as well. The base class does not see
    // the key, so no line break is inserted.
    if (isReturnKey(*event)) {
        Q_EMIT committed();
        return;
    }
    QTextEdit::keyPressEvent(event);
}

void ImageCaptionEditor::focusOutEvent(QFocusEvent *event)
{
    QTextEdit::focusOutEvent(event);
    // The editor's own context menu takes the focus only for a moment, and another window
    // coming forward leaves it where it is.
    if (event->reason() == Qt::PopupFocusReason || event->reason() == Qt::ActiveWindowFocusReason ||
        !isVisible())
        return;
    // Reached by a click elsewhere and by Tab, which moves the focus here. An editor that is
    // already hidden has returned above, so hiding it first avoids a commit.
    Q_EMIT committed();
}

// Takes the plain text only, so formatting is lost, and content without text inserts nothing.
void ImageCaptionEditor::insertFromMimeData(const QMimeData *source)
{
    if (source && source->hasText())
        insertPlainText(asOneLine(source->text()));
}
