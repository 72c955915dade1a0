/*
 * Builds the box's context menu, its colour controller and the descriptions and actions offered to
 * accessibility clients. Menu entries and accessible actions end either in one of the view's own
 * editing methods or in a call on the host, which is checked when the action runs and not when it
 * is built. Labels, check marks and optional entries are taken from the record at build time, so a
 * menu shows the state it was opened with. A menu can outlive the call that shows it, and so its
 * actions are tied to the lifetime of the box.
 */
#include "objects/text/FloatingTextBoxView.h"

#include "editor/host/FloatingAccentColor.h"
#include "model/note/ReminderAnchor.h"
#include "objects/color/ObjectColorController.h"
#include "objects/hosting/views/ReminderMenuItem.h"
#include "objects/hosting/views/WhileViewExists.h"
#include "objects/text/FloatingTextBoxEditor.h"
#include "objects/text/FloatingTextBoxFontSliderView.h"
#include "objects/text/TextBoxHost.h"

#include <QtCore/QPointer>
#include <QtGui/QClipboard>
#include <QtGui/QContextMenuEvent>
#include <QtGui/QGuiApplication>
#include <QtWidgets/QMenu>
#include <QtWidgets/QWidgetAction>

namespace {

bool isPresent(const std::optional<QString> &text)
{
    return text && !text->isEmpty();
}

} // namespace

// The binding holds callbacks, not values, so a colour session reads the current record and host
// each time it asks. A commit goes to the host and the record is not touched here; only a repaint
// is requested.
FloatingObjectColorController *FloatingTextBoxView::colorController()
{
    return &colorControllerFor(QStringLiteral("Change Text Box Color"), [this] {
        return FloatingObjectColorController::Binding{
            .read = [this] { return FloatingObjectColorSelection::of(m_record); },
            .commit =
                [this](const FloatingObjectColorSelection &choice, const QString &actionName) {
                    if (m_host)
                        m_host->setColor(*this, choice.theme, choice.customHex, actionName);
                    QWidget::update();
                },
            .undoManager = [this]() -> NoteUndo * {
                return m_host ? m_host->undoManager() : nullptr;
            },
            .accent =
                [this] {
                    return Rgb::fromQColor(floatingObjectAccentColor(*this, overrideColor()));
                }};
    });
}

void FloatingTextBoxView::copyText() const
{
    // Only the body text is copied, as plain text; title, caption and link targets stay behind.
    QGuiApplication::clipboard()->setText(m_record.text);
}

