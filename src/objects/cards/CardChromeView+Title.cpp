/*
 * Works out the title a card shows and runs the editor that replaces it in place. The pointer
 * m_titleEditor doubles as the sign that editing is under way: opening sets it, closing clears it
 * before anything else. Text from the editor is trimmed and cut here, then handed to the kind
 * through commitTitle.
 */
#include "objects/cards/CardChromeView.h"

#include "editor/textview/reach/TextViewFocus.h"
#include "model/values/text/TextCharacters.h"
#include "objects/hosting/FloatingObjectDrawing.h"
#include "objects/hosting/views/TitleEditorEndings.h"
#include "platform/desktop/fonts/Fonts.h"
#include "widgets/CardFonts.h"
#include "widgets/InlineTitleEditor.h"

#include <QtGui/QFontMetricsF>
#include <cmath>

QFont CardChromeView::titleFont() const
{
    return CardFonts::title(look().titlePointSize);
}

QString CardChromeView::shownTitle() const
{
    const QString title =
        TextCharacters::trimmedWhitespaceAndNewlines(recordTitle().value_or(QString()));
    return title.isEmpty() ? tr("Untitled") : title;
}

double CardChromeView::shownTitleWidth() const
{
    const double full = titleRect().width();
    if (m_titleEditor)
        return full;
    return std::min(std::ceil(QFontMetricsF(titleFont()).horizontalAdvance(shownTitle())), full);
}

void CardChromeView::beginTitleEditing()
{
    if (m_titleEditor)
        return;
    const FloatingObjectPalette palette = cardPalette();
    auto *editor = new InlineTitleEditor(this);
    editor->setAccessibleName(tr("Title"));
    dressTitleEditor(*editor, palette.textColor(look().editorStrength).toQColor());
    editor->setAttribute(Qt::WA_MacShowFocusRect, false);
    editor->setPlaceholderColor(palette.textColor(look().placeholderStrength).toQColor());
    editor->setPlaceholderText(tr("Untitled"));
    editor->setText(recordTitle().value_or(QString()));
    editor->selectAll();
    connectTitleEditorEndings(
        *editor, *this,
        [this](TitleEditorEnd end, const QString &text) {
            // Cancelling passes no text, so nothing is committed. Losing focus still commits, but
            // leaves the keyboard where it went.
            endTitleEditing(end == TitleEditorEnd::cancelled ? std::nullopt : std::optional(text),
                            end != TitleEditorEnd::focusLost);
        },
        [this](const QString &text) { commitTitleText(text); });
    // Must precede the layout, which returns early while the pointer is null.
    m_titleEditor = editor;
    layoutTitleEditor();
    editor->show();
    attentionChanged();
    update();
    editor->setFocus(Qt::OtherFocusReason);
}

void CardChromeView::layoutTitleEditor()
{
    if (!m_titleEditor)
        return;
    // The editor is not scaled: it sits where the title is drawn, in a font of the same size.
    const double scale = cardScale();
    m_titleEditor->setFont(Fonts::system(look().titlePointSize * scale, QFont::DemiBold));
    m_titleEditor->setGeometry(cardTransform().mapRect(titleRect()).toAlignedRect());
}

void CardChromeView::endTitleEditing(const std::optional<QString> &text, bool refocus)
{
    // Cleared first, so a second call made while the editor is being hidden finds null and
    // returns.
    InlineTitleEditor *editor = std::exchange(m_titleEditor, nullptr);
    if (!editor)
        return;
    editor->disconnect(this);
    editor->hide();
    // Deferred, since the call may come from one of the editor's own signals.
    editor->deleteLater();
    attentionChanged();
    if (MirvoTextView *host = hostTextView(); host && refocus && window())
        focusTextView(*host, Qt::OtherFocusReason);
    update();
    if (text)
        commitTitleText(*text);
}

void CardChromeView::commitTitleText(const QString &text)
{
    const QString trimmed = TextCharacters::trimmedWhitespaceAndNewlines(text);
    // A title of blanks alone is stored as none, not as an empty string.
    if (trimmed.isEmpty()) {
        commitTitle(std::nullopt);
        return;
    }
    const std::optional<qsizetype> limit = look().titleLimit;
    // With the default limit of 60, a title of 75 graphemes keeps its first 60.
    commitTitle(limit ? TextCharacters::leadingGraphemes(trimmed, *limit) : trimmed);
}
