/*
 * Builds the card's context menu, shows it, and runs the in-place caption edit that the menu can
 * start. Menu items are assembled from the card's state at the moment of opening, and changes to
 * the footnote, reminder, colour and caption are passed to callbacks in m_host. A caption edit
 * runs from beginCaptionEditing, which enlarges the frame and puts an editor beside the card, to
 * endCaptionEditing, which stores the text through the host or sets the frame height back. Both
 * read m_editingCaption through marks(), so the order in which they measure the body and switch
 * that flag matters.
 */
#include "objects/references/frame/ReferenceCardFrameView.h"

#include "editor/host/FloatingAccentColor.h"
#include "objects/color/ObjectColorController.h"
#include "objects/hosting/views/TitleEditorEndings.h"
#include "platform/desktop/fonts/Fonts.h"
#include "widgets/InlineTitleEditor.h"

#include <QtWidgets/QMenu>

namespace {

// One runner serves all cards, created on first use; while it is empty, runMenu falls back to the
// menu's own exec.
ReferenceCardFrameView::MenuRunner &lentMenuRunner()
{
    static ReferenceCardFrameView::MenuRunner runner;
    return runner;
}

} // namespace

void ReferenceCardFrameView::setMenuRunner(MenuRunner runner)
{
    lentMenuRunner() = std::move(runner);
}

void ReferenceCardFrameView::addMenuItem(QMenu &menu, const QString &title,
                                         std::function<void()> action, bool enabled)
{
    QAction *item = menu.addAction(title);
    item->setEnabled(enabled);
    // After the menu has closed, and only while the card is still there.
    connect(item, &QAction::triggered, this, std::move(action), Qt::QueuedConnection);
}

std::unique_ptr<QMenu> ReferenceCardFrameView::makeContextMenu()
{
    auto menu = std::make_unique<QMenu>();
    addOwnMenuItems(*menu);
    // A kind with no caption strip gets no caption item, matching the guard in
    // beginCaptionEditing.
    if (m_frameValues.captionStrip > 0) {
        const std::optional<QString> shown = caption();
        addMenuItem(*menu, shown && !shown->isEmpty() ? tr("Edit Caption…") : tr("Caption…"),
                    [this] { beginCaptionEditing(); });
    }
    menu->addMenu(colorController().colorMenu(menu.get()));
    menu->addSeparator();
    if (offersFootnotesAndReminders()) {
        // One callback both inserts and removes; only the title depends on whether a footnote
        // exists now.
        addMenuItem(*menu, hasFootnote() ? tr("Remove Footnote") : tr("Insert Footnote…"), [this] {
            if (m_host.toggleFootnote)
                m_host.toggleFootnote(*this);
        });
        addReminderItem(*menu);
        menu->addSeparator();
    }
    addMenuItem(*menu, m_names.deleteTitle, [this] { deleteCard(); });
    return menu;
}

void ReferenceCardFrameView::addReminderItem(QMenu &menu)
{
    // A host without a reminder callback counts as having no reminder, which leads to the Set item
    // below.
    const std::optional<QUuid> reminder = m_host.reminder ? m_host.reminder(*this) : std::nullopt;
    if (reminder && m_host.removeReminder) {
        // The id is copied into the action, so the item removes the reminder it was built for,
        // even though it runs after this function has returned.
        addMenuItem(menu, tr("Remove Reminder"),
                    [this, id = *reminder] { m_host.removeReminder(*this, id); });
        return;
    }
    // Without an openReminder callback the item is still listed, but disabled.
    addMenuItem(
        menu, tr("Set Reminder…"), [this] { openReminderPanel(); }, bool(m_host.openReminder));
}

void ReferenceCardFrameView::openReminderPanel()
{
    if (m_host.openReminder)
        m_host.openReminder(*this, caption().value_or(QString()));
}

void ReferenceCardFrameView::presentContextMenu(const QPoint &globalPosition)
{
    // The menu dies when this function returns, before the queued actions run, so the shared items
    // capture the card and not the menu.
    const std::unique_ptr<QMenu> menu = makeContextMenu();
    runMenu(*menu, globalPosition);
}

void ReferenceCardFrameView::runMenu(QMenu &menu, const QPoint &globalPosition)
{
    if (const MenuRunner &runner = lentMenuRunner())
        runner(menu, globalPosition);
    else
        menu.exec(globalPosition);
}

FloatingObjectColorController &ReferenceCardFrameView::colorController()
{
    return colorControllerFor(m_names.colorAction, [this] {
        FloatingObjectColorController::Binding binding;
        binding.read = [this] {
            return colorSelection();
        };
        binding.commit = [this](const FloatingObjectColorSelection &chosen,
                                const QString &actionName) {
            if (m_host.setColor)
                m_host.setColor(*this, chosen, actionName);
        };
        binding.accent = [this] {
            return Rgb::fromQColor(floatingObjectAccentColor(*this, overrideColor()));
        };
        return binding;
    });
}

