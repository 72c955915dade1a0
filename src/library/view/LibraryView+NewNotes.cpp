#include "library/view/LibraryView.h"

#include "model/library/LibrarySelection.h"
#include "model/note/record/NoteRecord.h"
#include "model/preferences/AppPreferences.h"
#include "model/values/Logging.h"
#include "platform/time/Scheduler.h"
#include "store/NoteStore.h"
#include "windows/services/LibraryServices.h"

namespace {

// The section as the log names it: the category's name, a folder with its identifier.
QString libraryNewNotesSectionText(const LibrarySection &section)
{
    using Kind = LibrarySection::Kind;
    switch (section.kind()) {
    case Kind::all:
        return QStringLiteral("all");
    case Kind::favorites:
        return QStringLiteral("favorites");
    case Kind::stacks:
        return QStringLiteral("stacks");
    case Kind::reminders:
        return QStringLiteral("reminders");
    case Kind::locked:
        return QStringLiteral("locked");
    case Kind::recentlyEdited:
        return QStringLiteral("recentlyEdited");
    case Kind::recentlyDeleted:
        return QStringLiteral("recentlyDeleted");
    case Kind::archived:
        return QStringLiteral("archived");
    case Kind::unfiled:
        return QStringLiteral("unfiled");
    case Kind::folder:
        break;
    }
    return QStringLiteral("folder(%1)")
        .arg(section.folderId().value_or(QUuid()).toString(QUuid::WithoutBraces).toUpper());
}

} // namespace

void LibraryView::createNoteRequestReceived()
{
    qCInfo(lcNewNote).noquote() << QStringLiteral("library: create received, section=%1")
                                       .arg(libraryNewNotesSectionText(m_state.section));
    createNoteInLibrary();
}

void LibraryView::createNoteInLibrary()
{
    // At the limit the window manager shows its prompt and the library stays as it was.
    const std::optional<NoteRecord> created = m_services.libraryCreateNote();
    if (!created)
        return;
    const QUuid id = created->id;
    NoteStore &store = m_services.libraryStore();
    m_state.justCreatedNoteID = id;

    bool switchedSection = false;
    using Kind = LibrarySection::Kind;
    switch (m_state.section.kind()) {
    case Kind::favorites:
    case Kind::stacks:
    case Kind::reminders:
    case Kind::locked:
    case Kind::recentlyDeleted:
    case Kind::archived:
        // The new note would not be listed here: show it among all notes. A switch starts the
        // new section afresh, so the note is not kept on top there.
        selectSection(LibrarySection(Kind::all));
        m_state.justCreatedNoteID.reset();
        switchedSection = true;
        break;
    case Kind::folder:
        store.addNotesToFolder({id}, *m_state.section.folderId());
        break;
    case Kind::all:
    case Kind::recentlyEdited:
    case Kind::unfiled:
        break;
    }

    if (const std::optional<QString> orderKey = m_state.manualOrderKey()) {
        AppPreferences preferences = store.preferences();
        QList<QUuid> order = preferences.folderNoteOrders.value(*orderKey);
        order.removeAll(id);
        order.prepend(id);
        preferences.folderNoteOrders.insert(*orderKey, order);
        store.setPreferences(std::move(preferences));
    }
    Q_EMIT changed();

    const LibrarySelectionState selected{{id}, id};
    if (!switchedSection) {
        m_selection.setState(selected);
        return;
    }
    // After the switch has settled, so the new section does not drop the selection. Tied to
    // the view, which goes with its window: a window closed meanwhile selects nothing.
    m_services.libraryScheduler().post(this, [this, selected] { m_selection.setState(selected); });
}
