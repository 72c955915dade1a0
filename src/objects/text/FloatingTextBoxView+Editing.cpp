/*
 * Moves the text box in and out of its three inline edits: body text, title and caption. Each edit
 * has a flag that makes a second begin or a stray end return at once, and none can begin while the
 * record is behind the text. Typed body text goes straight into the record and then to the host,
 * while titles and captions are trimmed and handed to the host on commit. Font size changes follow
 * the record-first path too, with the editor restyled before the host hears of them.
 */
#include "objects/text/FloatingTextBoxView.h"

#include "model/values/AssignIfChanged.h"
#include "objects/text/FloatingTextBoxEditor.h"
#include "objects/text/TextBoxHost.h"
#include "platform/desktop/fonts/Fonts.h"

#include <QtGui/QKeyEvent>
#include <QtWidgets/QLineEdit>
#include <cmath>

namespace {

// Trimmed; none when nothing is left.
std::optional<QString> trimmedOrNone(const QString &text)
{
    const QString trimmed = text.trimmed();
    return trimmed.isEmpty() ? std::nullopt : std::optional(trimmed);
}

// Rounds before clamping, so 13.5 becomes 14, 7.4 becomes 8 and 60 becomes 48.
double clampedFontSize(double size)
{
    return std::clamp(std::round(size), 8.0, 48.0);
}

} // namespace

void FloatingTextBoxView::enterEditingMode()
{
    if (m_editingMode || m_record.isBehindText)
        return;
    m_editingMode = true;
    m_typingStepStarts = true;
    m_editor->setReadOnly(false);
    m_editor->setTextInteractionFlags(Qt::TextEditorInteraction);
    m_editor->moveCursor(QTextCursor::End);
    m_editor->setFocus(Qt::MouseFocusReason);
    QWidget::update();
}

void FloatingTextBoxView::leaveEditingMode()
{
    if (!m_editingMode)
        return;
    m_editingMode = false;
    // Read before the editor is locked, so the note takes the focus only if this editor was
    // holding it.
    const bool hadFocus = m_editor->hasFocus();
    m_editor->setReadOnly(true);
    m_editor->setTextInteractionFlags(Qt::NoTextInteraction);
    if (hadFocus && m_host)
        m_host->focusNote();
    QWidget::update();
}

void FloatingTextBoxView::editorTextChanged()
{
    if (m_suppressTextChange)
        return;
    m_record.text = m_editor->plainText();
    m_record.hyperlinks = m_editor->hyperlinks();
    // The exchange passes true for the first change after the flag was raised and false for those
    // that follow, which marks where a new typing step begins.
    if (m_host)
        m_host->textDidChange(*this, std::exchange(m_typingStepStarts, false));
}

void FloatingTextBoxView::beginTitleEditing()
{
    if (m_editingTitle || m_record.isBehindText)
        return;
    // Raised before the layout calls below, because editorArea() and layOutTitleEditor() read it
    // to make room for a title that may not exist yet.
    m_editingTitle = true;
    leaveEditingMode();
    styleTitleEditor();
    m_titleEditor->setText(m_record.title.value_or(QString()));
    m_titleEditor->show();
    layOutEditor();
    layOutControls();
    QWidget::update();
    m_titleEditor->setFocus(Qt::OtherFocusReason);
    m_titleEditor->selectAll();
}

void FloatingTextBoxView::endTitleEditing(bool commit)
{
    if (!m_editingTitle)
        return;
    const std::optional<QString> title = trimmedOrNone(m_titleEditor->text());
    // Cleared before hide(): losing focus makes the line edit emit editingFinished, and its
    // handler would otherwise end the edit a second time.
    m_editingTitle = false;
    m_titleEditor->hide();
    if (commit && m_host)
        m_host->setTitle(*this, title);
    layOutEditor();
    layOutControls();
    QWidget::update();
}

