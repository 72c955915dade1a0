/*
 * Turns pending fields of the view's state into dialogs and carries each answer back. The view's
 * render() call drives it: an open question whose field is still pending only gets fresh texts,
 * otherwise it is closed and the first pending one is built and opened. The dialog's finished
 * signal leads to answer(), which forgets the dialog and then calls the view. m_open and m_shown
 * describe the question on screen and change together, while the view's state alone decides
 * whether a question is due.
 */
#include "library/window/LibraryAlerts.h"

#include "library/view/LibraryView.h"
#include "windows/services/LibraryServices.h"

#include <QtGui/QUndoStack>
#include <QtWidgets/QDialog>
#include <QtWidgets/QDialogButtonBox>
#include <QtWidgets/QLabel>
#include <QtWidgets/QLineEdit>
#include <QtWidgets/QMessageBox>
#include <QtWidgets/QPushButton>
#include <QtWidgets/QVBoxLayout>
#include <utility>

namespace {

constexpr auto libraryAlertsTitle = "Mirvo";

} // namespace

LibraryAlerts::LibraryAlerts(QWidget &window, QUndoStack *undo) : m_window(window), m_undo(undo) {}

LibraryAlerts::~LibraryAlerts()
{
    // Going with the window: nobody is answered.
    closeUnanswered();
}

// Each question reads one field of the state. The return after the switch is reached only by a
// value outside the enum.
bool LibraryAlerts::isPending(Question question, const LibraryView &view)
{
    const LibraryViewState &state = view.state();
    switch (question) {
    case Question::deleteNotes:
        return !state.pendingDeleteIDs.isEmpty();
    case Question::permanentDelete:
        return !state.pendingPermanentDeleteIDs.isEmpty();
    case Question::emptyRecentlyDeleted:
        return state.showingEmptyRecentlyDeleted;
    // The note IDs make the prompt pending, not the folder name, so an empty name does not close
    // it.
    case Question::newFolder:
        return !state.newFolderNoteIDs.isEmpty();
    case Question::archive:
        return !state.pendingArchiveIDs.isEmpty();
    case Question::removeAllReminders:
        return state.showingRemoveAllReminders;
    case Question::removeAllFavorites:
        return state.showingRemoveAllFavorites;
    }
    return false;
}

std::optional<LibraryAlerts::Question> LibraryAlerts::firstPending(const LibraryView &view)
{
    // The order is the priority: with notes pending for both delete and archive, the delete
    // question opens first, and the archive one waits for a render that finds the delete field
    // cleared.
    for (const Question question :
         {Question::deleteNotes, Question::permanentDelete, Question::emptyRecentlyDeleted,
          Question::newFolder, Question::archive, Question::removeAllReminders,
          Question::removeAllFavorites}) {
        if (isPending(question, view))
            return question;
    }
    return std::nullopt;
}

void LibraryAlerts::render(LibraryView &view)
{
    // Kept for answer(), which runs later from a signal. The pointer is weak, so it turns null if
    // the view goes first.
    m_view = &view;
    if (m_open) {
        // Keeping the same dialog leaves its focus and any typed folder name alone.
        if (m_shown && isPending(*m_shown, view)) {
            refreshTexts(view);
            return;
        }
        // The field behind the open question was cleared. Control goes on below, so another
        // pending question can open in this same render.
        closeUnanswered();
    }
    const std::optional<Question> question = firstPending(view);
    if (!question)
        return;
    QWidget *opened = *question == Question::newFolder ? makeNewFolderPrompt(view)
                                                       : makeMessageBox(*question, view);
    // Recorded before open(), so a render() that ran during it would find the question already
    // there and not build a second one.
    m_open = opened;
    m_shown = question;
    opened->setWindowModality(Qt::WindowModal);
    // open() returns at once; the answer arrives later through the finished signal.
    if (auto *box = qobject_cast<QMessageBox *>(opened))
        box->open();
    else
        static_cast<QDialog *>(opened)->open();
}

