/*
 * Leads from the library's export request through the format menu to the export of the chosen
 * format. A note that shows its text gets the menu at once; otherwise the menu follows after a
 * short delay, with a window opened first if there was none. Two shared records decide when such a
 * window goes: exportOnlyNoteIDs names the windows opened for exporting, and pendingExportCounts
 * holds them open while a panel or writer is at work. Both the closing menu and each finished
 * export ask for the window to be closed, and the later one succeeds.
 */
#include "windows/export/NoteExport.h"

#include "platform/time/Scheduler.h"
#include "store/NoteStore.h"
#include "widgets/RowPlaceLog.h"
#include "widgets/glyphs/SymbolRegistry.h"
#include "windows/export/LibraryExportTarget.h"
#include "windows/manager/rooms/NoteWindowRegistry.h"
#include "windows/manager/rooms/NoteWindowRoomContext.h"
#include "windows/visibility/LiveEditorBudget.h"
#include "windows/window/reach/NoteWindowWidget.h"

#include <QtGui/QCursor>
#include <QtWidgets/QLayout>
#include <QtWidgets/QMenu>

using namespace Qt::StringLiterals;

namespace {

// The side of a format's symbol in the menu, in points.
constexpr int symbolSide = 16;

} // namespace

NoteExport::NoteExport(const NoteWindowRoomContext &context)
    : m_windows(context.windows), m_intake(context.windows), m_store(context.store),
      m_scheduler(context.scheduler), m_shell(context.shell)
{}

NoteExport::~NoteExport() = default;

void NoteExport::exportFromLibrary(const QUuid &noteID)
{
    const std::optional<NoteRecord> record = m_store.noteByID(noteID);
    if (record && m_windows.isNoteSealed(*record)) {
        showExportFailedAlert(tr("Unlock the note before exporting."));
        return;
    }
    // exportWindow also reloads the editor and settles the layout, so it has to come before the
    // question whether a text view is shown.
    if (exportWindow(noteID) && m_windows.shownTextView(noteID)) {
        showExportFormatMenu(noteID);
        return;
    }
    // A window that is already there is not put in the set, so it stays open after the export even
    // if it showed no text view.
    if (!m_windows.window(noteID)) {
        exportOnlyNoteIDs.insert(noteID);
        m_windows.openNoteWindow(noteID, false, false, true);
    }
    const QPointer<NoteExport> self(this);
    m_scheduler.schedule(Clock::seconds(exportMenuDelaySeconds), this, [self, noteID] {
        if (!self)
            return;
        QMenu *menu = self->showExportFormatMenu(noteID);
        // On the next turn a chosen format has opened its folder panel, which keeps the window.
        connect(menu, &QMenu::aboutToHide, self, [self, noteID] {
            // Hiding can come before the action's triggered signal. Checked at once, the count
            // could still be 0 and the window would close just before the folder panel needs it;
            // after a dismissed menu the count stays 0 and the window does close.
            self->m_scheduler.post(self, [self, noteID] { self->closeExportOnlyWindow(noteID); });
        });
    });
}

QMenu *NoteExport::showExportFormatMenu(const QUuid &noteID)
{
    QMenu *menu = makeExportFormatMenu(noteID);
    menu->setObjectName(u"exportFormatMenu"_s);
    // popup() returns at once and the menu deletes itself on closing, so the returned pointer is
    // good only for connecting to it right away.
    menu->setAttribute(Qt::WA_DeleteOnClose);
    menu->popup(QCursor::pos());
    return menu;
}

QMenu *NoteExport::makeExportFormatMenu(const QUuid &noteID, QWidget *parent)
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
        {tr("Shareable Note"), u"square.and.arrow.up"_s, LibraryExportFormat::shareable},
    };
    const QColor ink = menu->palette().color(QPalette::Text);
    const QPointer<NoteExport> self(this);
    for (const auto &item : items) {
        if (item.format == LibraryExportFormat::shareable)
            menu->addSeparator();
        QAction *action =
            menu->addAction(SymbolRegistry::icon(item.symbol, ink, symbolSide), item.title);
        // The note and format travel with the action, so one handler serves every item and needs
        // no record of which note the menu was opened for.
        action->setData(QVariant::fromValue(LibraryExportTarget{noteID, item.format}));
        connect(action, &QAction::triggered, this, [self, action] {
            if (self)
                self->handleLibraryExportItem(action);
        });
    }
    return menu;
}

void NoteExport::handleLibraryExportItem(const QAction *item)
{
    // A null action, or one carrying other data, is ignored.
    if (item && item->data().canConvert<LibraryExportTarget>()) {
        const auto target = item->data().value<LibraryExportTarget>();
        exportNoteInFormat(target.noteID, target.format);
    }
}

void NoteExport::exportNoteInFormat(const QUuid &noteID, LibraryExportFormat format)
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

NoteWindow *NoteExport::exportWindow(const QUuid &noteID)
{
    // Comes before the lookup so that the window returned has its editor back.
    m_windows.room<LiveEditorBudget>().reloadUnloadedEditor(noteID);
    NoteWindow *noteWindow = m_windows.window(noteID);
    if (!noteWindow)
        return nullptr;
    // Carries out a pending layout now instead of in a later event, so that sizes read from the
    // window are up to date.
    if (QLayout *layout = asWidget(noteWindow)->layout())
        layout->activate();
    return noteWindow;
}

void NoteExport::closeExportOnlyWindow(const QUuid &noteID)
{
    // A folder panel or writer still working needs the window.
    if (pendingExportCounts.value(noteID) > 0)
        return;
    // remove() is true only if the ID was in the set, so other windows are left alone and a second
    // call does nothing.
    if (exportOnlyNoteIDs.remove(noteID))
        m_windows.closeNote(noteID, false, true);
}

void NoteExport::finishPendingExport(const QUuid &noteID)
{
    // Going from 2 to 1 keeps the entry, from 1 to 0 drops it. An ID without an entry would start
    // at 0, reach -1 and be dropped too, so no negative count is left behind.
    if (--pendingExportCounts[noteID] <= 0)
        pendingExportCounts.remove(noteID);
    closeExportOnlyWindow(noteID);
}
