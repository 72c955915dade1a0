/*
 * Lets the user pick an emoji and puts it into a note, as text or as a sticker shape. The picker
 * is presented from a posted task, and its callback chooses between the two inserts by the flag
 * given at the start. Each insert looks the live text view up again by note id, so no text view
 * from before the picker is reused.
 */
#include "windows/insert/NoteInserts.h"

#include "editor/textview/TextInsertions.h"
#include "editor/textview/reach/TextViewWidget.h"
#include "model/emoji/EmojiStickerDefaults.h"
#include "model/values/text/EmojiText.h"
#include "objects/text/ShapeHosting.h"
#include "platform/defaults/UserDefaults.h"
#include "platform/time/Scheduler.h"
#include "store/NoteStore.h"
#include "widgets/pickers/EmojiStickerPickerCoordinator.h"
#include "widgets/stickers/EmojiStickerRenderer.h"
#include "windows/insert/InsertFocus.h"
#include "windows/insert/InsertedShapes.h"
#include "windows/manager/rooms/NoteWindowRegistry.h"
#include "windows/window/reach/NoteWindowWidget.h"

#include <QtCore/QPointer>
#include <QtWidgets/QTextEdit>

namespace {

const QString fallbackEmoji = QStringLiteral("\U0001F642");

// Reduces the picked text to its first emoji; text that holds none gives the fallback, so the
// inserts below have an emoji to work with.
QString pickedEmoji(const QString &picked)
{
    return EmojiText::firstEmoji(picked).value_or(fallbackEmoji);
}

} // namespace

void NoteInserts::presentEmojiPicker(const QUuid &noteID, bool picksSticker)
{
    MirvoTextView *textView = m_windows.liveTextView(noteID);
    if (!textView)
        return;
    // The registered note window is preferred as host; without one the picker goes to whatever
    // window holds the text view.
    QWidget *host = asWidget(m_windows.window(noteID));
    if (!host)
        host = asTextEdit(*textView).window();
    if (!host)
        return;
    const QPointer<NoteInserts> self(this);
    const QPointer<QWidget> hostWindow(host);
    m_scheduler.post(this, [self, hostWindow, noteID, picksSticker] {
        // Both may have gone between posting and running, so they are tested again here and the
        // object once more in the picker's callback.
        if (!self || !hostWindow)
            return;
        EmojiStickerPickerCoordinator::shared().present(
            hostWindow, fallbackEmoji, picksSticker,
            [self, noteID, picksSticker](const QString &picked) {
                if (!self)
                    return;
                if (picksSticker)
                    self->insertSticker(picked, noteID);
                else
                    self->insertEmoji(picked, noteID);
            },
            self->m_defaults);
    });
}

void NoteInserts::insertEmoji(const QString &picked, const QUuid &noteID)
{
    MirvoTextView *textView = m_windows.liveTextView(noteID);
    if (!textView || !asTextEdit(*textView).document())
        return;
    const QString emoji = pickedEmoji(picked);
    // The window comes forward for text, while the sticker path below leaves window and focus
    // alone.
    InsertFocus::bringForward(m_windows, noteID, *textView);
    // size() counts UTF-16 units, so U+1F642 gives 2 and not 1; the value passed is the full
    // length of the inserted text.
    TextInsertions::of(*textView).insertTemplateText(emoji, emoji.size(), 0, tr("Insert Emoji"));
}

void NoteInserts::insertSticker(const QString &picked, const QUuid &noteID)
{
    MirvoTextView *textView = m_windows.liveTextView(noteID);
    ShapeHosting *shapes = textView ? ShapeHosting::of(*textView) : nullptr;
    if (!shapes || !m_store.noteByID(noteID))
        return;
    const QString emoji = pickedEmoji(picked);
    // Read once and used for both the fitted size and the record, so the size measured matches the
    // border stored.
    const bool border = EmojiStickerDefaults::borderEnabled(m_defaults);
    const Size fitted =
        EmojiStickerRenderer::fittedSize(emoji, border, InsertedShapes::stickerSide);
    InsertedShapes::addAtFreeSpot(
        *textView, *shapes,
        InsertedShapes::sticker(emoji, fitted, border,
                                EmojiStickerDefaults::removesTextWrapping(m_defaults)),
        tr("Insert Sticker"));
}
