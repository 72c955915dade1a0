#include "stacks/StackController.h"

#include "model/note/NoteFolder.h"
#include "platform/desktop/AlertRequest.h"
#include "platform/time/Scheduler.h"
#include "stacks/NoteStack.h"
#include "stacks/StackUpdateErrorAlert.h"
#include "stacks/arrange/StackRecolour.h"
#include "store/NoteStore.h"
#include "widgets/popovers/AnchoredAlert.h"
#include "windows/services/StackWindowServices.h"

#include <QtCore/QPointer>
#include <QtWidgets/QLineEdit>

namespace {

// The notes are filed even when the stack went while the user was naming the folder; the
// stack, when still live, then follows the folder rather than a name of its own.
void fileMembersInNewFolder(const QPointer<StackController> &controller,
                            const QPointer<NoteStack> &stack, const QString &name,
                            const QList<QUuid> &members)
{
    if (!controller)
        return;
    NoteStore &store = controller->windows.store();
    const NoteFolder folder = store.createFolder(name, std::nullopt);
    store.addNotesToFolder(members, folder.id);
    if (!stack || !controller->isLive(stack))
        return;
    stack->folderID = folder.id;
    stack->name.reset();
    controller->refreshStackChrome(*stack, 0, false);
    controller->scheduleStackPersistence();
}

} // namespace

void StackController::saveStackToFolder(NoteStack &stack)
{
    // Taken now: notes joining or leaving while the alert is up do not change what is filed.
    const QList<QUuid> members = stackRecolour().membersTopToBottom(stack);
    if (members.isEmpty())
        return;
    AlertRequest request;
    request.style = AlertRequest::Style::Informational;
    request.message = tr("Save Stack to Folder");
    request.informativeText = tr("Group these %1 notes under a folder in Fan.").arg(members.size());
    request.buttons = {tr("Save"), tr("Cancel")};
    auto *field = new QLineEdit(tr("Stack"));
    field->setPlaceholderText(tr("Folder name"));
    field->setFixedSize(240, 22);

    const QPointer<StackController> self(this);
    const QPointer<NoteStack> held(&stack);
    const QPointer<QLineEdit> nameField(field);
    presentStackAlert(request, QStringLiteral("saveStackToFolderAlert"), windows.alertAnchor(),
                      field, [self, held, nameField, members](int response) {
                          if (!self || response != AnchoredAlert::firstButtonResponse)
                              return;
                          const QString name = nameField ? nameField->text() : QString();
                          // A turn later, once the alert has gone.
                          self->windows.scheduler().post(self, [self, held, name, members] {
                              fileMembersInNewFolder(self, held, name, members);
                          });
                      });
}
