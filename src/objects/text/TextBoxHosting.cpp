/*
 * Connects text boxes to the note: it makes their views, gives them the note's colour and font,
 * works out their frames and stacking, and answers what the views ask. install() fills an adapter
 * through which the slot creates and updates views, and hooks up painting, deletion, copying and
 * the ending of edits. Records hold the stored body, while a view's frame may also include a badge
 * strip, so frames pass through frameFor, constrainedFrame and bodyFrame. Boxes behind the text
 * have their backdrop painted here, on a layer of the note.
 */
#include "objects/text/TextBoxHosting.h"

#include "editor/floating/FloatingSelectionReach.h"
#include "editor/floating/NoteRemindersForObjects.h"
#include "editor/host/FloatingAccentColor.h"
#include "editor/links/TextLinks.h"
#include "editor/textview/layout/TextLayers.h"
#include "editor/textview/reach/TextViewColours.h"
#include "editor/textview/reach/TextViewPlacement.h"
#include "editor/textview/reach/TextViewTiming.h"
#include "editor/textview/reach/TextViewTitle.h"
#include "editor/textview/reach/TextViewWidget.h"
#include "editor/title/TitleStripForObjects.h"
#include "model/note/ReminderAnchor.h"
#include "model/objects/FloatingObjectColorTheme.h"
#include "model/values/AssignIfChanged.h"
#include "objects/hosting/FloatingContentBand.h"
#include "objects/hosting/FloatingFootnoteSteps.h"
#include "objects/hosting/FloatingKind.h"
#include "objects/hosting/FloatingKindSlotImpl.h"
#include "objects/hosting/FloatingObjectHost.h"
#include "objects/hosting/FloatingObjectsShared.h"
#include "objects/hosting/KindHostings.h"
#include "objects/hosting/kinds/GestureHeldFrame.h"
#include "objects/hosting/kinds/KindInstall.h"
#include "objects/hosting/slots/FloatingEditSweep.h"
#include "objects/hosting/views/FloatingViewFrames.h"
#include "objects/text/FloatingTextBoxEditor.h"
#include "objects/text/FloatingTextBoxView.h"
#include "platform/desktop/fonts/Fonts.h"

#include <QtGui/QPainter>
#include <QtGui/QPainterPath>
#include <QtGui/QTextDocument>
#include <QtWidgets/QTextEdit>
#include <algorithm>

// The slot's code comes from FloatingKindSlotImpl.h and is generated here for the text box record
// and view.
template class FloatingKindSlot<FloatingTextBox, FloatingTextBoxView>;

TextBoxHosting &TextBoxHosting::install(FloatingObjectHost &host)
{
    auto [installed, hosting, adapter] = KindInstall<TextBoxHosting>::start(host);
    // Colour and font come from the note and not from the record, so the view is dressed again
    // after each record update.
    adapter.updateView = [hosting](FloatingTextBoxView &view, const FloatingTextBox &record) {
        view.update(record);
        hosting->dress(view);
    };
    adapter.holdsFrame = holdsFrameWhileMoved(host);
    adapter.applyFrame = [hosting](FloatingTextBoxView &view, const FloatingTextBox &record) {
        if (FloatingViewFrames::follow(view, hosting->frameFor(record)))
            view.QWidget::update();
    };
    // Stacking depends on frame sizes and the wrap on the frames' places, so both follow once the
    // views are done, not view by view.
    adapter.finish = [hosting] {
        hosting->restackViews();
        hosting->refreshWrap();
    };
    // The adapter is moved away here, so its callbacks must be set before this line.
    installed.setAdapter(std::move(adapter));
    // The copy carries what lies on the box, which only the views of the note tell.
    installed.copyToClipboard = [hosting](const QUuid &id) {
        return hosting->copy(id);
    };
    FloatingFootnoteSteps::removeWithRecords(host, installed);
    // A sweep that is not ending leaves the views alone. An ending one closes the caption editor,
    // then the title editor if label editors are included, and leaves the text's editing mode
    // last.
    installed.sweepEdits = [hosting](const FloatingKindSlotBase::EditSweep &sweep) {
        for (FloatingObjectView *live : hosting->m_slot.liveViews()) {
            auto *view = static_cast<FloatingTextBoxView *>(live);
            if (!sweep.ending)
                continue;
            view->endCaptionEditing(true);
            if (sweep.endLabelEditors)
                view->endTitleEditing(true);
            view->leaveEditingMode();
        }
    };
    // The layer may still call the painter after the hosting is gone. The weak pointer is then
    // null and nothing is drawn.
    TextLayers::of(host.textView())
        .setLayerPainter(TextLayer::BehindTextBoxBackdrops,
                         [weak = QPointer(hosting)](QPainter &painter, const QRect &dirty) {
                             if (weak)
                                 weak->paintBehindText(painter, dirty);
                         });
    // With the hosting gone the rule answers false, the same as when nothing was deleted.
    host.setDeleteSelectedRule(FloatingKind::textBox, [weak = QPointer(hosting)] {
        return weak && weak->deleteSelected();
    });
    return *hosting;
}