LibraryAlerts::Texts LibraryAlerts::textsFor(Question question, const LibraryView &view)
{
    const LibraryViewState &state = view.state();
    switch (question) {
    case Question::deleteNotes: {
        QString message = tr("The notes will remain in Recently Deleted for 30 days.");
        // One enabled reminder among the pending notes is enough to add the sentence.
        if (view.services().libraryHasEnabledReminders(state.pendingDeleteIDs))
            message += u' ' + tr("Active reminders will also be removed.");
        return {tr("Delete %1 notes?").arg(state.pendingDeleteIDs.size()), message, tr("Delete")};
    }
    case Question::permanentDelete: {
        const qsizetype count = state.pendingPermanentDeleteIDs.size();
        // A single ID reads "this note"; three read "Permanently delete 3 notes?".
        return {count < 2 ? tr("Permanently delete this note?")
                          : tr("Permanently delete %1 notes?").arg(count),
                tr("This action cannot be undone."), tr("Delete Permanently")};
    }
    case Question::emptyRecentlyDeleted:
        return {tr("Delete all notes from Recently Deleted?"),
                tr("All notes in Recently Deleted will be permanently deleted. This action "
                   "cannot be undone."),
                tr("Delete All Permanently")};
    case Question::newFolder:
        // No message here: the prompt uses just the title and the confirm label.
        return {tr("New Folder"), {}, tr("Create")};
    case Question::archive: {
        const qsizetype count = state.pendingArchiveIDs.size();
        if (count < 2)
            return {tr("Archive this note?"),
                    tr("The note will be saved as a text file in your archives folder."),
                    tr("Archive")};
        return {tr("Archive %1 notes?").arg(count),
                tr("The notes will be saved as text files in your archives folder."),
                tr("Archive")};
    }
    case Question::removeAllReminders:
        return {tr("Remove all reminders?"), tr("This removes every reminder from every note."),
                tr("Remove All")};
    case Question::removeAllFavorites:
        return {tr("Remove all favorites?"),
                tr("This unfavorites every note. The notes themselves aren't deleted."),
                tr("Remove All")};
    }
    return {};
}

const char *LibraryAlerts::objectNameFor(Question question)
{
    switch (question) {
    case Question::deleteNotes:
        return deleteName;
    case Question::permanentDelete:
        return permanentDeleteName;
    case Question::emptyRecentlyDeleted:
        return emptyRecentlyDeletedName;
    case Question::newFolder:
        return newFolderName;
    case Question::archive:
        return archiveName;
    case Question::removeAllReminders:
        return removeAllRemindersName;
    case Question::removeAllFavorites:
        return removeAllFavoritesName;
    }
    return "";
}

// Builds the box for the questions that need only a yes or no. The window is its parent and would
// delete it, though closeUnanswered() and answer() normally do so earlier.
QWidget *LibraryAlerts::makeMessageBox(Question question, const LibraryView &view)
{
    const Texts texts = textsFor(question, view);
    // Archiving is the one question here that gets the plain icon and an accept role instead of
    // the warning style.
    const bool destructive = question != Question::archive;
    auto *box = new QMessageBox(destructive ? QMessageBox::Warning : QMessageBox::Question,
                                QString::fromLatin1(libraryAlertsTitle), texts.title,
                                QMessageBox::NoButton, &m_window);
    box->setObjectName(QLatin1String(objectNameFor(question)));
    box->setInformativeText(texts.message);
    QPushButton *confirm = box->addButton(texts.confirm, destructive ? QMessageBox::DestructiveRole
                                                                     : QMessageBox::AcceptRole);
    QPushButton *cancel = box->addButton(tr("Cancel"), QMessageBox::RejectRole);
    // Escape, or closing the box, counts as Cancel and so reaches answer() as not confirmed.
    box->setEscapeButton(cancel);
    // Return deletes only where the user picked the notes one by one; emptying a whole
    // section takes a deliberate click.
    const bool returnConfirms = question == Question::deleteNotes ||
                                question == Question::permanentDelete ||
                                question == Question::archive;
    // With Remove All Reminders, for example, Return presses Cancel.
    box->setDefaultButton(returnConfirms ? confirm : cancel);
    // The clicked button is compared because, with buttons added by hand, the result code of
    // finished does not say which one was meant.
    connect(box, &QMessageBox::finished, this, [this, box, confirm, question] {
        answer(question, box->clickedButton() == confirm, {});
    });
    return box;
}

