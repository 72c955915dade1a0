/*
 * Edits an image's caption in place: an editor appears over the caption area, the view's frame
 * follows the text as it is typed, and the final text goes to the delegate. beginCaptionEditing
 * remembers where the body lies in the parent, and later frame changes start from that point so
 * the picture does not wander. m_editingCaption marks the time between begin and end, and late
 * signals are dropped by testing it. requestCaption is the way in that copes with a turned image,
 * by offering to reset its rotation first.
 */
#include "objects/media/images/FloatingImageView.h"

#include "editor/textview/TextScrollGuard.h"
#include "editor/textview/reach/TextViewFocus.h"
#include "objects/media/images/FloatingImageViewDelegate.h"
#include "objects/media/images/ImageCaptionEditor.h"
#include "platform/time/Scheduler.h"

#include <QtWidgets/QApplication>
#include <QtWidgets/QMessageBox>
#include <QtWidgets/QPushButton>

namespace {

// The opacity of the accent colour when it is used for the placeholder.
constexpr double placeholderAlpha = 0.45;
// The editor comes into view with this much room around it.
constexpr double captionRevealMargin = 12;

// Tells whether a window-modal dialog is up anywhere below the window. Hidden dialogs may live on
// as children, so visibility is tested as well.
bool showsSheet(const QWidget &window)
{
    const QList<QDialog *> dialogs = window.findChildren<QDialog *>();
    return std::any_of(dialogs.cbegin(), dialogs.cend(), [](const QDialog *dialog) {
        return dialog->isVisible() && dialog->windowModality() == Qt::WindowModal;
    });
}

} // namespace

void FloatingImageView::beginCaptionEditing()
{
    // A second start would replace the text being typed with the stored caption.
    if (m_editingCaption)
        return;
    // Without a parent there is no place to hold, and the frame is then left alone throughout the
    // edit.
    m_captionEditingBodyOrigin =
        parentWidget() ? std::optional(bodyOriginInParent()) : std::nullopt;
    const QString text = m_caption.value_or(QString());
    m_captionEditorShowsPlaceholder = text.isEmpty();
    // The editor is made once and reused, which also keeps each signal connected once; connecting
    // again on a later edit would run the handlers twice.
    if (!m_captionEditor) {
        m_captionEditor = new ImageCaptionEditor(this);
        connect(m_captionEditor, &ImageCaptionEditor::committed, this,
                [this] { endCaptionEditing(true); });
        connect(m_captionEditor, &ImageCaptionEditor::abandoned, this,
                [this] { endCaptionEditing(false); });
        connect(m_captionEditor, &ImageCaptionEditor::edited, this,
                &FloatingImageView::captionTextEdited);
    }
    // Done while m_editingCaption is still false, so an edited signal raised by it would be
    // ignored by captionTextEdited.
    m_captionEditor->setCaptionText(text);
    m_editingCaption = true;
    QColor placeholder = accentColor();
    placeholder.setAlphaF(float(placeholderAlpha));
    m_captionEditor->setColors(accentColor(), placeholder);
    // The frame is settled before layoutCaptionEditor reads the layout to place the editor.
    if (m_captionEditingBodyOrigin)
        setFrameForBodyOrigin(*m_captionEditingBodyOrigin);
    layoutCaptionEditor();
    m_captionEditor->show();
    m_captionEditor->setFocus(Qt::OtherFocusReason);
    update();
    m_scheduler.post(this, [this] {
        MirvoTextView *text = textView();
        // The edit may have ended between the post and this run, so the state is tested again.
        if (!m_editingCaption || !m_captionEditor || !text)
            return;
        // The editor's geometry is relative to this view; adding pos() brings it into the parent's
        // coordinates.
        const QRectF editor = QRectF(m_captionEditor->geometry())
                                  .translated(pos())
                                  .adjusted(-captionRevealMargin, -captionRevealMargin,
                                            captionRevealMargin, captionRevealMargin);
        TextScrollGuard::of(*text).scrollRectToVisible(editor);
    });
}

