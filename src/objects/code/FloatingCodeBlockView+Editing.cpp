/*
 * Edits a block's caption and title in place and handles the copy button and the footnote badge.
 * The caption editor is built once and then hidden and shown again, while a title editor is made
 * for each edit and deleted after it. Typed text is trimmed and passed to the hosting, which
 * stores it; m_block is not written here. Both endings clear their state before they hide the
 * editor, because hiding can take its focus and so end the edit a second time.
 */
#include "objects/code/FloatingCodeBlockView.h"

#include "editor/host/FloatingAccentColor.h"
#include "editor/textview/reach/TextViewFocus.h"
#include "editor/textview/reach/TextViewObjects.h"
#include "model/codeblocks/CodeThemePalette.h"
#include "objects/code/CodeBlockHosting.h"
#include "objects/hosting/host/FloatingLayoutReach.h"
#include "objects/hosting/views/TitleEditorEndings.h"
#include "platform/desktop/fonts/Fonts.h"
#include "platform/time/Scheduler.h"
#include "widgets/InlineTitleEditor.h"

#include <QtGui/QClipboard>
#include <QtGui/QGuiApplication>
#include <QtWidgets/QLineEdit>

namespace {

// Blank text becomes no value, so emptying a field removes the title or caption instead of storing
// spaces.
std::optional<QString> trimmedOrNone(const QString &text)
{
    const QString trimmed = text.trimmed();
    return trimmed.isEmpty() ? std::nullopt : std::optional(trimmed);
}

} // namespace

void FloatingCodeBlockView::beginCaptionEditing()
{
    // Starting again during an edit would replace the typed text with the stored caption.
    if (m_editingCaption)
        return;
    m_editingCaption = true;
    if (!m_captionEditor) {
        m_captionEditor = new QLineEdit(this);
        m_captionEditor->setFrame(false);
        m_captionEditor->setAttribute(Qt::WA_MacShowFocusRect, false);
        m_captionEditor->setAlignment(Qt::AlignCenter);
        m_captionEditor->setFont(Fonts::system(11));
        m_captionEditor->setStyleSheet(QStringLiteral("background: transparent;"));
        m_captionEditor->installEventFilter(this);
        // Return and the loss of focus both end with a commit; Escape is caught first.
        connect(m_captionEditor, &QLineEdit::editingFinished, this,
                [this] { endCaptionEditing(true); });
    }
    // Colour, text and place are set at each opening, as they may have changed since the editor
    // was last shown.
    const QColor color = floatingObjectAccentColor(*this, overrideColor());
    QPalette colours = m_captionEditor->palette();
    colours.setColor(QPalette::Text, color);
    QColor placeholder = color;
    placeholder.setAlphaF(0.45f);
    colours.setColor(QPalette::PlaceholderText, placeholder);
    m_captionEditor->setPalette(colours);
    m_captionEditor->setPlaceholderText(tr("Caption"));
    m_captionEditor->setText(m_block.caption.value_or(QString()));
    const Layout parts = layout();
    m_captionEditor->setGeometry(
        QRectF(parts.body.left(), parts.card.bottom() + 4, parts.body.width(), 16).toAlignedRect());
    m_captionEditor->show();
    m_captionEditor->setFocus(Qt::OtherFocusReason);
    m_captionEditor->selectAll();
    update();
}

void FloatingCodeBlockView::endCaptionEditing(bool commit)
{
    if (!m_editingCaption || !m_captionEditor)
        return;
    // Cleared before the editor is hidden and the focus moves, since the loss of focus can raise
    // editingFinished and call this again with a commit. The check above then stops that call, so
    // a caption cancelled with Escape stays cancelled.
    m_editingCaption = false;
    const QString typed = m_captionEditor->text();
    m_captionEditor->hide();
    if (MirvoTextView *text = textView())
        focusTextView(*text, Qt::OtherFocusReason);
    if (commit) {
        const std::optional<QString> caption = trimmedOrNone(typed);
        // An unchanged caption is not sent on, so opening and leaving the editor makes no edit.
        if (caption != m_block.caption)
            withHosting(
                [&caption](CodeBlockHosting &h, const QUuid &id) { h.setCaption(id, caption); });
    }
    update();
}