TextBoxHosting *TextBoxHosting::of(const FloatingObjectHost &host)
{
    return KindHostings::on<TextBoxHosting>(host, FloatingKind::textBox);
}

TextBoxHosting::TextBoxHosting(FloatingObjectHost &host, Slot &slot)
    : KindSlotHosting(host, slot), m_textView(host.textView())
{
    // The boxes draw in the note's text colour.
    connect(&host, &FloatingObjectHost::foregroundHexChanged, this,
            &TextBoxHosting::refreshAppearance);
}

FloatingTextBoxView *TextBoxHosting::makeView(const FloatingTextBox &record)
{
    auto *view = new FloatingTextBoxView(record, this, textViewScheduler(m_textView));
    dress(*view);
    view->setFrame(frameFor(record));
    return view;
}

void TextBoxHosting::dress(FloatingTextBoxView &view) const
{
    view.setTextColor(floatingObjectAccentColor(asTextEdit(m_textView)));
    // A note without a usable base size, 0 or less, falls back to 14.
    const double size = noteBaseFontSize(m_textView) > 0 ? noteBaseFontSize(m_textView) : 14;
    view.setBaseFont(Fonts::sized(asTextEdit(m_textView).document()->defaultFont(), size));
}

void TextBoxHosting::refreshAppearance()
{
    // The slot holds views of this one type, which is what makes the cast valid here and in the
    // other loops over live views.
    for (FloatingObjectView *live : m_slot.liveViews()) {
        dress(*static_cast<FloatingTextBoxView *>(live));
        live->update();
    }
}

// Geometry

int TextBoxHosting::badgeCount(const FloatingTextBox &box) const
{
    // A box behind the text shows no badges, so its frame gets no room for them even with a
    // footnote. In front, an enabled reminder and a footnote give 2, and a footnote alone gives 1.
    if (box.isBehindText)
        return 0;
    return (hasEnabledReminder(box.id) ? 1 : 0) + (box.footnoteID ? 1 : 0);
}

Rect TextBoxHosting::frameFor(const FloatingTextBox &box) const
{
    return TextBoxGeometry::viewFrame(box, floatingLayoutWidth(m_textView),
                                      TextBoxGeometry::badgeStripWidth(badgeCount(box)),
                                      FloatingObjectsShared::contentBand(m_textView));
}

Rect TextBoxHosting::constrainedFrame(const Rect &proposed, double badgeStrip) const
{
    return TextBoxGeometry::constrainedFrame(proposed, badgeStrip,
                                             FloatingObjectsShared::contentBand(m_textView));
}

// Takes the strip width from the view instead of counting badges again, so it matches the frame
// the view has now, even if a reminder has just changed.
Rect TextBoxHosting::bodyFrame(const FloatingTextBoxView &view) const
{
    return TextBoxGeometry::bodyOfFrame(view.frame(), view.badgeStripWidth());
}

void TextBoxHosting::restackViews()
{
    QList<FloatingTextBoxView *> views;
    for (FloatingObjectView *live : m_slot.liveViews())
        views.append(static_cast<FloatingTextBoxView *>(live));
    if (views.isEmpty()) {
        // Forgetting the order makes sure that the next box to appear is stacked, even if it has
        // the same ID as the last one.
        m_zOrderSignature.clear();
        return;
    }
    // The sort is stable, so boxes of equal area keep the slot's order and the signature does not
    // change from run to run.
    std::stable_sort(views.begin(), views.end(), [](const auto *a, const auto *b) {
        return a->frame().width() * a->frame().height() < b->frame().width() * b->frame().height();
    });
    QList<QUuid> signature;
    for (const FloatingTextBoxView *view : views)
        signature.append(view->boxID());
    // With the order unchanged nothing is raised, so a box that beginGesture brought to the front
    // stays there.
    if (!assignIfChanged(m_zOrderSignature, signature))
        return;
    // Raising puts a box above its sibling widgets, including objects of other kinds and the
    // title, so those are brought back up afterwards.
    for (FloatingTextBoxView *view : views)
        view->raise();
    // The object being worked on stays reachable above the boxes.
    if (const auto selected = m_host.selectedObject();
        selected && selected->first != FloatingKind::textBox)
        if (FloatingObjectView *other = m_host.liveView(selected->second))
            other->raise();
    raiseTitle();
}

void TextBoxHosting::raiseTitle()
{
    // The note's title strip stays above the boxes.
    TitleStripForObjects &titleStrip = titleStripForObjects(m_textView);
    titleStrip.raiseEmbeddedTitleViews();
    titleStrip.layoutEmbeddedTitle(visibleTop(m_textView));
}

