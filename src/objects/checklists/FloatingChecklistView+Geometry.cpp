/*
 * Works out where the parts of a floating checklist lie and keeps its child text views in place.
 * The layout is computed on demand from the record, open drafts, reminders, font and width, then
 * cached under a hash; the row views, the title view and the hit areas read that one result. Width
 * is settled before height because it decides how text wraps, and the views follow once the height
 * fits. Rectangles are in panel coordinates, with the frame's top left at zero, unless a method
 * converts them for the widget or the superview.
 */
#include "objects/checklists/FloatingChecklistView.h"

#include "editor/floating/NoteRemindersForObjects.h"
#include "editor/formatting/NoteTextColours.h"
#include "editor/textview/reach/TextViewColours.h"
#include "editor/textview/reach/TextViewPlacement.h"
#include "model/checklists/TextMeasurer.h"
#include "model/inline/InlineChecklist.h"
#include "model/note/NoteReminder.h"
#include "model/note/ReminderAnchor.h"
#include "objects/checklists/ChecklistHosting.h"
#include "objects/checklists/ChecklistRowTextView.h"
#include "objects/checklists/ChecklistTitleTextView.h"
#include "objects/hosting/FloatingContentBand.h"
#include "objects/hosting/FloatingObjectDrawing.h"
#include "objects/hosting/FloatingObjectHost.h"
#include "objects/hosting/FloatingObjectsShared.h"
#include "platform/desktop/fonts/Fonts.h"

#include <QtGui/QFontMetricsF>
#include <QtWidgets/QApplication>
#include <cmath>

namespace {

constexpr double checklistBadgeSide = 18;
constexpr double checklistBadgeAdvance = 26;
constexpr double systemFontPoints = 13;
constexpr double layoutWidthTolerance = 0.5;

// One mixing step of the layout's content hash.
void mixChecklistHash(quint64 &hash, quint64 value)
{
    hash ^= value + 0x9E3779B97F4A7C15ull + (hash << 6) + (hash >> 2);
}

quint64 checklistHashOf(double value)
{
    return qHash(value);
}

} // namespace

int FloatingChecklistView::objectBadgeCount() const
{
    return (m_record.footnoteID ? 1 : 0) + (hasChecklistReminder() ? 1 : 0);
}

// One badge gives 30 and two give 56. The first badge starts 8 past the body and is 18 wide, so 4
// remain to the right of the last one in both cases.
double FloatingChecklistView::badgeColumnWidth(int badges)
{
    return badges > 0 ? checklistBadgeAdvance * badges + 4 : 0;
}

// Derived from the current frame, so a badge that appears narrows the body until refreshLayout or
// clampFrameToTextView widens the frame by the new column.
double FloatingChecklistView::bodyWidth() const
{
    return std::max(frame().width() - badgeColumnWidth(objectBadgeCount()), 0.0);
}

// Room is kept while the caption is being edited even if it is still empty, so that its editor has
// a place; otherwise an empty caption takes no height.
double FloatingChecklistView::captionHeight() const
{
    return m_isEditingCaption || (m_record.caption && !m_record.caption->isEmpty())
               ? captionAllowance
               : 0;
}

Rect FloatingChecklistView::bounds() const
{
    return {0, 0, frame().width(), frame().height()};
}

// Badges and corner handles are placed from this rectangle, so they move up with its bottom edge
// when a caption takes room below it.
Rect FloatingChecklistView::bodyRectInPanel() const
{
    return {0, 0, bodyWidth(), std::max(frame().height() - captionHeight(), 0.0)};
}

// Starts 4 below the body. The empty rectangle stands for a panel that shows no caption.
Rect FloatingChecklistView::captionRect() const
{
    if (captionHeight() <= 0)
        return {};
    return {0, std::max(frame().height() - captionAllowance, 0.0) + 4, bodyWidth(), 16};
}

bool FloatingChecklistView::hasChecklistReminder() const
{
    const MirvoTextView *text = owner();
    return text &&
           hasEnabledReminderAt(
               *text, ReminderAnchor{ReminderAnchor::Kind::floatingChecklist, m_record.id, {}});
}

// The badge's bottom edge stays 8 above the body's: in a body 200 high it runs from 174 to 192.
std::optional<Rect> FloatingChecklistView::reminderBadgeRect() const
{
    if (!hasChecklistReminder())
        return std::nullopt;
    const Rect body = bodyRectInPanel();
    return Rect{body.width() + 8, body.height() - 8 - checklistBadgeSide, checklistBadgeSide,
                checklistBadgeSide};
}

