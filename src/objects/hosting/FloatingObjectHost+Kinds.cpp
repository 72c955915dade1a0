/*
 * Binds each kind of floating object to its record type and its hosting, and instantiates the
 * shared templates for all the record types in one place. A table with one row per kind turns a
 * runtime kind into typed code: one function looks into a note's record list, the other installs a
 * general slot and then lets the hosting put its own in place. The typed record functions forward
 * to the host's slot for that record type. The instantiation lists and the table name the same
 * record types and have to be kept in step.
 */
#include "objects/hosting/FloatingObjectHost.h"

#include "model/note/record/NoteRecord.h"
#include "objects/cards/clicker/ClickerHosting.h"
#include "objects/cards/countdown/CountdownHosting.h"
#include "objects/cards/focustimer/FocusTimerHosting.h"
#include "objects/cards/progress/ProgressHosting.h"
#include "objects/checklists/ChecklistHosting.h"
#include "objects/code/CodeBlockHosting.h"
#include "objects/dividers/DividerHosting.h"
#include "objects/hosting/FloatingKind.h"
#include "objects/hosting/FloatingKindSlotImpl.h"
#include "objects/hosting/FloatingKindTraits.h"
#include "objects/hosting/FloatingRecordSlot.h"
#include "objects/hosting/KindHostings.h"
#include "objects/hosting/host/FloatingLayoutReach.h"
#include "objects/hosting/slots/FloatingRecords.h"
#include "objects/media/images/ImageHosting.h"
#include "objects/media/video/VideoHosting.h"
#include "objects/mindmap/MindMapHosting.h"
#include "objects/references/FileCardHosting.h"
#include "objects/references/FolderShortcutHosting.h"
#include "objects/references/NoteReferenceHosting.h"
#include "objects/references/contacts/ContactCardHosting.h"
#include "objects/references/links/LinkPreviewHosting.h"
#include "objects/references/shortcuts/ShortcutHosting.h"
#include "objects/tables/TableHosting.h"
#include "objects/text/ShapeHosting.h"
#include "objects/text/TextBoxHosting.h"

#include <array>
#include <memory>

// The record-carrying slot of every kind, before its hosting installs its own.
template class FloatingKindSlot<FloatingImage>;
template class FloatingKindSlot<FloatingFileAttachment>;
template class FloatingKindSlot<FloatingVideo>;
template class FloatingKindSlot<FloatingCodeBlock>;
template class FloatingKindSlot<FloatingTextBox>;
template class FloatingKindSlot<FloatingChecklist>;
template class FloatingKindSlot<FloatingTable>;
template class FloatingKindSlot<FloatingDivider>;
template class FloatingKindSlot<FloatingNoteReference>;
template class FloatingKindSlot<FloatingFolderShortcut>;
template class FloatingKindSlot<FloatingLinkPreview>;
template class FloatingKindSlot<FloatingContactCard>;
template class FloatingKindSlot<FloatingClicker>;
template class FloatingKindSlot<FloatingCountdown>;
template class FloatingKindSlot<FloatingShortcut>;
template class FloatingKindSlot<FloatingProgress>;
template class FloatingKindSlot<FloatingMindMap>;
template class FloatingKindSlot<FloatingFocusTimer>;
template class FloatingKindSlot<FloatingShape>;

// Every kind's record type, for the callers that find its slot.
template FloatingKind floatingKindOf<FloatingImage>();
template FloatingKind floatingKindOf<FloatingFileAttachment>();
template FloatingKind floatingKindOf<FloatingVideo>();
template FloatingKind floatingKindOf<FloatingCodeBlock>();
template FloatingKind floatingKindOf<FloatingTextBox>();
template FloatingKind floatingKindOf<FloatingChecklist>();
template FloatingKind floatingKindOf<FloatingTable>();
template FloatingKind floatingKindOf<FloatingDivider>();
template FloatingKind floatingKindOf<FloatingNoteReference>();
template FloatingKind floatingKindOf<FloatingFolderShortcut>();
template FloatingKind floatingKindOf<FloatingLinkPreview>();
template FloatingKind floatingKindOf<FloatingContactCard>();
template FloatingKind floatingKindOf<FloatingClicker>();
template FloatingKind floatingKindOf<FloatingCountdown>();
template FloatingKind floatingKindOf<FloatingShortcut>();
template FloatingKind floatingKindOf<FloatingProgress>();
template FloatingKind floatingKindOf<FloatingMindMap>();
template FloatingKind floatingKindOf<FloatingFocusTimer>();
template FloatingKind floatingKindOf<FloatingShape>();

// These member definitions must stay above the explicit instantiations that follow them:
// instantiating a class template emits only the members already defined at that point. The host is
// const here, yet the slot comes back mutable, so a caller with read access to the host can still
// change the slot.
template<class Record>
FloatingRecordSlot<Record> &FloatingRecords<Record>::slot(const FloatingObjectHost &host)
{
    return host.recordSlot<Record>();
}

// The list is returned by reference, so a caller that needs a snapshot while the records change
// has to take a copy.
template<class Record>
const QList<Record> &FloatingRecords<Record>::of(const FloatingObjectHost &host)
{
    return host.recordSlot<Record>().records();
}

// Unlike apply(), this takes no action name; the records go straight to the slot.
template<class Record>
void FloatingRecords<Record>::reload(FloatingObjectHost &host, const QList<Record> &records)
{
    host.recordSlot<Record>().reload(records);
}

// The action name is passed on unchanged, so an unset one reaches the slot as unset.
template<class Record>
void FloatingRecords<Record>::apply(FloatingObjectHost &host, const QList<Record> &records,
                                    const std::optional<QString> &actionName)
{
    host.recordSlot<Record>().apply(records, actionName);
}

