/*
 * Keeps a text view and the stored default content in step by treating the defaults as the
 * floating objects of a made-up note record. Reload turns preferences into that record and loads
 * it into the view; a mutation in the view goes the other way through storeChanged, which compares
 * it with m_record and saves what differs. The m_storing flag breaks the loop between the two
 * directions. The binding also supplies the view with theme colours, note reference details and
 * the checklist deletion question.
 */
#include "windows/defaultnote/DefaultContentBinding.h"

#include "editor/inline/InlineCodeBlocks.h"
#include "editor/textview/MirvoTextView.h"
#include "model/appearance/AppDarkMode.h"
#include "model/codeblocks/CodeBlockTheme.h"
#include "model/objects/DefaultFloatingObjectSet.h"
#include "model/objects/cards/FloatingNoteReferenceInfo.h"
#include "model/preferences/AppPreferences.h"
#include "objects/checklists/ChecklistHosting.h"
#include "objects/hosting/FloatingKind.h"
#include "objects/hosting/host/FloatingHostReach.h"
#include "objects/hosting/host/FloatingLayoutReach.h"
#include "objects/references/FolderShortcutHostingReach.h"
#include "objects/references/NoteReferenceHostingReach.h"
#include "store/NoteStore.h"

#include <QtCore/QCoreApplication>
#include <QtWidgets/QApplication>
#include <QtWidgets/QMessageBox>
#include <QtWidgets/QPushButton>

namespace {

QString bindingText(const char *text)
{
    return QCoreApplication::translate("DefaultContentBinding", text);
}

// Each list of the set beside the note's list of that kind.
template<class Visitor> void visitContentLists(Visitor &&visit)
{
    // The member pointer pairs serve both directions, so a new kind needs just one line here;
    // without it the kind would be neither loaded nor saved. Images are missing because they are
    // stored under a preference of their own.
    visit(&NoteRecord::floatingChecklists, &DefaultFloatingObjectSet::checklists);
    visit(&NoteRecord::floatingTables, &DefaultFloatingObjectSet::tables);
    visit(&NoteRecord::floatingCodeBlocks, &DefaultFloatingObjectSet::codeBlocks);
    visit(&NoteRecord::floatingTextBoxes, &DefaultFloatingObjectSet::textBoxes);
    visit(&NoteRecord::floatingShapes, &DefaultFloatingObjectSet::shapes);
    visit(&NoteRecord::floatingDividers, &DefaultFloatingObjectSet::dividers);
    visit(&NoteRecord::floatingNoteReferences, &DefaultFloatingObjectSet::noteReferences);
    visit(&NoteRecord::floatingFolderShortcuts, &DefaultFloatingObjectSet::folderShortcuts);
    visit(&NoteRecord::floatingLinkPreviews, &DefaultFloatingObjectSet::linkPreviews);
    visit(&NoteRecord::floatingFileAttachments, &DefaultFloatingObjectSet::fileAttachments);
}

NoteRecord contentRecordOf(const AppPreferences &preferences)
{
    const DefaultFloatingObjectSet set =
        DefaultFloatingObjectSet::fromJson(preferences.defaultFloatingObjects);
    NoteRecord record;
    // The lambda is generic because each pair of lists has its own element type.
    visitContentLists([&](auto noteList, auto setList) { record.*noteList = set.*setList; });
    record.floatingImages = defaultFloatingImagesFromJson(preferences.defaultFloatingImages);
    return record;
}

DefaultFloatingObjectSet contentSetOf(const NoteRecord &record)
{
    DefaultFloatingObjectSet set;
    visitContentLists([&](auto noteList, auto setList) { set.*setList = record.*noteList; });
    return set;
}

QString sixDigitHex(const QColor &color)
{
    // Drops the leading # and any alpha: QColor(255, 136, 0) gives FF8800.
    return color.name(QColor::HexRgb).mid(1).toUpper();
}

} // namespace

