/*
 * Handles the library's export request inside the window manager, from the lock test to the call
 * for the chosen format. The menu opens straight away over a note that shows its text, and
 * otherwise through the scheduler, after a window has been opened if none existed. Menu actions
 * carry their own note and format, so the menu can close before the choice is handled. A window
 * opened for the export is remembered in exportOnlyNoteIDs and closed when no panel or writer
 * counts on it in pendingExportCounts.
 */
#include "windows/manager/NoteWindowManager.h"

#include "editor/textview/MirvoTextView.h"
#include "platform/time/Scheduler.h"
#include "store/NoteStore.h"
#include "windows/export/LibraryExportTarget.h"
#include "widgets/RowPlaceLog.h"
#include "widgets/glyphs/SymbolRegistry.h"
#include "windows/window/NoteWindow.h"

#include <QtGui/QCursor>
#include <QtWidgets/QLayout>
#include <QtWidgets/QMenu>

using namespace Qt::StringLiterals;

namespace {

// The side of a format's symbol in the menu, in points.
constexpr int symbolSide = 16;

} // namespace

void NoteWindowManager::exportFromLibrary(const QUuid &noteID)
{
    const std::optional<NoteRecord> record = m_store.noteByID(noteID);
    // Only a known, sealed note is refused here; an unknown ID passes on to the window steps
    // below.
    if (record && isNoteSealed(*record)) {
        showExportFailedAlert(tr("Unlock the note before exporting."));
        return;
    }
    // The order of the two tests matters, since exportWindow reloads an unloaded editor before
    // shownTextView is asked.
    if (exportWindow(noteID) && shownTextView(noteID)) {
        showExportFormatMenu(noteID);
        return;
    }
    if (!window(noteID)) {
        // Marks the window as the export's own. One that was already open is never marked here,
        // and so survives closeExportOnlyWindow.
        exportOnlyNoteIDs.insert(noteID);
        openNoteWindow(noteID, false, false, true);
    }
    // Guards the delayed and posted steps, which may come up after the manager has gone.
    const QPointer<NoteWindowManager> self(this);
    m_scheduler.schedule(Clock::seconds(exportMenuDelaySeconds), this, [self, noteID] {
        if (!self)
            return;
        QMenu *menu = self->showExportFormatMenu(noteID);
        // On the next turn a chosen format has opened its folder panel, which keeps the window.
        connect(menu, &QMenu::aboutToHide, self, [self, noteID] {
            // Posted because the menu can hide before its action fires. By the next turn a chosen
            // format has had the chance to raise the pending count; if the menu was dismissed,
            // nothing holds the window and it closes.
            self->m_scheduler.post(self, [self, noteID] {
                self->closeExportOnlyWindow(noteID);
            });
        });
    });
}

QMenu *NoteWindowManager::showExportFormatMenu(const QUuid &noteID)
{
    QMenu *menu = makeExportFormatMenu(noteID);
    menu->setObjectName(u"exportFormatMenu"_s);
    // Nobody else deletes the menu: it is made without a parent here and popup() does not wait for
    // it to close.
    menu->setAttribute(Qt::WA_DeleteOnClose);
    menu->popup(QCursor::pos());
    return menu;
}

QMenu *NoteWindowManager::makeExportFormatMenu(const QUuid &noteID, QWidget *parent)
{
    auto *menu = new QMenu(tr("Export"), parent);
    RowPlaceLog::logWhenShown(*menu);
    const struct
    {
        QString title;
        QString symbol;
        LibraryExportFormat format;
    } items[] = {
        {tr("PDF"), u"doc.richtext"_s, LibraryExportFormat::pdf},
        {tr("Markdown"), u"doc.plaintext"_s, LibraryExportFormat::markdown},
        {tr("PNG"), u"photo"_s, LibraryExportFormat::png},
        {tr("Shareable Note"), u"square.and.arrow.up"_s,
         LibraryExportFormat::shareable},
    };
    // The symbols take the menu's own text colour, so they match the titles beside them under the
    // palette in force.
    const QColor ink = menu->palette().color(QPalette::Text);
    const QPointer<NoteWindowManager> self(this);
    for (const auto &item : items) {
        if (item.format == LibraryExportFormat::shareable)
            menu->addSeparator();
        QAction *action =
            menu->addAction(SymbolRegistry::icon(item.symbol, ink, symbolSide), item.title);
        action->setData(QVariant::fromValue(LibraryExportTarget{noteID, item.format}));
        connect(action, &QAction::triggered, this, [self, action] {
            if (self)
                self->handleLibraryExportItem(action);
        });
    }
    return menu;
}

void NoteWindowManager::handleLibraryExportItem(const QAction *item)
{
    // Tested before use, because value() would otherwise yield a default target with no real note
    // in it.
    if (item && item->data().canConvert<LibraryExportTarget>()) {
        const auto target = item->data().value<LibraryExportTarget>();
        exportNoteInFormat(target.noteID, target.format);
    }
}

void NoteWindowManager::exportNoteInFormat(const QUuid &noteID, LibraryExportFormat format)
{
    switch (format) {
    case LibraryExportFormat::pdf:
        return exportPDF(noteID);
    case LibraryExportFormat::markdown:
        return exportMarkdown(noteID);
    case LibraryExportFormat::png:
        return exportPNG(noteID);
    case LibraryExportFormat::shareable:
        return exportShareableNote(noteID);
    }
}

NoteWindow *NoteWindowManager::exportWindow(const QUuid &noteID)
{
    reloadUnloadedEditor(noteID);
    NoteWindow *noteWindow = window(noteID);
    if (!noteWindow)
        return nullptr;
    // Settles the geometry before the window is handed out; an export measures the view and would
    // otherwise work from sizes that are out of date.
    if (QLayout *layout = noteWindow->layout())
        layout->activate();
    return noteWindow;
}

void NoteWindowManager::closeExportOnlyWindow(const QUuid &noteID)
{
    // A folder panel or writer still working needs the window.
    if (pendingExportCounts.value(noteID) > 0)
        return;
    // Taking the ID out and closing go together, so repeated calls close the window once at most.
    if (exportOnlyNoteIDs.remove(noteID))
        closeNote(noteID, false, true);
}

void NoteWindowManager::finishPendingExport(const QUuid &noteID)
{
    // With two exports pending the first to finish leaves 1, and the close request below returns
    // early; the second reaches 0, drops the entry and lets the window go.
    if (--pendingExportCounts[noteID] <= 0)
        pendingExportCounts.remove(noteID);
    closeExportOnlyWindow(noteID);
}
