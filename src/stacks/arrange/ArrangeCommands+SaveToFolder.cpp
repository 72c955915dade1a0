/*
 * Files a stack's notes in a new folder named by the user. saveStackToFolder() takes the member
 * list and shows the alert without waiting; its callback reads the name and posts
 * fileMembersInNewFolder(), which changes the store and then the stack. Since both steps run
 * later, they hold the ArrangeCommands and the stack through guarded pointers and the members as a
 * copy.
 */
#include "stacks/arrange/ArrangeCommands.h"

#include "model/note/NoteFolder.h"
#include "platform/desktop/AlertRequest.h"
#include "platform/time/Scheduler.h"
#include "stacks/NoteStack.h"
#include "stacks/StackRegistry.h"
#include "stacks/StackRoom.h"
#include "stacks/StackUpdateErrorAlert.h"
#include "stacks/arrange/StackRecolour.h"
#include "stacks/chrome/StackChrome.h"
#include "store/NoteStore.h"
#include "widgets/popovers/AnchoredAlert.h"
#include "windows/services/StackWindowServices.h"

#include <QtCore/QCoreApplication>
#include <QtCore/QPointer>
#include <QtWidgets/QLineEdit>

namespace {

// The notes are filed even when the stack went while the user was naming the folder; the
// stack, when still live, then follows the folder rather than a name of its own.
void fileMembersInNewFolder(const QPointer<ArrangeCommands> &arrange,
                            const QPointer<NoteStack> &stack, const QString &name,
                            const QList<QUuid> &members)
{
    if (!arrange)
        return;
    NoteStore &store = arrange->room.windows.store();
    // The folder has to be made first, as its id is needed to file the notes and to link the
    // stack.
    const NoteFolder folder = store.createFolder(name, std::nullopt);
    store.addNotesToFolder(members, folder.id);
    if (!stack || !arrange->room.registry.isLive(stack))
        return;
    // The folder is linked and the stack's own name dropped before the chrome refresh and the
    // scheduled save, so that both work from the new state.
    stack->folderID = folder.id;
    stack->name.reset();
    arrange->room.registry.stackChrome().refreshStackChrome(*stack, 0, false);
    arrange->room.registry.scheduleStackPersistence();
}

} // namespace

void ArrangeCommands::saveStackToFolder(NoteStack &stack)
{
    // Taken now: notes joining or leaving while the alert is up do not change what is filed.
    const QList<QUuid> members = room.registry.stackRecolour().membersTopToBottom(stack);
    // An empty stack shows no alert and makes no folder.
    if (members.isEmpty())
        return;
    AlertRequest request;
    request.style = AlertRequest::Style::Informational;
    request.message = QCoreApplication::translate("StackController", "Save Stack to Folder");
    request.informativeText = QCoreApplication::translate(
                                  "StackController", "Group these %1 notes under a folder in Fan.")
                                  .arg(members.size());
    request.buttons = {QCoreApplication::translate("StackController", "Save"),
                       QCoreApplication::translate("StackController", "Cancel")};
    // The field starts with real text, not just a placeholder, so saving without typing names the
    // folder with the translated "Stack".
    auto *field = new QLineEdit(QCoreApplication::translate("StackController", "Stack"));
    field->setPlaceholderText(QCoreApplication::translate("StackController", "Folder name"));
    field->setFixedSize(240, 22);

    const QPointer<ArrangeCommands> self(this);
    // Destruction empties this pointer, but a stack object can outlast its place in the registry,
    // hence the separate isLive() test before it is changed.
    const QPointer<NoteStack> held(&stack);
    const QPointer<QLineEdit> nameField(field);
    presentStackAlert(request, QStringLiteral("saveStackToFolderAlert"), room.windows.alertAnchor(),
                      field, [self, held, nameField, members](int response) {
                          if (!self || response != AnchoredAlert::firstButtonResponse)
                              return;
                          // Read now and passed on by value, because the field may not survive
                          // until the posted turn.
                          const QString name = nameField ? nameField->text() : QString();
                          // A turn later, once the alert has gone.
                          self->room.windows.scheduler().post(self, [self, held, name, members] {
                              fileMembersInNewFolder(self, held, name, members);
                          });
                      });
}