// A plain dialog, since a message box has no text field. Both buttons, Escape and closing all end
// in finished, where anything but Accepted is a dismissal.
QWidget *LibraryAlerts::makeNewFolderPrompt(const LibraryView &view)
{
    auto *dialog = new QDialog(&m_window);
    dialog->setObjectName(QLatin1String(objectNameFor(Question::newFolder)));
    dialog->setWindowTitle(QString::fromLatin1(libraryAlertsTitle));
    auto *layout = new QVBoxLayout(dialog);
    const Texts texts = textsFor(Question::newFolder, view);
    auto *title = new QLabel(texts.title, dialog);
    QFont bold = title->font();
    bold.setBold(true);
    title->setFont(bold);
    layout->addWidget(title);
    // The state's name only fills the field at the start. Later renders leave it alone, as
    // refreshTexts() skips this dialog.
    auto *name = new QLineEdit(view.state().newFolderForNotesName, dialog);
    name->setObjectName(QStringLiteral("folderName"));
    name->setPlaceholderText(tr("Folder name"));
    layout->addWidget(name);
    auto *buttons = new QDialogButtonBox(dialog);
    QPushButton *create = buttons->addButton(texts.confirm, QDialogButtonBox::AcceptRole);
    buttons->addButton(tr("Cancel"), QDialogButtonBox::RejectRole);
    // Return in the name field then creates the folder.
    create->setDefault(true);
    layout->addWidget(buttons);
    connect(buttons, &QDialogButtonBox::accepted, dialog, &QDialog::accept);
    connect(buttons, &QDialogButtonBox::rejected, dialog, &QDialog::reject);
    // The field is a child of the dialog, so the captured pointer is valid whenever the dialog
    // emits finished. The name goes on as typed, even when empty.
    connect(dialog, &QDialog::finished, this, [this, name](int result) {
        answer(Question::newFolder, result == QDialog::Accepted, name->text());
    });
    name->setFocus(Qt::OtherFocusReason);
    return dialog;
}

// Follows a change of the pending notes under an open box: "Delete 3 notes?" becomes "Delete 2
// notes?" when one leaves. The confirm label depends on the question alone and needs no refresh.
void LibraryAlerts::refreshTexts(const LibraryView &view)
{
    auto *box = qobject_cast<QMessageBox *>(m_open.data());
    // The cast gives null for the folder prompt as well as for no dialog.
    if (!box || !m_shown)
        return;
    const Texts texts = textsFor(*m_shown, view);
    box->setText(texts.title);
    box->setInformativeText(texts.message);
}

void LibraryAlerts::closeUnanswered()
{
    // Both members are cleared before the early return, so m_shown is also reset when the dialog
    // was already deleted elsewhere.
    QWidget *open = std::exchange(m_open, nullptr);
    m_shown.reset();
    if (!open)
        return;
    // Disconnecting first keeps anything the dialog still emits from reaching answer(), so the
    // view gets neither a confirm nor a dismiss.
    disconnect(open, nullptr, this, nullptr);
    open->hide();
    // Deletion waits for the event loop, in case this call came from the dialog's own event
    // handling.
    open->deleteLater();
}

void LibraryAlerts::answer(Question question, bool confirmed, const QString &typedName)
{
    // The dialog is forgotten before the view is called, so a render() started by that call finds
    // nothing open and may show the next question. It is still emitting finished here, hence
    // deleteLater().
    if (QWidget *open = std::exchange(m_open, nullptr))
        open->deleteLater();
    m_shown.reset();
    // The view renders again on its change, and the next pending question opens then.
    LibraryView *view = m_view;
    // With the view gone there is nobody to tell, and the answer is dropped.
    if (!view)
        return;
    switch (question) {
    case Question::deleteNotes:
        confirmed ? view->confirmDelete() : view->dismissDelete();
        return;
    case Question::permanentDelete:
        confirmed ? view->confirmPermanentDelete() : view->dismissPermanentDelete();
        return;
    case Question::emptyRecentlyDeleted:
        confirmed ? view->confirmEmptyRecentlyDeleted() : view->dismissEmptyRecentlyDeleted();
        return;
    case Question::newFolder:
        confirmed ? view->confirmNewFolder(typedName) : view->dismissNewFolder();
        return;
    case Question::archive:
        confirmed ? view->confirmArchive() : view->dismissArchive();
        return;
    case Question::removeAllReminders:
        confirmed ? view->confirmRemoveAllReminders() : view->dismissRemoveAllReminders();
        return;
    case Question::removeAllFavorites:
        // The undo pointer is null when no stack was given or the stack has since been deleted.
        confirmed ? view->confirmRemoveAllFavorites(m_undo) : view->dismissRemoveAllFavorites();
        return;
    }
}
