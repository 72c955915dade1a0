/*
 * Builds an alert with a name field, finds a window to hang it on and turns a confirmed name into
 * a folder. With a host the answer arrives later through a callback; without one prompt() blocks
 * for it. Both routes end in finish(), which releases the note's entry in m_openFor, creates the
 * folder, files the note and then calls the completion.
 */
#include "widgets/popovers/NewFolderPrompt.h"

#include "model/note/NoteFolder.h"
#include "store/NoteStore.h"
#include "widgets/popovers/AlertHost.h"
#include "widgets/popovers/AnchoredAlert.h"

#include <QtCore/QPointer>
#include <QtCore/QTimer>
#include <QtGui/QCursor>
#include <QtWidgets/QApplication>
#include <QtWidgets/QLineEdit>
#include <QtWidgets/QMessageBox>

NewFolderPrompt::NewFolderPrompt(NoteStore &store,
                                 std::function<QWidget *(const QUuid &)> noteWindow,
                                 QObject *parent)
    : QObject(parent), m_store(store), m_noteWindow(std::move(noteWindow))
{}

QWidget *NewFolderPrompt::hostFor(const std::optional<QUuid> &noteID) const
{
    // The note's own window wins. If the lookup gives null, the search goes on with the active
    // window as if no note were named.
    if (noteID && m_noteWindow) {
        if (QWidget *window = m_noteWindow(*noteID))
            return window;
    }
    QWidget *active = QApplication::activeWindow();
    // An active window with a parent is passed over for the window its parent is in, unless
    // AlertHost recognises it as a host in its own right.
    if (active && !AlertHost::is(active) && active->parentWidget())
        return active->parentWidget()->window();
    return active;
}

void NewFolderPrompt::prompt(const std::optional<QUuid> &noteID,
                             std::function<void(const NoteFolder &)> completion)
{
    if (noteID) {
        if (m_openFor.contains(*noteID))
            return;
        // Entered before the box opens, so a repeated request for the note is turned away while
        // this one waits.
        m_openFor.insert(*noteID);
    }
    AlertRequest request;
    request.style = AlertRequest::Style::Informational;
    request.message = tr("New Folder");
    request.informativeText = tr("Give this folder a name.");
    request.buttons = {tr("Create"), tr("Cancel")};
    auto *field = new QLineEdit;
    field->setPlaceholderText(tr("Folder name"));
    field->setMinimumWidth(240);
    QMessageBox *box = AnchoredAlert::make(request, field);
    box->setObjectName(QLatin1String(objectName));
    // The field goes with the box; a box taken away with its host leaves no name.
    const QPointer<QLineEdit> name(field);

    QWidget *host = hostFor(noteID);
    if (!host) {
        // Nothing to hang on: the answer comes before this returns.
        const int response = AnchoredAlert::run(box, QCursor::pos(), nullptr);
        finish(response, noteID, name ? name->text() : QString(), completion);
        return;
    }
    // A note's prompt hangs at its centre; any other window's from its top.
    const QRect frame = host->frameGeometry();
    const QPoint point = noteID ? frame.center() : QPoint(frame.center().x(), frame.top());
    // The callback can outlive this object and the field, so it holds guarded pointers to both:
    // without the object it does nothing, and without the field the name is empty.
    AnchoredAlert::begin(
        box, point, host,
        [self = QPointer(this), noteID, name, completion = std::move(completion)](int response) {
            if (self)
                self->finish(response, noteID, name ? name->text() : QString(), completion);
        });
    // Typing goes straight into the name.
    QTimer::singleShot(0, field, [field] { field->setFocus(Qt::OtherFocusReason); });
}

void NewFolderPrompt::finish(int response, const std::optional<QUuid> &noteID,
                             const QString &typedName,
                             const std::function<void(const NoteFolder &)> &completion)
{
    // Released before the early returns below, so a cancelled or empty answer doesn't block the
    // note's next prompt.
    if (noteID)
        m_openFor.remove(*noteID);
    if (response != AnchoredAlert::firstButtonResponse)
        return;
    // "  Work  " creates "Work"; a name of spaces alone creates nothing, even after Create.
    const QString name = typedName.trimmed();
    if (name.isEmpty())
        return;
    const NoteFolder folder = m_store.createFolder(name, std::nullopt);
    if (noteID)
        m_store.addNotesToFolder({*noteID}, folder.id);
    // Called last, so the folder exists and already holds the note.
    if (completion)
        completion(folder);
}