DefaultContentBinding::DefaultContentBinding(MirvoTextView &view, NoteStore &store)
    : m_view(&view), m_store(store)
{
    FloatingObjectHost &host = view.floatingObjectHost();
    setFloatingRecordMutationHandler(host,
                                     [this](const std::function<void(NoteRecord &)> &mutation) {
                                         // The mutation works on a copy, so m_record still holds
                                         // the old state when storeChanged compares the two.
                                         NoteRecord changed = m_record;
                                         mutation(changed);
                                         storeChanged(std::move(changed));
                                     });
    ChecklistHosting::of(host)->deleteConfirmation = [this](const FloatingChecklist &checklist) {
        return confirmChecklistDeletion(checklist);
    };
    // Runs whenever the host asks for a reference's details, so title changes and dark mode are
    // read afresh; an id with no note gives an empty result. The store is captured by reference
    // and must outlive the handler.
    setFloatingNoteReferenceInfoResolver(
        host, [&store](const QUuid &noteID) -> std::optional<FloatingNoteReferenceInfo> {
            const std::optional<NoteRecord> target = store.noteByID(noteID);
            if (!target)
                return std::nullopt;
            return FloatingNoteReferenceInfo::of(*target, store.notes(), appIsInDarkMode());
        });
    setFolderShortcutTargetChooser(host, [this](const QUuid &id) {
        if (changeFolder)
            changeFolder(id);
    });
    // A change made elsewhere reloads the view, while one this binding is just saving is ignored.
    connect(&store, &NoteStore::preferencesChanged, this, [this] {
        if (!m_storing)
            reload();
    });
    // The notes embeds show may have changed their look.
    connect(&store, &NoteStore::notesChanged, this, [this] {
        const FloatingObjectHost *host = m_view ? &m_view->floatingObjectHost() : nullptr;
        // Without an installed note reference slot there is nothing to refresh.
        if (host && installedFloatingSlot(*host, FloatingKind::noteReference))
            refreshNoteReferenceViews(*host);
    });
    // Comes last, so the handlers are in place before the first objects are loaded.
    reload();
}

DefaultContentBinding::~DefaultContentBinding()
{
    // The mutation handler captures this, so it is removed from a view that lives on; m_view is
    // null if the view went first.
    if (m_view)
        setFloatingRecordMutationHandler(m_view->floatingObjectHost(), {});
}

void DefaultContentBinding::reload()
{
    if (!m_view)
        return;
    // Replaces the baseline that later mutations are compared with, and must match what is loaded
    // into the view on the next line.
    m_record = contentRecordOf(m_store.preferences());
    loadFloatingObjects(m_view->floatingObjectHost(), m_record);
}

void DefaultContentBinding::storeChanged(NoteRecord changed)
{
    const DefaultFloatingObjectSet objects = contentSetOf(changed);
    // Both comparisons need the old m_record, so they stand before the move. Moving a shape, for
    // example, makes the objects differ but not the images, and only the first setter runs.
    const bool objectsChanged = objects != contentSetOf(m_record);
    const bool imagesChanged = changed.floatingImages != m_record.floatingImages;
    m_record = std::move(changed);
    // The text view is in the middle of its change: the store's answer is not loaded back now.
    m_storing = true;
    if (objectsChanged)
        m_store.setDefaultFloatingObjects(objects);
    if (imagesChanged)
        m_store.setDefaultFloatingImages(m_record.floatingImages);
    m_storing = false;
}

void DefaultContentBinding::applyTheme(const DefaultNoteEditor::Inputs &inputs)
{
    if (!m_view)
        return;
    // An empty colour list is treated like a missing one, so the theme gets either no rainbow or
    // one with at least one colour.
    std::optional<QStringList> rainbow;
    if (inputs.rainbowColors && !inputs.rainbowColors->isEmpty()) {
        rainbow.emplace();
        for (const QColor &color : *inputs.rainbowColors)
            rainbow->append(sixDigitHex(color));
    }
    m_view->inlineCodeBlocks().applyCodeBlockTheme(
        CodeBlockTheme{sixDigitHex(inputs.paperColor), sixDigitHex(inputs.textColor), 1,
                       inputs.textOpacity, inputs.fontSize, rainbow});
    // Skips the setter when the paper colour is already the same.
    if (m_view->notePaperColor() != inputs.paperColor)
        m_view->setNotePaperColor(inputs.paperColor);
    setFloatingForegroundHex(m_view->floatingObjectHost(), sixDigitHex(inputs.textColor));
}

QString DefaultContentBinding::checklistDeletionQuestion(const FloatingChecklist &checklist)
{
    // A missing title and one of blanks alone both lead to the question without a name; “
    // Groceries ” is shown as “Groceries”.
    const QString title = checklist.title.value_or(QString()).trimmed();
    return title.isEmpty() ? bindingText("Delete this checklist?")
                           : bindingText("Delete “%1”?").arg(title);
}

bool DefaultContentBinding::confirmChecklistDeletion(const FloatingChecklist &checklist)
{
    const QString message = checklistDeletionQuestion(checklist);
    const QString informative = bindingText("It will no longer be part of new notes.");
    // A set confirm callback decides alone and no message box is built.
    if (confirm)
        return confirm(message, informative);
    QMessageBox box(m_view ? m_view->window() : nullptr);
    box.setIconPixmap(QApplication::windowIcon().pixmap(64, 64));
    box.setText(message);
    box.setInformativeText(informative);
    QPushButton *remove = box.addButton(bindingText("Delete"), QMessageBox::AcceptRole);
    box.addButton(bindingText("Cancel"), QMessageBox::RejectRole);
    box.exec();
    // Only the Delete button gives true, so Cancel or dismissing the box keeps the checklist.
    return box.clickedButton() == remove;
}