// A theme with a palette gives its foreground colour; otherwise the text colour of m_theme is
// used, with its # removed, and a middle grey if it cannot be read.
QColor FloatingCodeBlockView::titleColor() const
{
    if (const auto palette = CodeThemes::palette(m_block.codeTheme))
        return CodeThemePalette::colorFromHex(palette->foregroundHex).toQColor();
    const QString hex = QString(m_theme.textHex).remove(u'#');
    return Rgb::fromHex(hex).value_or(Rgb{0.5, 0.5, 0.5, 1}).toQColor();
}

void FloatingCodeBlockView::beginTitleEditing()
{
    if (m_titleEditor)
        return;
    auto *editor = new InlineTitleEditor(this);
    editor->setAccessibleName(tr("Title"));
    editor->setFont(Fonts::system(12, QFont::DemiBold));
    const QColor color = titleColor();
    dressTitleEditor(*editor, color);
    QColor placeholder = color;
    placeholder.setAlphaF(0.5f);
    editor->setPlaceholderColor(placeholder);
    editor->setPlaceholderText(tr("Untitled"));
    editor->setMaximumCharacters(200);
    editor->setText(m_block.title.value_or(QString()));
    editor->selectAll();
    // The first callback closes the editor and commits unless the edit was cancelled; the second
    // only stores the text.
    connectTitleEditorEndings(
        *editor, *this,
        [this](TitleEditorEnd end, const QString &text) { endTitleEditing(end, text); },
        [this](const QString &text) { commitTitle(text); });
    // Set before the cache is emptied, because faceInputs looks at this pointer to decide whether
    // the face shows the title.
    m_titleEditor = editor;
    editor->setGeometry(titleRect().toAlignedRect());
    emptyFaceCache();
    editor->show();
    update();
    editor->setFocus(Qt::OtherFocusReason);
}

void FloatingCodeBlockView::endTitleEditing(TitleEditorEnd end, const QString &text)
{
    if (!m_titleEditor)
        return;
    // The pointer is taken out and the signals are cut before hiding, so a loss of focus caused by
    // hide() cannot commit again. The editor is deleted later because this may run inside one of
    // its own signals.
    InlineTitleEditor *editor = std::exchange(m_titleEditor, nullptr);
    editor->disconnect(this);
    editor->hide();
    editor->deleteLater();
    if (end != TitleEditorEnd::cancelled)
        commitTitle(text);
    // After a loss of focus the focus stays where the user put it.
    if (end != TitleEditorEnd::focusLost)
        if (MirvoTextView *textView = this->textView())
            focusTextView(*textView, Qt::OtherFocusReason);
    // The face without a title is dropped here, after m_titleEditor is null, so the next render
    // draws the title again.
    emptyFaceCache();
    update();
}

void FloatingCodeBlockView::commitTitle(const QString &text)
{
    const std::optional<QString> title = trimmedOrNone(text);
    withHosting([&title](CodeBlockHosting &h, const QUuid &id) { h.setTitle(id, title); });
}

// Without a hosting the plain code goes straight to the clipboard. The feedback shows in both
// cases and is taken back after copyFeedbackSeconds, if the block still exists by then.
void FloatingCodeBlockView::copyFromButton()
{
    if (m_hosting)
        m_hosting->copy(blockID());
    else
        QGuiApplication::clipboard()->setText(m_block.code);
    m_showCopiedFeedback = true;
    update();
    const QPointer<FloatingCodeBlockView> self(this);
    m_copyFeedbackReset = scheduler().schedule(Clock::seconds(copyFeedbackSeconds), this, [self] {
        if (!self)
            return;
        self->m_showCopiedFeedback = false;
        self->update();
    });
}

// Does nothing when the block is in no text view or has no footnote.
void FloatingCodeBlockView::openFootnote()
{
    if (MirvoTextView *text = textView(); text && m_block.footnoteID)
        openFloatingFootnoteBalloon(floatingObjectHost(*text), *m_block.footnoteID);
}