void FloatingImageView::captionTextEdited()
{
    if (!m_editingCaption)
        return;
    // The placeholder state is decided when editing begins and ends with the first edit; deleting
    // the text again does not bring it back.
    m_captionEditorShowsPlaceholder = false;
    if (m_captionEditingBodyOrigin)
        setFrameForBodyOrigin(*m_captionEditingBodyOrigin);
    layoutCaptionEditor();
    // Told after the frame has its new size, so the delegate finds the layout already changed.
    withDelegate([this](FloatingImageViewDelegate &d) { d.imageViewDidChangeLayout(*this); });
    update();
}

void FloatingImageView::layoutCaptionEditor()
{
    if (!m_captionEditor)
        return;
    const Rect editor = layout().captionEditorRect();
    // Rounds outwards to whole pixels, so the editor covers the full fractional rectangle.
    m_captionEditor->setGeometry(
        QRectF(toWidget(editor.origin), editor.size.toQSizeF()).toAlignedRect());
}

void FloatingImageView::endCaptionEditing(bool commit)
{
    if (!m_editingCaption)
        return;
    const std::optional<Point> origin = std::exchange(m_captionEditingBodyOrigin, std::nullopt);
    const QString typed = m_captionEditor ? m_captionEditor->text() : QString();
    // Cleared before the editor is hidden and the focus moved: a commit or abandon signal raised
    // by either comes back here and stops at the guard above.
    m_editingCaption = false;
    m_captionEditorShowsPlaceholder = false;
    // After a loss of the focus it stays where the user put it.
    const bool hadFocus = m_captionEditor && m_captionEditor->hasFocus();
    // Hiding takes the focus away, which is why hadFocus is read first.
    if (m_captionEditor)
        m_captionEditor->hide();
    if (MirvoTextView *text = textView(); text && hadFocus)
        focusTextView(*text, Qt::OtherFocusReason);
    if (commit) {
        const QString trimmed = typed.trimmed();
        const bool hadCaption = m_caption && !m_caption->isEmpty();
        // Leaving an empty editor is a change just when there was a caption to remove. With a
        // stored "Cat", typing " Cat " trims to the same text and changes nothing.
        const bool changed = trimmed.isEmpty() ? hadCaption : trimmed != m_caption;
        if (changed) {
            const std::optional<QString> stored =
                trimmed.isEmpty() ? std::nullopt : std::optional(trimmed);
            // Neither m_caption nor the frame is written here; the text goes to the delegate, with
            // no value standing for a removed caption.
            withDelegate(
                [&](FloatingImageViewDelegate &d) { d.imageViewSetCaption(*this, stored); });
            update();
            return;
        }
    }
    // Reached when the edit was abandoned or changed nothing. The frame may have been sized for
    // the typed text, so it is set again from the remembered place now that editing is over.
    if (origin) {
        setFrameForBodyOrigin(*origin);
        withDelegate([this](FloatingImageViewDelegate &d) { d.imageViewDidChangeLayout(*this); });
    }
    update();
}

void FloatingImageView::requestCaption()
{
    if (ImageViewGeometry::isUpright(m_rotation)) {
        beginCaptionEditing();
        return;
    }
    QWidget *top = window();
    // A view without a parent is its own window and has nowhere to put the question. A dialog
    // already up on the window keeps a second one from stacking over it.
    if (top == this || showsSheet(*top))
        return;
    auto *alert = new QMessageBox(top);
    // The alert frees itself on closing. open() returns at once, so the answer is handled in the
    // finished connection.
    alert->setAttribute(Qt::WA_DeleteOnClose);
    alert->setWindowModality(Qt::WindowModal);
    alert->setIconPixmap(QApplication::windowIcon().pixmap(64, 64));
    alert->setText(tr("Reset rotation to add a caption?"));
    alert->setInformativeText(tr("Captions need an upright image."));
    QPushButton *reset = alert->addButton(tr("Reset Rotation"), QMessageBox::AcceptRole);
    alert->addButton(tr("Cancel"), QMessageBox::RejectRole);
    connect(alert, &QMessageBox::finished, this, [this, alert, reset] {
        if (alert->clickedButton() != reset)
            return;
        withDelegate([this](FloatingImageViewDelegate &d) { d.imageViewResetRotation(*this); });
        // Once the alert has handed the focus back.
        m_scheduler.post(this, [this] {
            // Tested again, since the request to the delegate does not by itself prove that the
            // rotation was reset.
            if (ImageViewGeometry::isUpright(m_rotation))
                beginCaptionEditing();
        });
    });
    alert->open();
}
