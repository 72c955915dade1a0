/*
 * Shows the title at rest as a copy cut to the width, or a placeholder, and brings the whole text
 * back when editing starts. The uncut title lives in m_title, so a resize and the start of editing
 * work from it and not from what is on screen. m_lastAppliedKey remembers the inputs last shown
 * and is dropped when editing ends, so the next applyStyle builds the idle text again. Return and
 * Tab commit through the host and then move on to the first item.
 */
#include "objects/checklists/ChecklistTitleTextView.h"

#include "model/checklists/ChecklistPanelPalette.h"
#include "model/objects/FloatingChecklist.h"
#include "objects/checklists/ChecklistPanelTextHost.h"

#include <QtCore/QTimer>
#include <QtGui/QKeyEvent>

ChecklistTitleTextView::ChecklistTitleTextView(ChecklistPanelTextHost &host, QWidget *parent)
    : ChecklistPanelTextView(host, maximumCharacters, parent)
{
    setLineWrapMode(QTextEdit::NoWrap);
    setWordWrapMode(QTextOption::NoWrap);
}

void ChecklistTitleTextView::applyStyle(const QString &text, const QFont &font,
                                        const ChecklistPanelPalette &palette,
                                        const std::optional<QList<QColor>> &rainbowPalette,
                                        double opacity)
{
    setRainbowPalette(rainbowPalette);
    const QColor titleColor = palette.titleText.toQColor();
    const AppliedKey key{text,       font.pixelSize(), font.family(),
                         titleColor, opacity,          paletteSignature(rainbowPalette)};
    if (!isCurrentlyEditing() && m_lastAppliedKey == key)
        return;

    QTextCharFormat format;
    format.setFont(font);
    format.setForeground(titleColor);
    const bool rainbow = rainbowPalette && !rainbowPalette->isEmpty();
    // With a rainbow the caret takes the middle colour: index 2 of five colours, and index 2 of
    // four as well.
    setCaretColor(rainbow ? rainbowPalette->at(rainbowPalette->size() / 2) : titleColor);
    setTypingFormat(format);
    setOpacity(opacity);
    m_placeholderFormat = format;
    m_placeholderFormat.setForeground(palette.placeholderText.toQColor());
    // During editing just the look changes. m_title and the key are left as they were, so the
    // typed text is not replaced by the text passed in.
    if (isCurrentlyEditing()) {
        reapplyFormat(format);
        applyRainbowPalette();
        return;
    }
    m_title = text;
    showIdleText();
    m_lastAppliedKey = key;
}

void ChecklistTitleTextView::showIdleText()
{
    const double width = viewport()->width();
    if (m_title.isEmpty()) {
        // The placeholder takes no rainbow.
        replaceText(tr("Untitled checklist"), m_placeholderFormat);
        return;
    }
    const QFontMetricsF metrics(typingFormat().font());
    // At width 0 there is nothing to cut to, and eliding would lose the title, so the whole one is
    // put in.
    replaceText(width > 0 ? metrics.elidedText(m_title, Qt::ElideRight, width) : m_title,
                typingFormat());
    applyRainbowPalette();
}

void ChecklistTitleTextView::resizeEvent(QResizeEvent *event)
{
    ChecklistPanelTextView::resizeEvent(event);
    // There is no key before the first applyStyle, nor between the end of editing and the next
    // applyStyle; a resize then leaves the text alone.
    if (!isCurrentlyEditing() && m_lastAppliedKey)
        showIdleText();
}

void ChecklistTitleTextView::willBeginEditing()
{
    const ChecklistPanelTextHost *panel = host();
    const std::optional<QString> stored = panel ? panel->record().title : std::nullopt;
    // The placeholder goes, and a title cut for showing comes back whole.
    if (!stored || stored->isEmpty())
        replaceText(QString(), typingFormat());
    else if (currentText() != m_title) {
        replaceText(m_title, typingFormat());
        applyRainbowPalette();
    }
}

void ChecklistTitleTextView::didChangeEditing()
{
    if (!isCurrentlyEditing())
        m_lastAppliedKey.reset();
}

void ChecklistTitleTextView::commitText()
{
    if (ChecklistPanelTextHost *panel = host())
        panel->commitTitle(currentText());
}

bool ChecklistTitleTextView::handleCommandKey(QKeyEvent *event)
{
    switch (event->key()) {
    case Qt::Key_Return:
    case Qt::Key_Enter:
        commitAndEditFirstItem();
        return true;
    case Qt::Key_Tab:
        if (event->modifiers() & Qt::ShiftModifier)
            return false;
        commitAndEditFirstItem();
        return true;
    default:
        return ChecklistPanelTextView::handleCommandKey(event);
    }
}

void ChecklistTitleTextView::commitAndEditFirstItem()
{
    ChecklistPanelTextHost *panel = host();
    // A key that arrives while a commit is running must not start a second one.
    if (!commitInFlight())
        commitAndStopEditing();
    if (!panel || panel->record().items.isEmpty())
        return;
    // The id is read after the commit and passed on by value. The zero timer starts the item from
    // the event loop, once this key event has been dealt with.
    const QUuid first = panel->record().items.first().id;
    // The panel's own widget is the context: the step dies with it.
    QTimer::singleShot(0, &panel->panelWidget(),
                       [panel, first] { panel->beginEditingItem(first); });
}