InlineTitleEditor *ReferenceCardFrameView::captionEditor() const
{
    return m_captionEditor;
}

void ReferenceCardFrameView::beginCaptionEditing()
{
    if (m_editingCaption || m_frameValues.captionStrip <= 0 || !parentWidget())
        return;
    // Measured before the flag is set: from then on marks() reports a caption, and the body would
    // be computed with a strip the frame has not yet grown to hold.
    const double bodyHeight = bodyInFrame().height();
    m_editingCaption = true;
    auto *editor = new InlineTitleEditor(parentWidget());
    editor->setAlignment(Qt::AlignCenter);
    editor->setFont(Fonts::system(11));
    QColor ink = floatingObjectAccentColor(*this, overrideColor());
    ink.setAlphaF(0.85f);
    dressTitleEditor(*editor, ink);
    ink.setAlphaF(0.4f);
    editor->setPlaceholderColor(ink);
    editor->setPlaceholderText(tr("Caption"));
    editor->setText(caption().value_or(QString()));
    // Every ending except a cancel commits. The text passed here is ignored because
    // endCaptionEditing reads it from the editor.
    connectTitleEditorEndings(*editor, *this, [this](TitleEditorEnd end, const QString &) {
        endCaptionEditing(end != TitleEditorEnd::cancelled);
    });
    m_captionEditor = editor;
    // The strip below the body opens for the editor; the body keeps its height.
    Rect grown = frame();
    // With a body of 60, an inset of 4 and a strip of 20, the frame becomes 60 + 8 + 20 = 88 high.
    grown.size.height = bodyHeight + 2 * m_frameValues.bodyInset + m_frameValues.captionStrip;
    setFrame(grown);
    layoutCaptionEditor();
    editor->show();
    editor->raise();
    editor->setFocus(Qt::OtherFocusReason);
    editor->selectAll();
    update();
}

void ReferenceCardFrameView::layoutCaptionEditor()
{
    if (!m_captionEditor)
        return;
    // The line is in frame coordinates while the editor is a child of the card's parent, hence the
    // shift: a line at (10, 70) in a frame at (200, 300) lands at (210, 370).
    const auto line = ReferenceCardGeometry::captionLineRect(m_frameValues, frame().size, marks());
    if (line)
        m_captionEditor->setGeometry(
            line->toQRectF().translated(frame().minX(), frame().minY()).toAlignedRect());
}

void ReferenceCardFrameView::endCaptionEditing(bool commit)
{
    if (!m_editingCaption)
        return;
    const double bodyHeight = bodyInFrame().height();
    // Flag and pointer are cleared before the editor is hidden and focus moves, so a further
    // ending set off by those steps stops at the guard above.
    m_editingCaption = false;
    InlineTitleEditor *editor = m_captionEditor;
    m_captionEditor = nullptr;
    QString typed;
    if (editor) {
        typed = editor->finalText();
        editor->disconnect(this);
        editor->hide();
        // Deletion is deferred because this can run inside one of the editor's own signals.
        editor->deleteLater();
    }
    if (QWidget *text = parentWidget() ? parentWidget()->parentWidget() : nullptr)
        text->setFocus(Qt::OtherFocusReason);
    const std::optional<QString> chosen = typed.isEmpty() ? std::nullopt : std::optional(typed);
    const std::optional<QString> stored = caption();
    // Empty text and no caption compare as equal: clearing "Map" is a change and stores none,
    // while leaving an empty caption empty stores nothing.
    const bool changed = chosen != (stored && !stored->isEmpty() ? stored : std::nullopt);
    if (commit && changed && m_host.setCaption) {
        m_host.setCaption(*this, chosen);
        return;
    }
    // Reached on a cancel or an unchanged text. The flag is already off, so marks().captioned now
    // depends on the stored caption alone, and the strip stays only if there is one.
    Rect shrunk = frame();
    shrunk.size.height =
        bodyHeight + 2 * m_frameValues.bodyInset +
        ReferenceCardGeometry::captionStripHeight(m_frameValues, marks().captioned);
    setFrame(shrunk);
    update();
}

QString ReferenceCardFrameView::accessibleValue() const
{
    QStringList parts;
    if (isSelected())
        parts.append(tr("Selected"));
    parts.append(accessibleValueParts());
    return parts.join(QStringLiteral(", "));
}

QStringList ReferenceCardFrameView::accessibleValueParts() const
{
    return m_hasReminder ? QStringList{tr("Has reminder")} : QStringList{};
}