// Builds the menu for a point in widget coordinates and gives ownership to the caller. A box
// behind the text gets a short menu and is not selected; otherwise the box is selected first, with
// toggles passed on to the host's selection call.
std::unique_ptr<QMenu> FloatingTextBoxView::makeContextMenu(const QPointF &point, bool toggles)
{
    auto menu = std::make_unique<QMenu>();
    QMenu *m = menu.get();
    // Every action finds its box again: the menu outlives nothing it should not.
    const auto item = [this, m](const QString &title, auto action) {
        QAction *added = m->addAction(title);
        // Naming the box as the receiver makes Qt drop the connection when the box is destroyed,
        // so the captured pointer is not used after that.
        connect(added, &QAction::triggered, this, action);
        return added;
    };
    // Wraps a host method as a menu handler. The host is looked up when the entry is triggered, so
    // a host that has gone by then makes the entry do nothing.
    const auto hostCall = [this](void (TextBoxHost::*call)(FloatingTextBoxView &)) {
        return [this, call] {
            if (m_host)
                (m_host->*call)(*this);
        };
    };
    if (m_record.isBehindText) {
        item(tr("Bring to Front"), hostCall(&TextBoxHost::toggleBehindText));
        m->addSeparator();
        item(tr("Copy"), [this] { copyText(); });
        m->addSeparator();
        addReminderItem(*m);
        m->addSeparator();
        item(tr("Delete Text Box"), hostCall(&TextBoxHost::deleteWithConfirmation));
        return menu;
    }
    if (m_host)
        m_host->selectFromView(*this, toggles);
    // The editor looks links up in its viewport's coordinates, so the point has to be mapped from
    // the box first.
    const QPointF inEditor = m_editor->viewport()->mapFrom(this, point);
    if (const auto link = m_editor->hyperlinkAtPoint(inEditor)) {
        m_editor->appendHyperlinkMenuItems(*m, link);
        m->addSeparator();
    }
    item(tr("Copy"), [this] { copyText(); });
    m->addSeparator();
    item(isPresent(m_record.title) ? tr("Edit Title") : tr("Add Title"),
         [this] { beginTitleEditing(); });
    if (isPresent(m_record.title))
        item(tr("Remove Title"), hostCall(&TextBoxHost::removeTitle));
    item(isPresent(m_record.caption) ? tr("Edit Caption…") : tr("Caption…"),
         [this] { beginCaptionEditing(); });

    QMenu *appearance = m->addMenu(tr("Appearance"));
    QAction *background = appearance->addAction(tr("Show Background"));
    background->setCheckable(true);
    // The mark shows the record's state at opening. Choosing the entry calls the host's toggle,
    // and the checked value itself is not passed along.
    background->setChecked(m_record.hasBorder);
    connect(background, &QAction::triggered, this, hostCall(&TextBoxHost::toggleBackground));
    connect(appearance->addAction(tr("Send to Back")), &QAction::triggered, this,
            hostCall(&TextBoxHost::toggleBehindText));
    QAction *linking = appearance->addAction(tr("Link Contained Objects"));
    linking->setCheckable(true);
    linking->setChecked(m_record.linksContents);
    connect(linking, &QAction::triggered, this, hostCall(&TextBoxHost::toggleLinking));

    QMenu *size = m->addMenu(tr("Text Size"));
    auto *slider = new QWidgetAction(size);
    slider->setDefaultWidget(new FloatingTextBoxFontSliderView(*this));
    size->addAction(slider);
    // Offered only when the box has a size of its own, as there is nothing to reset while it
    // follows the base font.
    if (m_record.fontSize)
        connect(size->addAction(tr("Reset Text Size")), &QAction::triggered, this,
                [this] { setFontSize(std::nullopt); });

    m->addMenu(colorController()->colorMenu(m));
    m->addSeparator();
    item(m_record.footnoteID ? tr("Remove Footnote") : tr("Insert Footnote…"),
         hostCall(&TextBoxHost::toggleFootnote));
    addReminderItem(*m);
    m->addSeparator();
    item(tr("Delete Text Box"), hostCall(&TextBoxHost::deleteWithConfirmation));
    return menu;
}

void FloatingTextBoxView::addReminderItem(QMenu &menu)
{
    // Both callbacks receive the view as an argument and capture nothing, so they hold no pointer
    // to the box themselves. Without a host there is no reminder and no panel on offer.
    addReminderMenuItem(
        menu, *this, m_host ? m_host->reminderOf(boxID()) : std::nullopt,
        m_host && m_host->offersReminderPanel(),
        [](FloatingTextBoxView &view, const QUuid &id) {
            if (view.m_host)
                view.m_host->removeReminder(id);
        },
        [](FloatingTextBoxView &view) {
            if (view.m_host)
                view.m_host->openReminderPanel(view);
        });
}

void FloatingTextBoxView::popUpMenu(std::unique_ptr<QMenu> menu, const QPoint &globalPosition)
{
    // Shown without an event loop of its own, so the box may go while it is open; its actions
    // are connected to the box and vanish with it.
    QMenu *shown = menu.release();
    // Takes over the ownership given up by release(): closing the menu deletes it. The next
    // connection closes it when the box is destroyed, which frees it by the same route.
    shown->setAttribute(Qt::WA_DeleteOnClose);
    connect(this, &QObject::destroyed, shown, &QMenu::close);
    shown->popup(globalPosition);
}