// Takes the first slot when it is alone and moves one advance of 26 to the right when the reminder
// badge holds that slot.
std::optional<Rect> FloatingChecklistView::footnoteBadgeRect() const
{
    if (!m_record.footnoteID)
        return std::nullopt;
    const Rect body = bodyRectInPanel();
    const double advance = hasChecklistReminder() ? checklistBadgeAdvance : 0;
    return Rect{body.width() + 8 + advance, body.height() - 8 - checklistBadgeSide,
                checklistBadgeSide, checklistBadgeSide};
}

// The panel's own footnote is tried before those of the rows. A row's rectangle comes in the space
// of frame(), so the difference between the two origins carries it over to the widget. No value
// means that this panel has nothing to point at for the id.
std::optional<QRectF> FloatingChecklistView::footnoteAnchor(const QUuid &footnoteID) const
{
    if (m_record.footnoteID == footnoteID) {
        const std::optional<Rect> badge = footnoteBadgeRect();
        return badge ? std::optional(badge->toQRectF().translated(panelOrigin())) : std::nullopt;
    }
    // A row shows no badge of its own: its balloon points at the row.
    for (const InlineChecklistItem &row : m_record.items)
        if (row.footnoteID == footnoteID)
            if (const std::optional<Rect> inParent = rowRectInSuperview(row.id))
                return inParent->toQRectF().translated(frameInWidget().topLeft() -
                                                       frame().origin.toQPointF());
    return std::nullopt;
}

// Disabled reminders and those anchored to other checklists are left out. A note whose reminders
// cannot be had counts as having none.
QSet<QUuid> FloatingChecklistView::reminderItemIDs() const
{
    QSet<QUuid> ids;
    const MirvoTextView *text = owner();
    if (!text)
        return ids;
    for (const NoteReminder &reminder : remindersOfNote(*text).value_or(QList<NoteReminder>())) {
        if (reminder.isEnabled && reminder.anchor &&
            reminder.anchor->kind == ReminderAnchor::Kind::floatingChecklistItem &&
            reminder.anchor->id == m_record.id)
            ids.insert(reminder.anchor->itemID);
    }
    return ids;
}

QFont FloatingChecklistView::baseFont() const
{
    const MirvoTextView *text = owner();
    // Zero marks a missing owner or an unusable size; both fall back to 13 points.
    const double base = text ? noteBaseFontSize(*text) : 0;
    const double points = base > 0 ? base : systemFontPoints;
    return floatingObjectFont(*this, points, QFont::Normal);
}

// Fonts, hash and layout all take the scale from here, so an out-of-range stored value affects
// them alike.
double FloatingChecklistView::clampedFontScale() const
{
    return std::clamp(m_record.fontScale, 0.6, 2.5);
}

QFont FloatingChecklistView::rowFont() const
{
    return ChecklistPanelLayout::rowFont(baseFont(), clampedFontScale());
}

// Any indent counts as one level. At scale 1 a row has 15 points and a subtask 13.8; at the lowest
// scale, 0.6, they have 9 and 8.28.
double FloatingChecklistView::rowFontPoints(int indent) const
{
    const double row = std::max(15 * clampedFontScale(), 8.0);
    return indent > 0 ? std::max(row * 0.92, 8.0) : row;
}

QFont FloatingChecklistView::rowTextFont(int indent) const
{
    return Fonts::sized(rowFont(), rowFontPoints(indent));
}

QFont FloatingChecklistView::titleFont() const
{
    return ChecklistPanelLayout::titleFont(baseFont(), clampedFontScale());
}

ChecklistPanelPalette FloatingChecklistView::palette() const
{
    const MirvoTextView *text = owner();
    QColor textColor = text ? noteTextColor(*text) : QColor();
    // An invalid colour would leave the accent without a usable fallback, so the application's own
    // text colour steps in.
    if (!textColor.isValid())
        textColor = QApplication::palette().color(QPalette::WindowText);
    const Rgb accent = FloatingObjectColors::resolvedColorOrFallback(
        m_record.customColorHex, Rgb::fromQColor(textColor), m_record.colorTheme);
    std::optional<Rgb> paper;
    if (const std::optional<QColor> notePaper = text ? notePaperColor(*text) : std::nullopt)
        paper = Rgb::fromQColor(*notePaper);
    std::optional<StickyColor> noteColor;
    // The note's colour is passed on only while the checklist follows the note; a custom colour
    // rules it out.
    if (text && m_record.colorTheme == FloatingObjectColorTheme::followNote &&
        !m_record.customColorHex)
        noteColor = objectHost()->noteColor();
    return ChecklistPanelPalette::resolved(accent, paper, noteColor);
}