void TextBoxHosting::paintBehindText(QPainter &painter, const QRectF &dirty) const
{
    if (m_slot.records().isEmpty())
        return;
    const QColor color = floatingObjectAccentColor(asTextEdit(m_textView));
    painter.save();
    painter.setRenderHint(QPainter::Antialiasing);
    // The note's text opacity multiplies what the painter already has: 0.5 and 0.8 give 0.4. The
    // restore at the end undoes it for later painting.
    painter.setOpacity(painter.opacity() * ::noteTextOpacity(m_textView));
    for (const FloatingTextBox &box : m_slot.records()) {
        // Boxes in front of the text are left out, as are records that have no view yet.
        const FloatingTextBoxView *view = box.isBehindText ? m_slot.view(box.id) : nullptr;
        if (!view)
            continue;
        const Rect body = view->body();
        // The body is relative to its view, so the frame's origin is added: a frame at (100, 50)
        // with a body at (0, 24) gives (100, 74).
        const QRectF inText(view->frame().minX() + body.minX(), view->frame().minY() + body.minY(),
                            body.width(), body.height());
        if (!inText.intersects(dirty))
            continue;
        QPainterPath path;
        path.addRoundedRect(inText, 6, 6);
        QColor fill = color;
        // The alpha set here is multiplied by the painter's opacity: at 0.5 the fill ends up at
        // 0.03. The fill is painted with or without a border, and hasBorder decides just the
        // outline.
        fill.setAlphaF(0.06);
        painter.fillPath(path, fill);
        if (box.hasBorder) {
            QColor stroke = color;
            stroke.setAlphaF(0.35);
            painter.setPen(QPen(stroke, 1));
            painter.drawPath(path);
        }
    }
    painter.restore();
}

// Where boxes overlap, the smallest one under the point wins, so a small box on a large one can
// still be reached. Of 400 by 300 (120,000) and 100 by 80 (8,000) the second is returned, and with
// equal areas the first found stays. The result is null when no box behind the text holds the
// point.
FloatingTextBoxView *TextBoxHosting::behindTextViewAt(const QPointF &point) const
{
    FloatingTextBoxView *found = nullptr;
    double foundArea = 0;
    for (FloatingObjectView *live : m_slot.liveViews()) {
        auto *view = static_cast<FloatingTextBoxView *>(live);
        const Rect frame = view->frame();
        const double area = frame.width() * frame.height();
        if (view->record().isBehindText && TextBoxGeometry::holds(frame, Point::from(point)) &&
            (!found || area < foundArea)) {
            found = view;
            foundArea = area;
        }
    }
    return found;
}

// What the views read

bool TextBoxHosting::hasEnabledReminder(const QUuid &boxID) const
{
    // When this function is set, its answer replaces the lookup in the note entirely.
    if (hasAnchoredReminder)
        return hasAnchoredReminder(boxID);
    return hasEnabledReminderAt(m_textView,
                                ReminderAnchor{ReminderAnchor::Kind::floatingTextBox, boxID, {}});
}

std::optional<QUuid> TextBoxHosting::reminderOf(const QUuid &boxID) const
{
    return reminderAt(m_textView, ReminderAnchor{ReminderAnchor::Kind::floatingTextBox, boxID, {}});
}

bool TextBoxHosting::offersReminderPanel() const
{
    return offersObjectReminderPanel(m_textView);
}

void TextBoxHosting::openReminderPanel(FloatingTextBoxView &view)
{
    // Checked again because the panel can be asked for without calling offersReminderPanel first.
    if (!offersObjectReminderPanel(m_textView))
        return;
    const std::optional<QString> &title = view.record().title;
    // A title of spaces counts as none and gives the kind's label. A usable title is passed on
    // untrimmed.
    openObjectReminderPanel(m_textView,
                            ReminderAnchor{ReminderAnchor::Kind::floatingTextBox, view.boxID(), {}},
                            title && !title->trimmed().isEmpty()
                                ? *title
                                : reminderAnchorKindLabel(ReminderAnchor::Kind::floatingTextBox));
}

void TextBoxHosting::removeReminder(const QUuid &reminderID)
{
    removeNoteReminder(m_textView, reminderID);
}

double TextBoxHosting::noteTextOpacity() const
{
    // The leading colons pick the free function. Without them the name would mean this method,
    // which takes no text view.
    return ::noteTextOpacity(m_textView);
}

std::optional<QColor> TextBoxHosting::notePaperColor() const
{
    return ::notePaperColor(m_textView);
}

NoteUndo *TextBoxHosting::undoManager() const
{
    return m_host.undoManager();
}

bool TextBoxHosting::leadsMultiSelection(const QUuid &boxID) const
{
    const QSet<QUuid> members = floatingMultiSelectedIDs(m_textView);
    // One selected box is not a multi-selection: it takes at least two members, with this box
    // among them.
    return members.size() >= 2 && members.contains(boxID);
}

void TextBoxHosting::openLink(const QString &destination)
{
    TextLinks::of(m_textView).activateLink(destination);
}

// Called at every live step of a gesture as well, so the text flows around the box while it moves.
void TextBoxHosting::refreshWrap()
{
    m_host.refreshWrapAndContentHeight();
}

void TextBoxHosting::focusNote()
{
    asTextEdit(m_textView).setFocus(Qt::OtherFocusReason);
}