void FloatingTextBoxView::beginCaptionEditing()
{
    if (m_editingCaption || m_record.isBehindText)
        return;
    m_editingCaption = true;
    if (!m_captionEditor) {
        m_captionEditor = new QLineEdit(this);
        m_captionEditor->setFrame(false);
        m_captionEditor->setFont(Fonts::system(11));
        m_captionEditor->setAlignment(Qt::AlignCenter);
        m_captionEditor->setStyleSheet(
            QStringLiteral("background: transparent; border-radius: 4px"));
        m_captionEditor->setPlaceholderText(tr("Caption"));
        m_captionEditor->installEventFilter(this);
        connect(m_captionEditor, &QLineEdit::returnPressed, this,
                [this] { endCaptionEditing(true); });
        // Covers leaving the field by a focus change. Return emits this signal as well, so the
        // flag check keeps one edit from being committed twice.
        connect(m_captionEditor, &QLineEdit::editingFinished, this, [this] {
            if (m_editingCaption)
                endCaptionEditing(true);
        });
    }
    m_captionEditor->setText(m_record.caption.value_or(QString()));
    QPalette colors = m_captionEditor->palette();
    QColor placeholder = m_textColor;
    placeholder.setAlphaF(0.45);
    colors.setColor(QPalette::Text, m_textColor);
    colors.setColor(QPalette::PlaceholderText, placeholder);
    m_captionEditor->setPalette(colors);
    const Rect b = body();
    m_captionEditor->setGeometry(toWidget({b.minX(), b.maxY() + 6, b.width(), 22}).toRect());
    m_captionEditor->show();
    m_captionEditor->raise();
    if (m_host)
        m_host->refreshWrap();
    m_captionEditor->setFocus(Qt::OtherFocusReason);
    m_captionEditor->selectAll();
    QWidget::update();
}

void FloatingTextBoxView::endCaptionEditing(bool commit)
{
    if (!m_editingCaption)
        return;
    m_editingCaption = false;
    m_captionEditor->hide();
    const std::optional<QString> caption = trimmedOrNone(m_captionEditor->text());
    if (m_host)
        m_host->focusNote();
    // A changed caption goes to the host alone; a cancelled or unchanged one falls through to
    // refreshWrap(), which matches the call made when editing began.
    if (commit && caption != m_record.caption && m_host) {
        m_host->setCaption(*this, caption);
        QWidget::update();
        return;
    }
    if (m_host)
        m_host->refreshWrap();
    QWidget::update();
}

bool FloatingTextBoxView::eventFilter(QObject *watched, QEvent *event)
{
    // Escape discards the edit in either line edit. Returning true keeps the key from travelling
    // further.
    if (event->type() == QEvent::KeyPress &&
        static_cast<QKeyEvent *>(event)->key() == Qt::Key_Escape) {
        if (watched == m_titleEditor && m_editingTitle) {
            endTitleEditing(false);
            if (m_host)
                m_host->focusNote();
            return true;
        }
        if (watched == m_captionEditor && m_editingCaption) {
            endCaptionEditing(false);
            return true;
        }
    }
    return FloatingObjectView::eventFilter(watched, event);
}

void FloatingTextBoxView::setFontSize(const std::optional<double> &size)
{
    // Stays empty when no size is given, which clears the box's own size and brings back the base
    // font.
    std::optional<double> wanted;
    if (size) {
        if (!std::isfinite(*size))
            return;
        wanted = clampedFontSize(*size);
    }
    if (!assignIfChanged(m_record.fontSize, wanted))
        return;
    applyFont();
    if (m_host)
        m_host->setFontSize(*this, wanted);
}

void FloatingTextBoxView::adjustFontSize(double delta)
{
    const QFont font = effectiveFont();
    // pixelSize() is -1 for a font set in points, hence the fallback to the point size.
    const double current = font.pixelSize() > 0 ? font.pixelSize() : font.pointSizeF();
    const double next = clampedFontSize(current + delta);
    // At a limit nothing is sent: 48 plus 2 clamps back to 48, which equals the current size.
    if (next != current)
        setFontSize(next);
}
