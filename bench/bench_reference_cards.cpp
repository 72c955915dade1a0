#include "BenchNoteTextView.h"
#include "model/note/record/NoteRecord.h"
#include "objects/hosting/host/FloatingHostReach.h"
#include "objects/hosting/host/FloatingLayoutReach.h"
#include "objects/hosting/slots/FloatingRecords.h"
#include "objects/hosting/views/FloatingViewReach.h"

#include <QtCore/QBuffer>
#include <QtCore/QCoreApplication>
#include <QtGui/QImage>
#include <QtGui/QMouseEvent>
#include <QtGui/QPainter>
#include <QtWidgets/QScrollArea>
#include <QtWidgets/QTextEdit>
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
    const BenchNoteTextView text;
    text.edit->resize(400, 2000);
    text.edit->show();
    FloatingObjectHost &host = text.host;
    const NoteRecord note = noteWithReferenceCards();
    loadFloatingObjects(host, note);
    for (auto _ : state) {
        FloatingRecords<FloatingFileAttachment>::apply(host, note.floatingFileAttachments);
        FloatingRecords<FloatingFolderShortcut>::apply(host, note.floatingFolderShortcuts);
        FloatingRecords<FloatingNoteReference>::apply(host, note.floatingNoteReferences);
        reconcileFloatingObjects(host);
    }
    state.counters["views"] = double(liveFloatingViews(host).size());
}
BENCHMARK(BM_UnchangedReferenceCardsApplyAndReconcile)->Unit(benchmark::kMillisecond);

QByteArray iconPng()
{
    QImage icon(256, 256, QImage::Format_ARGB32);
    icon.fill(QColor(40, 120, 220));
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    icon.save(&buffer, "PNG");
    return bytes;
}

// The pointer entering and leaving a link card's icon tile, each move followed by the repaint
// it asks for: the card draws its body, tile, icon, title lines and buttons again. Target:
// under 1 ms.
void BM_LinkCardHoverRepaintWithIcon(benchmark::State &state)
{
    QScrollArea area;
    area.setWidgetResizable(true);
    area.resize(700, 500);
    BenchNoteTextView text;
    QTextEdit *textView = text.edit.release();
    area.setWidget(textView);
    area.show();
    FloatingLinkPreview card;
    card.id = QUuid::createUuid();
    card.urlString = QStringLiteral("https://example.com/page");
    card.title = QStringLiteral("An example page with a longer title");
    card.domain = QStringLiteral("example.com");
    card.iconData = iconPng();
    card.metadataState = FloatingLinkPreviewMetadataState::ready;
    card.x = 60;
    card.y = 60;
    card.widthPoints = 300;
    card.heightPoints = 64;
    FloatingRecords<FloatingLinkPreview>::reload(text.host, {card});
    FloatingObjectView &preview = *liveFloatingView(text.host, card.id);
    QWidget &view = *floatingViewWidget(&preview);
    QImage canvas(view.size(), QImage::Format_ARGB32_Premultiplied);
    const QPoint tile =
        view.mapTo(textView->viewport(), floatingViewBodyRect(preview).topLeft().toPoint()) +
        QPoint(28, 32);
    const QPoint away = tile + QPoint(120, 0);
    bool over = false;
    for (auto _ : state) {
        over = !over;
        const QPoint at = over ? tile : away;
        QMouseEvent move(QEvent::MouseMove, QPointF(at), QPointF(at), QPointF(at), Qt::NoButton,
                         Qt::NoButton, Qt::NoModifier);
        // The text view's own cursor rules for the move are not the card's cost.
        state.PauseTiming();
        QCoreApplication::sendEvent(textView->viewport(), &move);
        state.ResumeTiming();
        QPainter painter(&canvas);
        view.render(&painter);
    }
}
BENCHMARK(BM_LinkCardHoverRepaintWithIcon)->Unit(benchmark::kMicrosecond);

} // namespace
