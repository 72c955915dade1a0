#include "objects/cards/progress/FloatingProgressView.h"

#include "editor/textview/reach/TextViewFocus.h"
#include "model/objects/FloatingObjectPalette.h"
#include "objects/cards/progress/ProgressCardFonts.h"
#include "objects/hosting/FloatingObjectDrawing.h"
#include "widgets/InlineTitleEditor.h"

#include <QtGui/QFontMetricsF>
#include <cmath>

namespace {

enum class ProgressTitleEnd { returned, focusLost, cancelled };

} // namespace

void FloatingProgressView::beginTitleEditing()
{
    if (m_titleEditor)
        return;
    const ProgressCardLayout parts = layout();
    const QFont &font = ProgressCardFonts::title();
    const QFontMetricsF metrics(font);
    const double height = std::ceil(metrics.ascent() + metrics.descent());
    const QRectF box(parts.title.left(), parts.header.center().y() - height / 2,
                     parts.title.width(), height);

    const FloatingObjectPalette colors = objectPalette();
    auto *editor = new InlineTitleEditor(this);
    editor->setAccessibleName(tr("Title"));
    editor->setFrame(false);
    editor->setTextMargins(0, 0, 0, 0);
    editor->setFont(font);
    QPalette palette = editor->palette();
    palette.setColor(QPalette::Text, colors.textColor(0.92).toQColor());
    palette.setColor(QPalette::Base, Qt::transparent);
    editor->setPalette(palette);
    editor->setPlaceholderColor(colors.textColor(0.5).toQColor());
    editor->setPlaceholderText(tr("Untitled"));
    editor->setText(m_progress.title.value_or(QString()));
    editor->selectAll();
    const QPointer<FloatingProgressView> self(this);
    connect(editor, &InlineTitleEditor::returned, this, [self](const QString &text) {
        if (self)
            self->titleEditorDidEnd(int(ProgressTitleEnd::returned), text);
    });
    connect(editor, &InlineTitleEditor::focusLost, this, [self](const QString &text) {
        if (self)
            self->titleEditorDidEnd(int(ProgressTitleEnd::focusLost), text);
    });
    connect(editor, &InlineTitleEditor::cancelled, this, [self] {
        if (self)
            self->titleEditorDidEnd(int(ProgressTitleEnd::cancelled), QString());
    });
    connect(editor, &InlineTitleEditor::draftPersisted, this, [self](const QString &text) {
        if (self)
            self->commitTitleEdit(text);
    });
    m_titleEditor = editor;
    editor->setGeometry(cardTransform().mapRect(box).toAlignedRect());
    editor->show();
    editor->setFocus(Qt::OtherFocusReason);
    update();
}

void FloatingProgressView::titleEditorDidEnd(int outcome, const QString &text)
{
    const auto end = ProgressTitleEnd(outcome);
    endTitleEditing(std::nullopt, end != ProgressTitleEnd::focusLost);
    // After a loss of focus the focus stays where the user put it.
    if (end != ProgressTitleEnd::cancelled)
        commitTitleEdit(text);
}

void FloatingProgressView::endTitleEditing(const std::optional<QString> &committing,
                                           bool restoreFocus)
{
    if (!m_titleEditor)
        return;
    InlineTitleEditor *editor = std::exchange(m_titleEditor, nullptr);
    editor->disconnect(this);
    if (restoreFocus)
        if (MirvoTextView *text = hostTextView())
            focusTextView(*text, Qt::OtherFocusReason);
    editor->hide();
    editor->deleteLater();
    update();
    if (committing)
        commitTitleEdit(*committing);
}

void FloatingProgressView::commitTitleEdit(const QString &text)
{
    FloatingProgress renamed = m_progress;
    renamed.title = text.isEmpty() ? std::nullopt : std::optional(text);
    store(renamed, QStringLiteral("Rename Progress"));
}
