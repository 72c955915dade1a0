/*
 * Lays out the file card, reads its clicks, keys and menu, and runs the in-place rename; the work
 * itself is sent out through the delegate. A rename starts in beginRenaming, which lays an editor
 * over the name line, and its endings meet in endRenaming, which drops the editor before it hands
 * the name on. m_editor marks a rename under way: it blocks a second one and keeps the painted
 * name away. Rectangles are in frame coordinates until the editor is placed in the parent.
 */
#include "objects/references/FloatingFileAttachmentView.h"

#include "editor/inline/files/chips/FileChipNameEditor.h"
#include "model/objects/media/FileAttachmentNames.h"
#include "model/values/AssignIfChanged.h"
#include "objects/hosting/views/TitleEditorEndings.h"
#include "objects/hosting/views/WhileViewExists.h"
#include "widgets/InlineTitleEditor.h"

#include <QtGui/QKeySequence>
#include <QtGui/QMouseEvent>
#include <QtWidgets/QMenu>
#include <algorithm>

namespace {

// In the 60 by 75 body these fill the height exactly: 58 + 3 + 14 = 75. The centred icon starts 30
// - 24 = 6 from the body's left edge.
constexpr double iconWidth = 48;
constexpr double iconHeight = 58;
constexpr double nameGap = 3;
constexpr double nameHeight = 14;

} // namespace

FloatingFileAttachmentView::FloatingFileAttachmentView(const FloatingFileAttachment &file,
                                                       const Clock &clock, Delegate delegate)
    : RecordReferenceCardView(file, ReferenceCardFrame::fileAttachment(),
                              ReferenceCardGesturePolicy::fileAttachment(),
                              {QStringLiteral("Change File Color"), tr("Delete File")}, clock),
      m_delegate(std::move(delegate))
{
    // The badges lie right of the 66-point frame, up to x 112 with their hit margin.
    setOutset(48);
}

void FloatingFileAttachmentView::setAttachment(const FloatingFileAttachment &file)
{
    // Compared before takeRecord, which replaces the values compared against. A record that
    // differs in position alone is still taken, but asks for no repaint here.
    const bool drawnChanged = file.filename != record().filename ||
                              file.fileExtension != record().fileExtension ||
                              file.footnoteID != record().footnoteID;
    takeRecord(file);
    if (!drawnChanged)
        return;
    update();
    updateAccessibility();
}

void FloatingFileAttachmentView::setTheme(const FileChipTheme &theme)
{
    if (assignIfChanged(m_theme, theme))
        update();
}

QString FloatingFileAttachmentView::displayName() const
{
    return FileAttachmentNames::displayName(record().filename);
}

Rect FloatingFileAttachmentView::iconRect(const Rect &body)
{
    return {body.midX() - iconWidth / 2, body.minY(), iconWidth, iconHeight};
}

Rect FloatingFileAttachmentView::fileNameRect(const Rect &body)
{
    return {body.minX(), body.minY() + iconHeight + nameGap, body.width(), nameHeight};
}

Qt::CursorShape FloatingFileAttachmentView::bodyCursorAt(Point point) const
{
    return fileNameRect(bodyInFrame()).contains(point) ? Qt::IBeamCursor : Qt::OpenHandCursor;
}

bool FloatingFileAttachmentView::canPreview() const
{
    // An unset callback counts as no preview, so the menu item and the accessible action follow
    // the same answer.
    return m_delegate.canPreview && m_delegate.canPreview(*this);
}

void FloatingFileAttachmentView::mouseDoubleClickEvent(QMouseEvent *event)
{
    // doubleClickAction gets no position, so the point is kept before the base class handles the
    // event.
    m_doubleClickPoint = framePoint(event->position());
    ReferenceCardFrameView::mouseDoubleClickEvent(event);
}

bool FloatingFileAttachmentView::pressLeavesCard(const QMouseEvent &event)
{
    const QWidget *top = window();
    if (!m_delegate.dragOut || !top || top == this)
        return false;
    // Only sideways: above or below the window the card keeps following the pointer.
    const QRect outer = top->frameGeometry();
    // QRect::right() is left + width - 1, hence the + 1. For a window at 100 that is 800 wide,
    // right() is 899: a pointer at 900 still counts as inside, one at 900.5 or 99.5 has left.
    const double x = event.globalPosition().x();
    if (x >= outer.left() && x <= outer.right() + 1)
        return false;
    // The card's own gesture is given up before the hosting is told, so the two drags do not run
    // at once.
    abandonGesture();
    send(m_delegate.dragOut);
    return true;
}

void FloatingFileAttachmentView::doubleClickAction()
{
    if (fileNameRect(bodyInFrame()).contains(m_doubleClickPoint)) {
        // A read-only note neither renames nor opens from its name line.
        beginRenaming();
        return;
    }
    send(m_delegate.open);
}

void FloatingFileAttachmentView::deleteCard()
{
    send(m_delegate.remove);
}

void FloatingFileAttachmentView::activateFromKeyboard(bool preview)
{
    // Without a preview the preview key does nothing; it does not fall back to opening.
    if (!preview)
        send(m_delegate.open);
    else if (canPreview())
        send(m_delegate.preview);
}

