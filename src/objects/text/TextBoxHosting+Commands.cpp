/*
 * Turns what the views and menus ask of a text box into changed records and undo steps. Most
 * commands look up the stored record by the view's box ID, stop quietly when it is gone or nothing
 * would change, and hand an edit and a step name to change(), which applies the edited list.
 * Inserting, typing and duplicating call apply() directly, because they add a record or steer the
 * undo grouping themselves. Deletion and footnotes go through FloatingFootnoteSteps, so that box
 * and footnote are handled together.
 */
#include "objects/text/TextBoxHosting.h"

#include "editor/bridge/NoteUndo.h"
#include "editor/clipboard/ObjectCopyWriters.h"
#include "editor/floating/FloatingObjectDeletion.h"
#include "editor/floating/FloatingSelectionReach.h"
#include "editor/textview/TextScrollGuard.h"
#include "editor/textview/reach/TextViewWidget.h"
#include "objects/hosting/FloatingClipboardCopy.h"
#include "objects/hosting/FloatingFootnoteSteps.h"
#include "objects/hosting/FloatingObjectHost.h"
#include "objects/hosting/views/CaptionStepName.h"
#include "objects/text/FloatingTextBoxView.h"
#include "objects/text/TextBoxClipboardBundle.h"

#include <QtCore/QCoreApplication>
#include <QtWidgets/QTextEdit>
#include <cmath>