void FloatingTextBoxView::contextMenuEvent(QContextMenuEvent *event)
{
    // Holding Control while opening the menu toggles the box in the selection instead of plainly
    // selecting it.
    popUpMenu(makeContextMenu(event->pos(), event->modifiers().testFlag(Qt::ControlModifier)),
              event->globalPos());
}

// Accessibility

QString FloatingTextBoxView::accessibleLabel() const
{
    // The name is the trimmed title, then a preview of the text, then a fixed phrase. A title of "
    // Plan " with the caption "Draft" is read as "Text box: Plan, Draft".
    QString name = m_record.title.value_or(QString()).trimmed();
    if (name.isEmpty()) {
        const QString text = m_record.text.trimmed();
        name = text.isEmpty() ? tr("Text box") : reminderAnchorPreviewText(text);
    }
    QString label = tr("Text box: %1").arg(name);
    const QString caption = m_record.caption.value_or(QString()).trimmed();
    if (!caption.isEmpty())
        label += QStringLiteral(", ") + caption;
    return label;
}

QString FloatingTextBoxView::accessibleHelp() const
{
    return tr("Edits this floating text box");
}

QString FloatingTextBoxView::accessibleValue() const
{
    // Only states that hold are listed, so a selected box with a border gives "Selected, Has
    // border" and a plain one gives an empty string.
    QStringList parts;
    if (isSelected())
        parts << tr("Selected");
    if (m_record.isBehindText)
        parts << tr("Behind text");
    if (m_record.hasBorder)
        parts << tr("Has border");
    if (m_record.linksContents)
        parts << tr("Links contained objects");
    if (m_record.footnoteID)
        parts << tr("Has footnote");
    return parts.join(QStringLiteral(", "));
}

// These actions may be run long after the list was made, so each is wrapped by whileViewExists and
// tests the record and host again when it runs. The labels are fixed when the list is built.
QList<FloatingObjectView::AccessibleAction> FloatingTextBoxView::accessibleActions() const
{
    // For the edits, which need a visible box; one sent behind the text in the meantime ignores
    // the action.
    const auto inFront = [this](void (FloatingTextBoxView::*call)()) {
        return whileViewExists(*this, [call](FloatingTextBoxView &view) {
            if (!view.m_record.isBehindText)
                (view.*call)();
        });
    };
    // With needsFront the call is also skipped for a box behind the text. Of the host actions
    // below only the linking toggle asks for this.
    const auto owner = [this](void (TextBoxHost::*call)(FloatingTextBoxView &),
                              bool needsFront = false) {
        return whileViewExists(*this, [call, needsFront](FloatingTextBoxView &view) {
            if (view.m_host && !(needsFront && view.m_record.isBehindText))
                (view.m_host->*call)(view);
        });
    };
    return {
        {tr("Edit Text"), inFront(&FloatingTextBoxView::enterEditingMode)},
        {tr("Edit Title"), inFront(&FloatingTextBoxView::beginTitleEditing)},
        {tr("Edit Caption"), inFront(&FloatingTextBoxView::beginCaptionEditing)},
        {m_record.isBehindText ? tr("Bring to Front") : tr("Send to Back"),
         owner(&TextBoxHost::toggleBehindText)},
        {m_record.hasBorder ? tr("Hide Background") : tr("Show Background"),
         owner(&TextBoxHost::toggleBackground)},
        {tr("Toggle Linked Objects"), owner(&TextBoxHost::toggleLinking, true)},
        {tr("Copy"), whileViewExists(*this, &FloatingTextBoxView::copyText)},
        {tr("Duplicate"), owner(&TextBoxHost::duplicate)},
        {tr("Delete Text Box"), owner(&TextBoxHost::deleteWithConfirmation)},
    };
}