void FloatingFileAttachmentView::addOwnMenuItems(QMenu &menu)
{
    addMenuItem(menu, tr("Open"), [this] { send(m_delegate.open); });
    addMenuItem(menu, tr("Preview"), [this] { send(m_delegate.preview); }, canPreview());
    // constLast is the Preview item added just above, so nothing may be added between the two
    // lines.
    menu.actions().constLast()->setShortcut(QKeySequence(Qt::Key_Space));
    menu.addSeparator();
    addMenuItem(menu, tr("Copy"), [this] { send(m_delegate.copy); });
    addMenuItem(menu, tr("Show in File Manager"), [this] { send(m_delegate.reveal); });
    addMenuItem(menu, tr("Save As…"), [this] { send(m_delegate.saveCopy); });
    menu.addSeparator();
    addMenuItem(menu, tr("Rename"), [this] { beginRenaming(); },
                m_delegate.canRename && m_delegate.canRename());
}

void FloatingFileAttachmentView::beginRenaming()
{
    // canRename is asked again here, since the double click and the accessible action come without
    // the menu's check.
    if (m_editor || !parentWidget() || !m_delegate.canRename || !m_delegate.canRename())
        return;
    InlineTitleEditor *editor =
        FileChipNameEditor::make(parentWidget(), m_theme, record().filename);
    // Cancelling passes no name. Return and cancel send the focus back to the text; other endings
    // leave it where the user put it. The m_editor test covers an ending that arrives when the
    // rename is already over.
    connectTitleEditorEndings(*editor, *this, [this](TitleEditorEnd end, const QString &) {
        if (end == TitleEditorEnd::cancelled)
            endRenaming(std::nullopt, true);
        else if (m_editor)
            endRenaming(m_editor->finalText(), end == TitleEditorEnd::returned);
    });
    // Set before the editor is shown and focused, so an ending during those calls finds it.
    m_editor = editor;
    const Rect line = fileNameRect(bodyInFrame());
    // The editor is a child of the card's parent, so the name line is shifted by the frame's
    // corner. With the frame at (97, 47) and the body at (3, 3) in it, the line at (3, 64) lands
    // at (100, 111), 60 by 14.
    editor->setGeometry(
        line.toQRectF().translated(frame().minX(), frame().minY()).toAlignedRect());
    editor->show();
    editor->raise();
    editor->setFocus(Qt::OtherFocusReason);
    editor->selectAll();
    update();
}

void FloatingFileAttachmentView::finishRenaming()
{
    if (m_editor)
        m_editor->endOnFocusLoss();
}

void FloatingFileAttachmentView::endRenaming(const std::optional<QString> &typed,
                                             bool textTakesFocus)
{
    // m_editor is cleared first: hiding the editor can take its focus and report another ending,
    // which then finds null and returns.
    InlineTitleEditor *editor = std::exchange(m_editor, nullptr);
    if (!editor)
        return;
    editor->disconnect(this);
    editor->hide();
    // Deleted later, because this can run inside a signal of the editor itself.
    editor->deleteLater();
    update();
    // Storing the name can rebuild the cards and delete this one, so after the callback no member
    // may be touched until self has been checked.
    const QPointer<FloatingFileAttachmentView> self(this);
    if (typed && !typed->isEmpty() && m_delegate.rename)
        m_delegate.rename(*this, *typed);
    if (!self || !textTakesFocus)
        return;
    if (QWidget *text = parentWidget() ? parentWidget()->parentWidget() : nullptr)
        text->setFocus(Qt::OtherFocusReason);
}

void FloatingFileAttachmentView::aboutToBeRemoved()
{
    // Runs while the card is still whole, so a name being typed is handed over first. If the
    // record is already gone, FileCardHosting::rename finds no such id and stores nothing.
    finishRenaming();
    ReferenceCardFrameView::aboutToBeRemoved();
}

QString FloatingFileAttachmentView::accessibleLabel() const
{
    return tr("File attachment: %1").arg(displayName());
}

QString FloatingFileAttachmentView::accessibleHelp() const
{
    return tr("Opens this attachment");
}

QList<FloatingObjectView::AccessibleAction> FloatingFileAttachmentView::accessibleActions() const
{
    const auto run = [this](auto action) {
        return sending(m_delegate, action);
    };
    QList<AccessibleAction> actions{{tr("Open"), run(&Delegate::open)}};
    // Left out of the list when there is no preview, where the menu shows the item disabled.
    if (canPreview())
        actions.append({tr("Preview"), run(&Delegate::preview)});
    actions.append(
        {{tr("Rename"), whileViewExists(*this, &FloatingFileAttachmentView::beginRenaming)},
         {tr("Show in File Manager"), run(&Delegate::reveal)},
         {tr("Copy"), run(&Delegate::copy)},
         {tr("Delete File"), run(&Delegate::remove)}});
    return actions;
}

InlineTitleEditor *FloatingFileAttachmentView::filenameEditor() const
{
    return m_editor;
}