// Covers what the layout depends on apart from the width, which layout() compares with a
// tolerance. An input newly given to the layout must be mixed in here as well, or a stale cached
// result would be returned.
quint64 FloatingChecklistView::layoutInputHash(const QList<InlineChecklistItem> &items,
                                               const QSet<QUuid> &reminders,
                                               const QFont &rowFont) const
{
    quint64 hash = quint64(items.size());
    // The face follows the note's font; the title's is the rows' at its own size.
    mixChecklistHash(hash, qHash(rowFont));
    for (const InlineChecklistItem &row : items) {
        mixChecklistHash(hash, qHash(row.id));
        mixChecklistHash(hash, qHash(row.text));
        // Packs the small fields into separate bits: checked in bit 0, collapsed in bit 1,
        // progress in bit 2, its type from bit 3 and the indent from bit 8. A checked subtask with
        // progress of type 0 at indent 1 gives 1 + 4 + 256 = 261.
        mixChecklistHash(hash, quint64(row.isChecked) | quint64(row.subtasksCollapsed) << 1 |
                                   quint64(row.progressEnabled) << 2 |
                                   quint64(row.progressType) << 3 | quint64(row.indent) << 8);
        // Going through quint32 first keeps a negative number from spreading its sign bits over
        // the other half.
        mixChecklistHash(hash,
                         quint64(quint32(row.progressCurrent)) << 32 | quint32(row.progressTotal));
        mixChecklistHash(hash, quint64(quint32(row.percentStep)));
        mixChecklistHash(hash, row.footnoteID ? qHash(*row.footnoteID) : 0);
    }
    mixChecklistHash(hash, checklistHashOf(clampedFontScale()));
    mixChecklistHash(hash, checklistHashOf(std::clamp(m_record.rowDensity, 0.45, 1.2)));
    // Only the presence of a title matters here, as the layout is not given its text; retyping a
    // title therefore keeps the cache.
    mixChecklistHash(hash, m_record.title.has_value());
    // Independent of the set's order.
    quint64 reminded = 0;
    for (const QUuid &id : reminders)
        reminded ^= qHash(id) * 0x100000001B3ull;
    mixChecklistHash(hash, reminded);
    return hash;
}

// The result refers into the cache, so it must not be held across invalidateLayoutCache or a call
// that may compute anew. The width used never falls below the layout's minimum, even if the frame
// is narrower.
const ChecklistPanelLayout &FloatingChecklistView::layout() const
{
    const double width = std::max(frame().width() - badgeColumnWidth(objectBadgeCount()),
                                  ChecklistPanelLayout::minimumWidth);
    QList<InlineChecklistItem> items = m_record.items;
    if (!m_itemTextDrafts.isEmpty()) {
        // Drafts replace the text in a copy, so the panel wraps what is being typed while the
        // record stays unchanged. The list is shared until this loop writes to it.
        for (InlineChecklistItem &row : items)
            if (const auto draft = m_itemTextDrafts.constFind(row.id);
                draft != m_itemTextDrafts.cend())
                row.text = *draft;
    }
    const QSet<QUuid> reminders = reminderItemIDs();
    const QFont row = rowFont();
    const quint64 hash = layoutInputHash(items, reminders, row);
    // A width change below half a unit keeps the cached layout, which spares a new measurement for
    // rounding noise.
    if (m_cachedLayout && std::abs(m_cachedLayoutWidth - width) < layoutWidthTolerance &&
        hash == m_cachedItemsHash)
        return *m_cachedLayout;

    const double scale = clampedFontScale();
    const QFont title = titleFont();
    // The input holds a pointer to the local title font, so it is good only for the compute call
    // below.
    const ChecklistPanelLayout::Input input{items,
                                            row,
                                            m_record.title.has_value(),
                                            &title,
                                            reminders,
                                            width,
                                            scale,
                                            std::clamp(m_record.rowDensity, 0.45, 1.2)};
    m_cachedLayout = ChecklistPanelLayout::compute(input, textMeasurer());
    m_cachedLayoutWidth = width;
    m_cachedItemsHash = hash;
    ++m_layoutComputations;
    return *m_cachedLayout;
}

void FloatingChecklistView::invalidateLayoutCache()
{
    m_cachedLayout.reset();
    m_cachedLayoutWidth = -1;
    m_cachedItemsHash = 0;
}

