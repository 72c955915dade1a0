/*
 * Turns one floating object into clipboard data by pairing plain text for other programs with a
 * JSON record under the kind's own format. The overloads differ mainly in where the text comes
 * from and whether an empty one is still set; the small templates and helpers at the top carry the
 * shared steps. Nothing is cleared here, so data left in the QMimeData from before would travel
 * along with the new object.
 */
#include "editor/clipboard/ObjectCopyWriters.h"

#include "editor/clipboard/ClipboardFormats.h"
#include "editor/clipboard/ObjectPlainText.h"
#include "model/objects/FloatingChecklist.h"
#include "model/objects/cards/FloatingClicker.h"
#include "model/objects/cards/FloatingCountdown.h"
#include "model/objects/FloatingDivider.h"
#include "model/objects/cards/FloatingFocusTimer.h"
#include "model/objects/cards/FloatingFolderShortcut.h"
#include "model/objects/FloatingMindMap.h"
#include "model/objects/cards/FloatingNoteReference.h"
#include "model/objects/cards/FloatingProgress.h"
#include "model/objects/FloatingShape.h"
#include "model/objects/cards/FloatingShortcut.h"
#include "model/tables/FloatingTable.h"

#include <QtCore/QMimeData>

namespace {

template<class Record>
void objectCopyRecord(QMimeData &data, QLatin1StringView format, const Record &record)
{
    data.setData(QString(format), ClipboardFormats::encodeJson(record));
}

// The card kinds: their plain line, then the record.
template<class Record>
void objectCopyLineAndRecord(QMimeData &data, const QString &line, QLatin1StringView format,
                             const Record &record)
{
    data.setText(line);
    objectCopyRecord(data, format, record);
}

void objectCopyTextUnlessEmpty(QMimeData &data, const QString &text)
{
    // An empty text that is set still makes hasText() true, so leaving it out is what shows that
    // there is no text to paste.
    if (!text.isEmpty())
        data.setText(text);
}

} // namespace

namespace ObjectCopyWriters {

using namespace ClipboardFormats;

void write(QMimeData &data, const FloatingCodeBlock &block)
{
    data.setText(block.code);
    // The stored rich text goes out unconverted; a block without it offers no RTF.
    if (block.richTextData)
        data.setData(QString(rtf), *block.richTextData);
    objectCopyRecord(data, floatingCodeBlock, block);
}

void write(QMimeData &data, const FloatingTextBox &box,
           const FloatingTextBoxClipboardBundle &bundle)
{
    data.setText(box.text);
    // The box travels twice, inside the bundle and by itself, so a reader that knows only the
    // single-box format still finds it. ClipboardPasteOffer looks for both.
    objectCopyRecord(data, floatingTextBoxBundle, bundle);
    objectCopyRecord(data, floatingTextBox, box);
}

void write(QMimeData &data, const FloatingNoteReference &reference,
           const std::optional<QString> &targetTitle)
{
    // An unknown title and an empty one are treated alike: both leave just the record.
    objectCopyTextUnlessEmpty(data, targetTitle.value_or(QString()));
    objectCopyRecord(data, floatingNoteReference, reference);
}

void write(QMimeData &data, const FloatingFolderShortcut &folder)
{
    // Here, as for link previews and contact cards, the text is set without a check, so an empty
    // name still counts as text.
    data.setText(folder.displayName);
    objectCopyRecord(data, floatingFolderShortcut, folder);
}

void write(QMimeData &data, const FloatingLinkPreview &preview)
{
    data.setText(preview.urlString);
    objectCopyRecord(data, floatingLinkPreview, preview);
}

void write(QMimeData &data, const FloatingContactCard &card)
{
    data.setText(card.value);
    objectCopyRecord(data, floatingContactCard, card);
}

void write(QMimeData &data, const FloatingChecklist &checklist)
{
    objectCopyTextUnlessEmpty(data, checklist.plainText());
    objectCopyRecord(data, floatingChecklist, checklist);
}

void write(QMimeData &data, const FloatingTable &table)
{
    // Spreadsheets split tab-separated plain text into cells on paste.
    objectCopyTextUnlessEmpty(data, ObjectPlainText::tableTabSeparated(table));
    objectCopyRecord(data, floatingTable, table);
}

void write(QMimeData &data, const FloatingClicker &clicker)
{
    // The six kinds from here to the focus timer are not in the format list of
    // ClipboardPasteOffer, so hasPastableObjects() does not report them by their record; hasText()
    // does by their line.
    objectCopyLineAndRecord(data, ObjectPlainText::clicker(clicker), floatingClicker, clicker);
}

void write(QMimeData &data, const FloatingCountdown &countdown)
{
    objectCopyLineAndRecord(data, ObjectPlainText::countdown(countdown), floatingCountdown,
                            countdown);
}

void write(QMimeData &data, const FloatingShortcut &shortcut)
{
    objectCopyLineAndRecord(data, ObjectPlainText::shortcut(shortcut), floatingShortcut, shortcut);
}

void write(QMimeData &data, const FloatingProgress &progress)
{
    objectCopyLineAndRecord(data, ObjectPlainText::progress(progress), floatingProgress, progress);
}

void write(QMimeData &data, const FloatingMindMap &map)
{
    // The join puts breaks only between lines: three lines get two breaks and none at the end. A
    // map without lines still sets an empty text.
    objectCopyLineAndRecord(data, map.outlineLines(QStringLiteral("  ")).join(u'\n'),
                            floatingMindMap, map);
}

void write(QMimeData &data, const FloatingFocusTimer &timer)
{
    objectCopyLineAndRecord(data, ObjectPlainText::focusTimer(timer), floatingFocusTimer, timer);
}

void write(QMimeData &data, const FloatingShape &shape)
{
    objectCopyRecord(data, floatingShape, shape);
    // Without a label no text is set at all, so hasText() stays false and the record is the whole
    // offer.
    if (const auto label = ObjectPlainText::shape(shape))
        data.setText(*label);
}

void write(QMimeData &data, const FloatingDivider &divider)
{
    // With no text, Paste depends on this format being in the list that ClipboardPasteOffer
    // checks.
    objectCopyRecord(data, floatingDivider, divider);
}

} // namespace ObjectCopyWriters