// Every record type's list, for callers that know neither slot nor kind.
template struct FloatingRecords<FloatingImage>;
template struct FloatingRecords<FloatingFileAttachment>;
template struct FloatingRecords<FloatingVideo>;
template struct FloatingRecords<FloatingCodeBlock>;
template struct FloatingRecords<FloatingTextBox>;
template struct FloatingRecords<FloatingChecklist>;
template struct FloatingRecords<FloatingTable>;
template struct FloatingRecords<FloatingDivider>;
template struct FloatingRecords<FloatingNoteReference>;
template struct FloatingRecords<FloatingFolderShortcut>;
template struct FloatingRecords<FloatingLinkPreview>;
template struct FloatingRecords<FloatingContactCard>;
template struct FloatingRecords<FloatingClicker>;
template struct FloatingRecords<FloatingCountdown>;
template struct FloatingRecords<FloatingShortcut>;
template struct FloatingRecords<FloatingProgress>;
template struct FloatingRecords<FloatingMindMap>;
template struct FloatingRecords<FloatingFocusTimer>;
template struct FloatingRecords<FloatingShape>;

namespace {

// One kind: whether a note holds objects of it, and how it installs.
struct KindInstaller
{
    // This needs only the note record, so it can be asked before the kind has a slot on any host.
    bool (*holds)(const NoteRecord &);
    void (*install)(FloatingObjectHost &);
};

// Neither lambda captures anything, so both convert to plain function pointers. That lets the
// table be constexpr, with no set-up at run time. Each pair of record and hosting gets its own two
// functions.
template<class Record, class Hosting> constexpr KindInstaller installerOf()
{
    return {
        [](const NoteRecord &record) {
            // The traits hold strings and function objects, so the list pointer is taken from them
            // once per record type and kept. The traits must set recordList: it defaults to null,
            // and using a null member pointer on the record is undefined behaviour.
            static const auto list = floatingKindTraits<Record>().recordList;
            return !(record.*list).isEmpty();
        },
        // The record-carrying slot comes first so that the hosting finds the kind's slot
        // while it installs its own in its place.
        [](FloatingObjectHost &host) {
            // The host takes ownership of the slot through the unique_ptr. The traits are built
            // afresh for it, so each host's slot starts from its own set.
            host.installSlot(std::make_unique<FloatingKindSlot<Record>>(
                host.context(), floatingKindTraits<Record>()));
            Hosting::install(host);
        },
    };
}

// In kind order.
constexpr std::array<KindInstaller, floatingKindCount> kindInstallers = {
    installerOf<FloatingImage, ImageHosting>(),
    installerOf<FloatingFileAttachment, FileCardHosting>(),
    installerOf<FloatingVideo, VideoHosting>(),
    installerOf<FloatingCodeBlock, CodeBlockHosting>(),
    installerOf<FloatingTextBox, TextBoxHosting>(),
    installerOf<FloatingChecklist, ChecklistHosting>(),
    installerOf<FloatingTable, TableHosting>(),
    installerOf<FloatingDivider, DividerHosting>(),
    installerOf<FloatingNoteReference, NoteReferenceHosting>(),
    installerOf<FloatingFolderShortcut, FolderShortcutHosting>(),
    installerOf<FloatingLinkPreview, LinkPreviewHosting>(),
    installerOf<FloatingContactCard, ContactCardHosting>(),
    installerOf<FloatingClicker, ClickerHosting>(),
    installerOf<FloatingCountdown, CountdownHosting>(),
    installerOf<FloatingShortcut, ShortcutHosting>(),
    installerOf<FloatingProgress, ProgressHosting>(),
    installerOf<FloatingMindMap, MindMapHosting>(),
    installerOf<FloatingFocusTimer, FocusTimerHosting>(),
    installerOf<FloatingShape, ShapeHosting>(),
};

} // namespace

void FloatingObjectHost::installKind(FloatingKind kind)
{
    // The row is found by position alone, so the table's order has to match floatingKindIndex():
    // index 0 takes the FloatingImage row. Surplus rows would not compile, but a missing one would
    // leave null function pointers at the end of the array.
    kindInstallers[floatingKindIndex(kind)].install(*this);
    // Checked after the hosting has run, so it covers whichever slot is in place by then. Two
    // swapped rows would show up here as a slot of the wrong kind, though only in builds with
    // assertions enabled.
    Q_ASSERT(installedSlot(kind) && installedSlot(kind)->kind() == kind);
}

// The host keeps the pointer, and the code block, shape and checklist hostings have a copy of
// their own that must be changed with it. A hosting that is not found on the host is skipped, so
// calling this before those kinds are installed reaches the host's pointer alone. A null pointer
// is passed on like any other.
void setFloatingUserDefaults(FloatingObjectHost &host, UserDefaults *defaults)
{
    host.userDefaults = defaults;
    using KindHostings::installedOn;
    if (auto *blocks = installedOn<CodeBlockHosting>(host, FloatingKind::codeBlock))
        blocks->userDefaults = defaults;
    if (auto *shapes = installedOn<ShapeHosting>(host, FloatingKind::shape))
        shapes->userDefaults = defaults;
    if (auto *checklists = installedOn<ChecklistHosting>(host, FloatingKind::checklist))
        checklists->userDefaults = defaults;
}

// Looks only at the record's list for the kind and installs nothing, so a caller can ask about a
// kind without creating its slot. An empty list gives false. The index is used unchecked, so the
// kind must be one that has a row in the table.
bool FloatingObjectHost::recordHolds(const NoteRecord &record, FloatingKind kind)
{
    return kindInstallers[floatingKindIndex(kind)].holds(record);
}
