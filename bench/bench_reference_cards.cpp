#include "editor/textview/MirvoTextView.h"
#include "model/note/NoteRecord.h"
#include "objects/hosting/FloatingObjectHost.h"
#include "objects/references/FileCardHosting.h"
#include "objects/references/FolderShortcutHosting.h"
#include "objects/references/NoteReferenceHosting.h"

#include <benchmark/benchmark.h>

namespace {

// A note holding 200 file cards, folder shortcuts and note embeds, spread down its text.
NoteRecord noteWithReferenceCards()
{
    NoteRecord note;
    for (int index = 0; index < 200; ++index) {
        const double x = 20 + (index % 4) * 80;
        const double y = 20 + (index / 4) * 90;
        switch (index % 3) {
        case 0: {
            FloatingFileAttachment file;
            file.id = QUuid::createUuid();
            file.filename = QStringLiteral("Report %1.pdf").arg(index);
            file.x = x;
            file.y = y;
            note.floatingFileAttachments.append(file);
            break;
        }
        case 1: {
            FloatingFolderShortcut folder;
            folder.id = QUuid::createUuid();
            folder.displayName = QStringLiteral("Folder %1").arg(index);
            folder.bookmarkData = QByteArrayLiteral("/tmp");
            folder.x = x;
            folder.y = y;
            note.floatingFolderShortcuts.append(folder);
            break;
        }
        default: {
            FloatingNoteReference embed;
            embed.id = QUuid::createUuid();
            embed.targetNoteID = QUuid::createUuid();
            embed.x = x;
            embed.y = y;
            note.floatingNoteReferences.append(embed);
            break;
        }
        }
    }
    return note;
}

// What every change of the note costs these kinds when nothing of theirs changed: each list
// applied again as it stands, then every view reconciled with its record.
void BM_UnchangedReferenceCardsApplyAndReconcile(benchmark::State &state)
{
    MirvoTextView textView;
    textView.resize(400, 2000);
    textView.show();
    FloatingObjectHost &host = textView.floatingObjectHost();
    const NoteRecord note = noteWithReferenceCards();
    host.loadFrom(note);
    FileCardHosting &files = *FileCardHosting::of(host);
    FolderShortcutHosting &folders = *FolderShortcutHosting::of(host);
    NoteReferenceHosting &embeds = *NoteReferenceHosting::of(host);
    for (auto _ : state) {
        files.apply(note.floatingFileAttachments);
        folders.apply(note.floatingFolderShortcuts);
        embeds.apply(note.floatingNoteReferences);
        host.reconcileAll();
    }
    state.counters["views"] = double(host.liveViews().size());
}
BENCHMARK(BM_UnchangedReferenceCardsApplyAndReconcile)->Unit(benchmark::kMillisecond);

} // namespace