namespace {

// This name is both given to the step and compared, in translated form, with the latest undo step
// in textDidChange. Both uses must share it, or typing would stop joining.
const QString typingName = QStringLiteral("Typing");

// NaN and both infinities become 0 instead of a limit, since clamping cannot order NaN. A finite
// 2,000,000 becomes 1,000,000.
double limitedCoordinate(double value)
{
    return std::isfinite(value) ? std::clamp(value, -1'000'000.0, 1'000'000.0) : 0;
}

// Zero, negative and non-finite lengths take the fallback, which is returned unchecked. There is
// no lower limit: 0.5 stays 0.5, while 250,000 becomes 100,000.
double limitedLength(double value, double fallback)
{
    return std::isfinite(value) && value > 0 ? std::min(value, 100'000.0) : fallback;
}

} // namespace

std::optional<QUuid> TextBoxHosting::insert()
{
    // A slot without a change handler takes no new box, and the caller learns it from the empty
    // result.
    if (!m_slot.onChange)
        return std::nullopt;
    using namespace TextBoxGeometry;
    const Size size{newBodyWidth, newBodyHeight};
    const Point origin = m_host.freeInsertionOrigin(size, m_host.fallbackInsertionOrigin(size));
    FloatingTextBox box;
    box.id = QUuid::createUuid();
    box.x = limitedCoordinate(origin.x);
    box.y = limitedCoordinate(origin.y);
    box.width = newBodyWidth;
    box.height = newBodyHeight;
    box.hasBorder = true;
    QList<FloatingTextBox> records = m_slot.records();
    records.append(box);
    // The record is in the list before its ID is selected, so the selection refers to a box that
    // exists.
    apply(records, QStringLiteral("Insert Text Box"));
    select(box.id);
    // The scroll waits for a later turn of the event loop. It captures the ID and looks the view
    // up again, because the box may have gone by then, and with this as context Qt drops the call
    // if the hosting is destroyed.
    QMetaObject::invokeMethod(
        this,
        [this, id = box.id] {
            if (const FloatingTextBoxView *view = m_slot.view(id)) {
                const Rect frame = view->frame();
                // A margin of 12 on every side is shown too, so the size grows by 24: a frame at
                // (100, 200) of 240 by 80 asks for (88, 188) and 264 by 104.
                TextScrollGuard::of(m_textView)
                    .scrollRectToVisible(QRectF(frame.minX() - 12, frame.minY() - 12,
                                                frame.width() + 24, frame.height() + 24));
            }
        },
        Qt::QueuedConnection);
    return box.id;
}

bool TextBoxHosting::deleteSelected()
{
    return deleteSelectedBy([this](const QUuid &id) { deleteBox(id); });
}

// Both deleteSelected and deleteWithConfirmation end here, so the two ways share one step name and
// the same footnote handling.
void TextBoxHosting::deleteBox(const QUuid &id)
{
    FloatingFootnoteSteps::deleteObject(m_host, m_slot, id, QStringLiteral("Delete Text Box"));
}

void TextBoxHosting::insertFootnote(const QUuid &id)
{
    FloatingFootnoteSteps::insert(m_host, m_slot, id);
}

void TextBoxHosting::removeFootnote(const QUuid &id)
{
    FloatingFootnoteSteps::remove(m_host, m_slot, id);
}

// The views' commands

void TextBoxHosting::change(FloatingTextBoxView &view, const QString &actionName,
                            const std::function<void(FloatingTextBox &)> &edit)
{
    // Without a result from the slot nothing is applied, so no step is recorded.
    if (const auto records = m_slot.changedRecords(view.boxID(), edit))
        apply(*records, actionName);
}

void TextBoxHosting::selectFromView(FloatingTextBoxView &view, bool toggles)
{
    if (toggles)
        extendFloatingMultiSelection(m_textView, view.boxID());
    else
        select(view.boxID());
}

void TextBoxHosting::textDidChange(FloatingTextBoxView &view, bool startsTypingStep)
{
    // Just the text and its links are taken from the view's record. The other fields stay as
    // stored, so typing cannot write back an older position or title.
    const auto records = m_slot.changedRecords(view.boxID(), [&](FloatingTextBox &box) {
        box.text = view.record().text;
        box.hyperlinks = view.record().hyperlinks;
    });
    if (!records)
        return;
    // One editing session is one "Typing" step, as long as nothing came after it.
    NoteUndo *undo = m_host.undoManager();
    // Joining needs the latest step to be the typing one and nothing waiting to be redone.
    // Registration must be on already, because the code below switches it on again afterwards and
    // would otherwise override whoever had switched it off.
    const bool joins =
        !startsTypingStep && undo && undo->isRegistrationEnabled() && !undo->canRedo() &&
        undo->undoActionName() ==
            QCoreApplication::translate("FloatingObjects", typingName.toUtf8().constData());
    if (joins) {
        // With registration off the records change but no step is added. Typing "abc" registers a
        // step at "a", and "b" and "c" join it.
        undo->disableRegistration();
        apply(*records);
        undo->enableRegistration();
    } else {
        apply(*records, typingName);
    }
}

void TextBoxHosting::setTitle(FloatingTextBoxView &view, const std::optional<QString> &title)
{
    // An absent title and an empty one compare as different here, so going from one to the other
    // is stored as a change.
    const FloatingTextBox *box = m_slot.record(view.boxID());
    if (!box || box->title == title)
        return;
    change(view, QStringLiteral("Edit Title"), [&](FloatingTextBox &b) { b.title = title; });
}

void TextBoxHosting::removeTitle(FloatingTextBoxView &view)
{
    change(view, QStringLiteral("Remove Title"), [](FloatingTextBox &b) { b.title.reset(); });
}

void TextBoxHosting::setCaption(FloatingTextBoxView &view, const std::optional<QString> &caption)
{
    const FloatingTextBox *box = m_slot.record(view.boxID());
    if (!box)
        return;
    // Here absent and empty captions count as equal, and an empty one is stored as absent. Setting
    // "" on a box without a caption therefore ends at the comparison below.
    const QString old = box->caption.value_or(QString());
    const QString wanted = caption.value_or(QString());
    if (old == wanted)
        return;
    change(view, captionStepName(old, wanted), [&](FloatingTextBox &b) {
        b.caption = wanted.isEmpty() ? std::nullopt : std::optional(wanted);
    });
    deselectAllFloatingObjects(m_textView);
}

void TextBoxHosting::setFontSize(FloatingTextBoxView &view, const std::optional<double> &size)
{
    const FloatingTextBox *box = m_slot.record(view.boxID());
    if (!box || box->fontSize == size)
        return;
    change(view, QStringLiteral("Change Text Size"),
           [&](FloatingTextBox &b) { b.fontSize = size; });
}

void TextBoxHosting::setColor(FloatingTextBoxView &view, FloatingObjectColorTheme theme,
                              const std::optional<QString> &customHex, const QString &actionName)
{
    m_slot.setColor(view.boxID(), theme, customHex, actionName);
}

void TextBoxHosting::toggleBackground(FloatingTextBoxView &view)
{
    const FloatingTextBox *box = m_slot.record(view.boxID());
    if (!box)
        return;
    // The step name is chosen from the state before the flip: a box with a border gets "Hide
    // Background".
    change(view,
           box->hasBorder ? QStringLiteral("Hide Background") : QStringLiteral("Show Background"),
           [](FloatingTextBox &b) { b.hasBorder = !b.hasBorder; });
}

void TextBoxHosting::toggleBehindText(FloatingTextBoxView &view)
{
    const FloatingTextBox *box = m_slot.record(view.boxID());
    if (!box)
        return;
    const bool behind = !box->isBehindText;
    // A box going behind the text gives up its selection before the record changes, and duplicate
    // likewise leaves such a copy unselected.
    if (behind && m_slot.selectedID() == view.boxID())
        m_slot.setSelectedIDQuietly(std::nullopt);
    change(view, behind ? QStringLiteral("Send to Back") : QStringLiteral("Bring to Front"),
           [behind](FloatingTextBox &b) { b.isBehindText = behind; });
    // The backdrop of a box behind the text is painted by paintBehindText, not by the view, so the
    // note's viewport must be repainted in both directions.
    asTextEdit(m_textView).viewport()->update();
}

void TextBoxHosting::toggleLinking(FloatingTextBoxView &view)
{
    const FloatingTextBox *box = m_slot.record(view.boxID());
    if (!box)
        return;
    // The flag moves nothing by itself. beginGesture reads it when the next drag starts.
    change(view,
           box->linksContents ? QStringLiteral("Stop Linking Contents")
                              : QStringLiteral("Link Contained Objects"),
           [](FloatingTextBox &b) { b.linksContents = !b.linksContents; });
}

void TextBoxHosting::toggleFootnote(FloatingTextBoxView &view)
{
    const FloatingTextBox *box = m_slot.record(view.boxID());
    if (!box)
        return;
    if (box->footnoteID)
        removeFootnote(view.boxID());
    else
        insertFootnote(view.boxID());
}

void TextBoxHosting::openFootnote(FloatingTextBoxView &view)
{
    if (const FloatingTextBox *box = m_slot.record(view.boxID()); box && box->footnoteID)
        m_host.openFootnoteBalloon(*box->footnoteID);
}

void TextBoxHosting::duplicate(FloatingTextBoxView &view)
{
    const FloatingTextBox *found = m_slot.record(view.boxID());
    if (!found)
        return;
    // This refers to the slot's stored record, so everything needed is copied out before the new
    // list is applied.
    const FloatingTextBox &source = *found;
    FloatingTextBox copy;
    copy.id = QUuid::createUuid();
    copy.text = source.text;
    copy.hyperlinks = TextHyperlink::sanitized(source.hyperlinks, source.text);
    // The copy lies 14 to the right and 14 down: (100, 50) gives (114, 64).
    copy.x = limitedCoordinate(source.x + 14);
    copy.y = limitedCoordinate(source.y + 14);
    copy.width = limitedLength(source.width, TextBoxGeometry::newBodyWidth);
    copy.height = limitedLength(source.height, TextBoxGeometry::newBodyHeight);
    copy.hasBorder = source.hasBorder;
    copy.title = source.title;
    copy.linksContents = source.linksContents;
    copy.caption = source.caption;
    copy.isBehindText = source.isBehindText;
    // A size of 72 becomes 48, and an unusable one such as 0 is left out, so the copy has no size
    // of its own.
    if (source.fontSize && std::isfinite(*source.fontSize) && *source.fontSize > 0)
        copy.fontSize = std::clamp(*source.fontSize, 8.0, 48.0);
    FloatingFootnotes &footnotes = m_host.footnotes();
    NoteUndo *undo = m_host.undoManager();
    // The group makes the new footnote and the new box one undo step.
    if (undo)
        undo->beginGroup();
    if (source.footnoteID) {
        // The copy gets a footnote of its own with the same text, so the two boxes do not share an
        // ID. If the text cannot be read or no footnote is created, the copy simply has none.
        if (const auto text = footnotes.footnoteText(*source.footnoteID)) {
            copy.footnoteID = footnotes.createFootnote();
            if (copy.footnoteID)
                footnotes.setFootnoteText(*copy.footnoteID, *text);
        }
    }
    QList<FloatingTextBox> records = m_slot.records();
    records.append(copy);
    apply(records, QStringLiteral("Duplicate Text Box"));
    if (undo)
        undo->endGroup();
    if (!copy.isBehindText)
        select(copy.id);
}

void TextBoxHosting::deleteWithConfirmation(FloatingTextBoxView &view)
{
    deleteBox(view.boxID());
}

bool TextBoxHosting::copy(const QUuid &id) const
{
    const FloatingTextBox *box = m_slot.record(id);
    if (!box)
        return false;
    const FloatingTextBoxClipboardBundle bundle = TextBoxClipboardBundle::build(*box, m_host);
    // The writer captures the record and the bundle by reference, so it must run before this
    // method returns.
    FloatingClipboardCopy::put(
        [&](QMimeData &data) { ObjectCopyWriters::write(data, *box, bundle); }, m_host.footnotes(),
        box->footnoteID);
    return true;
}