// Brings the frame in line with the record after a change. The record's width is that of the body
// alone: 300 with one badge asks for a frame of 330. The height is fitted last, as the new width
// may wrap rows differently.
void FloatingChecklistView::refreshLayout()
{
    invalidateLayoutCache();
    const double wanted = m_record.width + badgeColumnWidth(objectBadgeCount());
    if (std::abs(frame().width() - wanted) > 0.5) {
        placeFrame(frame().minX(), frame().minY(), wanted, frame().height());
        invalidateLayoutCache();
    }
    fitHeightToContent();
    update();
    updateAccessibilitySummary();
}

// Fits the panel into the text view's content band without writing to the record, so the stored
// place and width can return when there is room again. During a drag or resize the frame is left
// alone. The result tells whether the frame was moved.
bool FloatingChecklistView::clampFrameToTextView()
{
    MirvoTextView *text = owner();
    if (isDragging() || isResizing() || !text)
        return false;
    // The limit is at least 220, which std::clamp needs so that its upper bound is not below its
    // lower one. A layout width of 400 allows a body of 418, and one of 100 still allows 220.
    const double maximumWidth = std::max(std::min(floatingLayoutWidth(*text) + 18, 720.0), 220.0);
    const double body = std::clamp(m_record.width, 220.0, maximumWidth);
    const double width = body + badgeColumnWidth(objectBadgeCount());
    const double bodyHeight = std::max(frame().height() - captionHeight(), 0.0);
    const Point origin =
        FloatingObjectsShared::clampedOrigin({m_record.x, m_record.y}, {0, 0, width, bodyHeight},
                                             FloatingObjectsShared::contentBand(*text));
    const Rect current = frame();
    if (std::abs(current.minX() - origin.x) <= 0.5 && std::abs(current.minY() - origin.y) <= 0.5 &&
        std::abs(current.width() - width) <= 0.5)
        return false;
    placeFrame(origin.x, origin.y, width, current.height());
    invalidateLayoutCache();
    fitHeightToContent();
    update();
    return true;
}

// Needs the final width to be in place already. A manual height acts as a minimum: with 240 set,
// content of 180 gives 240 and content of 300 gives 300, with the caption added on top.
void FloatingChecklistView::fitHeightToContent()
{
    const double content = std::max(layout().height, m_record.manualHeight.value_or(0));
    const double target = content + captionHeight();
    const Rect current = frame();
    if (std::abs(current.height() - target) > 0.5) {
        placeFrame(current.minX(), current.minY(), current.width(), target);
        invalidateLayoutCache();
        updateFloatingLayout();
        syncItemTextViews();
    } else if (m_itemTextViews.isEmpty()) {
        // The height may fit from the start, in which case the row views still have to be made
        // once.
        syncItemTextViews();
    }
    // The caption hangs from the bottom edge, so its open editor has to follow the height.
    if (m_isEditingCaption)
        placeCaptionEditor();
}

QPointF FloatingChecklistView::panelOrigin() const
{
    return frameInWidget().topLeft();
}

// Rounds outwards to whole pixels, so an edge from 10.4 to 20.2 covers 10 to 21 and nothing is cut
// off.
QRect FloatingChecklistView::widgetRect(const Rect &panelRect) const
{
    return panelRect.toQRectF().translated(panelOrigin()).toAlignedRect();
}

double FloatingChecklistView::opacity() const
{
    const MirvoTextView *text = owner();
    return text ? noteTextOpacity(*text) : 1;
}

std::optional<QList<QColor>> FloatingChecklistView::rainbowColors() const
{
    const MirvoTextView *text = owner();
    return text ? NoteTextColours::of(*text).rainbowColors : std::nullopt;
}

void FloatingChecklistView::noteAppearanceDidChange()
{
    // Rows measured in another face wrap anew: the panel takes its new height first.
    fitHeightToContent();
    // Needed even after the fit, which leaves existing row views untouched when the height stays
    // the same, as with a mere change of colour.
    syncItemTextViews();
    restyleCaptionEditor();
}

