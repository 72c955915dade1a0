#include "objects/tables/view/FloatingTableView.h"

#include "model/values/text/TextCharacters.h"
#include "objects/hosting/views/CaptionStepName.h"
#include "objects/tables/cells/FloatingTableCellEditor.h"
#include "platform/desktop/fonts/Fonts.h"

#include <QtGui/QKeyEvent>
#include <QtWidgets/QLineEdit>
#include <cmath>

QLineEdit *FloatingTableView::captionEditor()
{
    if (!m_captionEditor) {
        m_captionEditor = new QLineEdit(this);
        m_captionEditor->setFrame(false);
        m_captionEditor->setAttribute(Qt::WA_MacShowFocusRect, false);
        m_captionEditor->setFont(Fonts::system(11));
        m_captionEditor->setAlignment(Qt::AlignCenter);
        QPalette transparent = m_captionEditor->palette();
        transparent.setColor(QPalette::Base, Qt::transparent);
        m_captionEditor->setPalette(transparent);
        m_captionEditor->hide();
        m_captionEditor->installEventFilter(this);
    }
    return m_captionEditor;
}

bool FloatingTableView::eventFilter(QObject *watched, QEvent *event)
{
    if (watched == m_captionEditor) {
        // Return stores the caption and Escape drops it; neither reaches the note's text.
        const int key = event->type() == QEvent::KeyPress ? static_cast<QKeyEvent *>(event)->key()
                                                          : Qt::Key_unknown;
        if (key == Qt::Key_Return || key == Qt::Key_Enter || key == Qt::Key_Escape) {
            endCaptionEditing(key != Qt::Key_Escape);
            return true;
        }
        if (event->type() == QEvent::FocusOut && m_isEditingCaption)
            endCaptionEditing(true);
    }
    return FloatingObjectView::eventFilter(watched, event);
}

void FloatingTableView::beginCaptionEditing()
{
    if (m_isEditingCaption)
        return;
    commitActiveEditor();
    m_isEditingCaption = true;
    QLineEdit *field = captionEditor();
    field->setText(m_record.caption.value_or(QString()));
    const TablePalette palette = tablePalette();
    QPalette colors = field->palette();
    colors.setColor(QPalette::Text, palette.bodyText.withAlpha(0.7).toQColor());
    colors.setColor(QPalette::PlaceholderText, palette.bodyText.withAlpha(0.45).toQColor());
    field->setPalette(colors);
    field->setFont(objectFont(11, QFont::Normal));
    field->setAlignment(Qt::AlignCenter);
    field->setPlaceholderText(tr("Caption"));
    invalidateLayoutCache();
    fitHeightToLayout();
    positionToolbar();
    const QRectF card(
        0, 0, frame().width(),
        std::max(currentLayout().totalSize.height() - Layout::captionBandHeight, 0.0));
    const QRectF line = toWidget(captionRect(card));
    field->setGeometry(int(std::lround(line.x())), int(std::lround(line.y())),
                       int(std::lround(line.width())), int(std::lround(line.height())));
    field->show();
    if (window())
        field->setFocus(Qt::OtherFocusReason);
    field->selectAll();
    update();
}

void FloatingTableView::endCaptionEditing(bool commit)
{
    if (!m_isEditingCaption)
        return;
    QLineEdit *field = captionEditor();
    const bool hadKeyboard = field->hasFocus();
    m_isEditingCaption = false;
    field->hide();
    if (hadKeyboard)
        setFocus(Qt::OtherFocusReason);
    if (commit && storeCaption(field->text()))
        return;
    // The caption band may come or go with the editor.
    layoutAfterChange();
}

bool FloatingTableView::storeCaption(const QString &typed)
{
    const QString caption = TextCharacters::trimmedWhitespaceAndNewlines(typed);
    const QString old = m_record.caption.value_or(QString());
    if (caption == old)
        return false;
    FloatingTable edited = m_record;
    edited.caption = caption.isEmpty() ? std::nullopt : std::optional(caption);
    commitRecord(edited, captionStepName(old, caption));
    return true;
}

void FloatingTableView::endEditsInProgress()
{
    commitActiveEditor();
    endCaptionEditing(true);
}

void FloatingTableView::storeEditsInProgress()
{
    if (FloatingTableCellEditor *editor = m_activeEditor)
        editor->store();
    if (m_isEditingCaption)
        storeCaption(captionEditor()->text());
}