// Matches the child views to the laid-out rows by item id: views without a row go, missing ones
// are made, and the rest are moved and restyled. Keeping a view for its id lets an open editor
// survive a change in the order of rows.
void FloatingChecklistView::syncItemTextViews()
{
    const ChecklistPanelLayout &current = layout();
    const ChecklistPanelPalette colours = palette();
    syncTitleTextView(current, colours);
    QSet<QUuid> shown;
    for (const ChecklistPanelItemLayout &row : current.rows)
        shown.insert(row.itemID);
    for (auto it = m_itemTextViews.begin(); it != m_itemTextViews.end();) {
        if (shown.contains(it.key())) {
            ++it;
            continue;
        }
        // The row may be inside its own key handler: it goes once that has returned.
        it.value()->hide();
        it.value()->deleteLater();
        it = m_itemTextViews.erase(it);
    }
    const TextMeasurer &measurer = textMeasurer();
    const std::optional<QList<QColor>> rainbow = rainbowColors();
    const double alpha = opacity();
    const QFont fonts[] = {rowTextFont(0), rowTextFont(1)};
    // Each text view is made taller than its text rectangle by the font's descent, rounded up and
    // at least 2: a descent of 3.2 adds 4. The absolute value makes the sign of the metric
    // irrelevant.
    const double descents[] = {
        std::max(std::ceil(std::abs(measurer.metrics(fonts[0]).descent)), 2.0),
        std::max(std::ceil(std::abs(measurer.metrics(fonts[1]).descent)), 2.0)};
    for (const ChecklistPanelItemLayout &row : current.rows) {
        const InlineChecklistItem *shownItem = item(row.itemID);
        if (!shownItem)
            continue;
        const int level = shownItem->indent > 0 ? 1 : 0;
        const Rect text = row.textRect;
        const QRect geometry =
            widgetRect({text.minX(), text.minY(), text.width(), text.height() + descents[level]});
        ChecklistRowTextView *view = m_itemTextViews.value(row.itemID);
        if (!view) {
            view = new ChecklistRowTextView(*this, row.itemID, this);
            m_itemTextViews.insert(row.itemID, view);
            view->setGeometry(geometry);
            // Qt leaves a child hidden when it is created under a parent that is already visible,
            // so it must be shown explicitly.
            view->show();
        } else if (view->geometry() != geometry) {
            view->setGeometry(geometry);
        }
        view->applyStyle(shownItem->text, shownItem->isChecked, fonts[level], colours, rainbow,
                         alpha);
    }
}

// Both the layout and the record must have a title. Otherwise the view is removed, and its pointer
// is cleared at once because deleteLater destroys it only later.
void FloatingChecklistView::syncTitleTextView(const ChecklistPanelLayout &current,
                                              const ChecklistPanelPalette &colours)
{
    if (!current.titleTextRect || !m_record.title) {
        if (m_titleTextView) {
            m_titleTextView->hide();
            m_titleTextView->deleteLater();
            m_titleTextView = nullptr;
        }
        return;
    }
    const QRect geometry = widgetRect(*current.titleTextRect);
    if (!m_titleTextView) {
        m_titleTextView = new ChecklistTitleTextView(*this, this);
        m_titleTextView->setGeometry(geometry);
        m_titleTextView->show();
    } else if (m_titleTextView->geometry() != geometry) {
        m_titleTextView->setGeometry(geometry);
    }
    m_titleTextView->applyStyle(*m_record.title, titleFont(), colours, rainbowColors(), opacity());
}

// Covers just the title's words, not the band around them: a text 80 wide in a rectangle of 200
// gives 80, and a title of spaces gives 0.
std::optional<Rect> FloatingChecklistView::titleTextHitRect() const
{
    const ChecklistPanelLayout &current = layout();
    if (!current.titleTextRect || !m_record.title)
        return std::nullopt;
    const QString trimmed = m_record.title->trimmed();
    const double measured =
        trimmed.isEmpty() ? 0 : std::ceil(QFontMetricsF(titleFont()).horizontalAdvance(trimmed));
    Rect rect = *current.titleTextRect;
    return Rect{rect.minX(), rect.minY(), std::min(measured, rect.width()), rect.height()};
}

// An item without a laid-out row of its own answers with its parent's row. The rectangle spans the
// whole body width, whatever the row's indent.
std::optional<Rect> FloatingChecklistView::rowRectInSuperview(const QUuid &itemID) const
{
    const ChecklistPanelLayout &current = layout();
    const auto rowOf = [&current](const QUuid &id) -> const ChecklistPanelItemLayout * {
        for (const ChecklistPanelItemLayout &row : current.rows)
            if (row.itemID == id)
                return &row;
        return nullptr;
    };
    const ChecklistPanelItemLayout *row = rowOf(itemID);
    if (!row) {
        const auto found = std::ranges::find(m_record.items, itemID, &InlineChecklistItem::id);
        if (found == m_record.items.end())
            return std::nullopt;
        if (const auto parent =
                InlineChecklist::parentIndex(found - m_record.items.begin(), m_record.items))
            row = rowOf(m_record.items.at(*parent).id);
    }
    if (!row)
        return std::nullopt;
    return Rect{frame().minX(), frame().minY() + row->rowRect.minY(), bodyWidth(),
                row->rowRect.height()};
}
