/*
 * Paints the close button page: a sample note that can be dragged, a grid of close glyph styles
 * and a left or right control. Each paint lays the page out afresh, registers the click targets
 * and stores the sample's rectangle, which catchesDrag() then tests. A drag runs from beginDrag()
 * through dragTo() to endDrag() and hands its offset to the picker state, whose motion moves the
 * sample on later paints. The choices live in that state; the page itself keeps only the drag
 * start, the sample's place and the gear's scale, which emits changed() as it moves.
 */
#include "settings/welcome/WelcomeCloseButtonPage.h"

#include "model/values/SpringEasing.h"
#include "model/values/StringEnum.h"
#include "model/values/TranslationContext.h"
#include "platform/time/Scheduler.h"
#include "settings/welcome/WelcomeAnimatedValue.h"
#include "settings/welcome/WelcomeMotion.h"
#include "settings/welcome/WelcomePaint.h"
#include "settings/welcome/WelcomePickerState.h"
#include "windows/services/NoteChromePreview.h"

#include <QtGui/QLinearGradient>
#include <QtGui/QPainter>
#include <utility>

namespace {

constexpr double glyphSlot = 24;
constexpr double slotInset = 14;
constexpr double gapBelowSample = 34;
// Exactly four tiles and their three gaps: 4 * 112 + 3 * 10 = 478. Changing a tile size means
// changing this too.
constexpr double optionsWidth = 478;
constexpr double optionsSpacing = 30;
constexpr double tileWidth = 112;
constexpr double tileHeight = 72;
constexpr double tileGap = 10;
constexpr double segmentWidth = 78;
constexpr double segmentHeight = 28;

constexpr TranslationContext closePageText("Welcome");

} // namespace

WelcomeCloseButtonPage::WelcomeCloseButtonPage(Scheduler &scheduler,
                                               std::function<bool()> reduceMotion,
                                               QObject *parent)
    : QObject(parent)
    , m_scheduler(scheduler)
    , m_reduceMotion(std::move(reduceMotion))
    , m_chrome(new NoteChromePreview(scheduler, this))
    , m_gearScale(new WelcomeAnimatedValue(scheduler, 1, [this] { Q_EMIT changed(); }, this))
{
}

// Each click schedules its own release, even one that comes while the gear is pressed.
void WelcomeCloseButtonPage::pressGear()
{
    // Captures only the page pointer, so the copy in the scheduled release stays valid after this
    // method returns. Reduced motion is asked for at each press and release, and an empty function
    // counts as motion allowed.
    const auto press = [this](double scale) {
        const bool still = m_reduceMotion && m_reduceMotion();
        m_gearScale->follow(scale, still ? WelcomeAnimation::none()
                                         : WelcomeAnimation::spring(SpringEasings::spring<200, 50>()));
    };
    // A second click while the gear is pressed finds the target already set and starts nothing.
    // The first click's release then brings the gear back to 1, and the second release finds it
    // heading there already.
    press(gearPressedScale);
    m_scheduler.schedule(Clock::seconds(gearPressSeconds), this, [press] { press(1); });
}

double WelcomeCloseButtonPage::gearScale() const
{
    return m_gearScale->value();
}

bool WelcomeCloseButtonPage::catchesDrag(const QPointF &point) const
{
    if (!m_sampleRect.contains(point))
        return false;
    const QPointF local = point - m_sampleRect.topLeft();
    // Both title bar corners are left out whichever side the close button is on, since one holds
    // it and the other holds the gear. A press there has to stay a click.
    const bool inCorner = local.y() < titleBarHeight &&
                          (local.x() < cornerWidth || local.x() >= m_sampleRect.width() - cornerWidth);
    return !inCorner;
}

void WelcomeCloseButtonPage::beginDrag(const QPointF &screenPoint)
{
    m_dragStart = screenPoint;
}

void WelcomeCloseButtonPage::dragTo(const QPointF &screenPoint, WelcomePickerState &state)
{
    // Moves without a begun drag are ignored.
    if (!m_dragStart)
        return;
    // Screen y grows downward here, as the offset does.
    const QPointF delta = screenPoint - *m_dragStart;
    // The offset is measured from where the drag began, not from the last move, so moves do not
    // add up: from (100, 50) through (110, 50) to (130, 60) the state gets (10, 0) and then (30,
    // 10).
    state.dragSampleNote(QSizeF(delta.x(), delta.y()));
}

bool WelcomeCloseButtonPage::endDrag(WelcomePickerState &state)
{
    // The result tells the caller whether a drag was under way, so a plain release can be told
    // from the end of a drag.
    if (!m_dragStart)
        return false;
    m_dragStart.reset();
    state.releaseSampleNote();
    return true;
}

void WelcomeCloseButtonPage::paint(WelcomePaint &paint, const QRectF &area,
                                   WelcomePickerState &state)
{
    const double gridHeight = 2 * tileHeight + tileGap;
    // The grid is 2 * 72 + 10 = 154 high, so everything below the sample adds 34 + 154 + 30 + 28 +
    // 6 = 252 to its height.
    const double contentHeight =
        sampleHeight + gapBelowSample + gridHeight + optionsSpacing + segmentHeight + 6;
    // Centres the content, but in an area too low for it starts at the top edge and lets the rest
    // run over the bottom.
    const double top = area.top() + std::max(0.0, (area.height() - contentHeight) / 2);
    const QSizeF offset = state.motion().sampleOffset();
    // Holds the drag offset too, so catchesDrag() tests the note where it was last drawn, not at
    // its resting place.
    m_sampleRect = QRectF(area.center().x() - sampleWidth / 2 + offset.width(),
                          top + offset.height() - 4, sampleWidth, sampleHeight);
    paintSample(paint, m_sampleRect, state);
    // Placed from the resting top, without the offset, so the grid and side control stay still
    // while the note is dragged.
    const QRectF column(area.center().x() - optionsWidth / 2, top + sampleHeight + gapBelowSample,
                        optionsWidth, gridHeight);
    paintStyleGrid(paint, column, state);
    paintSideControl(paint, QRectF(column.left(), column.bottom() + optionsSpacing, optionsWidth,
                                   segmentHeight + 6),
                     state);
}

void WelcomeCloseButtonPage::paintSample(WelcomePaint &paint, const QRectF &note,
                                         WelcomePickerState &state)
{
    // While the preview is hidden its close and gear targets are not registered either, so nothing
    // invisible can be clicked.
    if (!state.closePreviewShowing())
        return;
    QPainter &painter = paint.painter;
    const bool dark = state.choices().theme == WelcomeThemeChoice::Dark;
    const QColor text = WelcomeLook::hex(dark ? "DCC968" : "6B5A14");
    WelcomeLook::softShadow(painter, note, 22, WelcomeLook::black(0.3), 18, 8);
    if (dark) {
        WelcomeLook::roundedRect(painter, note, 22, WelcomeLook::hex("121006"),
                                 WelcomeLook::hex("302916"), 0.7);
    } else {
        // The light paper is a gradient, so it is filled here by hand and the border follows as a
        // separate outline with a transparent fill.
        QLinearGradient paper(note.topLeft(), note.bottomLeft());
        paper.setColorAt(0, WelcomeLook::hex("FCF098"));
        paper.setColorAt(1, WelcomeLook::hex("F2E688"));
        painter.save();
        painter.setRenderHint(QPainter::Antialiasing);
        painter.setPen(Qt::NoPen);
        painter.setBrush(paper);
        painter.drawRoundedRect(note, 22, 22);
        painter.restore();
        WelcomeLook::roundedRect(painter, note, 22, Qt::transparent,
                                 WelcomeLook::hex("E8DC7A", 0.55), 0.7);
    }
    const QRectF titleBar(note.left(), note.top(), note.width(), titleBarHeight);
    WelcomeLook::centredText(painter, titleBar, closePageText("Untitled"),
                             WelcomeLook::font(18, QFont::DemiBold), text);
    QColor divider = text;
    divider.setAlphaF(0.14f);
    painter.fillRect(QRectF(note.left(), titleBar.bottom(), note.width(), 0.5), divider);

    const bool onRight = state.choices().closeButtonOnRight;
    const double slotY = titleBar.center().y() - glyphSlot / 2;
    const QRectF left(note.left() + slotInset, slotY, glyphSlot, glyphSlot);
    const QRectF right(note.right() - slotInset - glyphSlot, slotY, glyphSlot, glyphSlot);
    // The gear takes whichever slot the close button leaves, so the two swap sides together.
    const QRectF closeSlot = onRight ? right : left;
    const QRectF gearSlot = onRight ? left : right;
    // The glyph is drawn 1 lower than its slot, while hover and click keep to the slot itself.
    m_chrome->drawCloseGlyph(painter, closeSlot.translated(0, 1), state.choices().closeButtonStyle,
                             text, paint.hovered(closeSlot));
    paint.addHit(closeSlot, [&state] { state.sampleNoteCloseClicked(); }, closePageText("Close Note"));
    painter.save();
    // Moves the origin to the slot's centre and back, so the gear shrinks and grows in place
    // instead of sliding towards the painter's origin. The click target below keeps its full size
    // while the gear is scaled.
    painter.translate(gearSlot.center());
    painter.scale(gearScale(), gearScale());
    painter.translate(-gearSlot.center());
    m_chrome->drawSettingsGear(painter, gearSlot, text);
    painter.restore();
    paint.addHit(gearSlot, [this] { pressGear(); }, closePageText("Note Settings"));
}

void WelcomeCloseButtonPage::paintStyleGrid(WelcomePaint &paint, const QRectF &column,
                                            WelcomePickerState &state)
{
    QPainter &painter = paint.painter;
    const QList<CloseButtonXStyle> styles = Enums::allCases<CloseButtonXStyle>();
    for (qsizetype i = 0; i < styles.size(); ++i) {
        const CloseButtonXStyle style = styles[i];
        // Fills rows of four from the left: index 5 gives column 1, row 1, so the tile sits 122 to
        // the right and 82 down. The page reserves height for two rows, so more than eight styles
        // would run into the side control.
        const QRectF tile(column.left() + double(i % 4) * (tileWidth + tileGap),
                          column.top() + double(i / 4) * (tileHeight + tileGap), tileWidth,
                          tileHeight);
        const bool selected = style == state.choices().closeButtonStyle;
        WelcomeLook::roundedRect(painter, tile, 11,
                                 selected ? WelcomeLook::pageAccent(0.1)
                                          : WelcomeLook::white(0.05),
                                 selected ? WelcomeLook::pageAccent(0.7)
                                          : Qt::transparent,
                                 1.2);
        // Glyph, gap and name are centred as one stack: 24 + 8 + 14 = 46 high, so it starts 23
        // above the tile's middle.
        const double stackTop = tile.center().y() - (glyphSlot + 8 + 14) / 2;
        m_chrome->drawCloseGlyph(painter, QRectF(tile.center().x() - glyphSlot / 2, stackTop,
                                                 glyphSlot, glyphSlot),
                                 style, selected ? WelcomeLook::pageAccent() : WelcomeLook::white(0.55),
                                 false);
        QFont font = WelcomeLook::font(11, selected ? QFont::DemiBold : QFont::Medium);
        const QString name = Enums::label(style);
        // The share of the name's width that the 104 between the margins can hold; the lower bound
        // of 1 avoids dividing by zero for an empty name. A name 120 wide gives about 0.87, and 11
        // * 0.87 is cut down to 9 pixels. The 0.85 floor also ends at 9, so names never get
        // smaller than that.
        const double fits = (tileWidth - 8) / std::max(1.0, QFontMetricsF(font).horizontalAdvance(name));
        if (fits < 1)
            font.setPixelSize(std::max(1, int(11 * std::max(0.85, fits))));
        painter.save();
        painter.setFont(font);
        painter.setPen(selected ? Qt::white : WelcomeLook::white(0.65));
        // Measured again with the reduced font, so a name is cut with an ellipsis only if
        // shrinking was not enough.
        painter.drawText(QRectF(tile.left() + 4, stackTop + glyphSlot + 8, tileWidth - 8, 14),
                         Qt::AlignCenter | Qt::TextSingleLine,
                         QFontMetricsF(font).elidedText(name, Qt::ElideRight, tileWidth - 8));
        painter.restore();
        paint.addHit(tile, [&state, style] { state.selectCloseButtonStyle(style); }, name);
    }
}

void WelcomeCloseButtonPage::paintSideControl(WelcomePaint &paint, const QRectF &row,
                                              WelcomePickerState &state)
{
    QPainter &painter = paint.painter;
    painter.save();
    painter.setFont(WelcomeLook::font(13, QFont::Normal));
    painter.setPen(WelcomeLook::white(0.65));
    painter.drawText(row, Qt::AlignLeft | Qt::AlignVCenter, closePageText("Close button position"));
    painter.restore();
    // Two segments and a margin of 3 all round: 2 * 78 + 6 = 162 wide and 28 + 6 = 34 high, set
    // against the row's right edge.
    const QRectF control(row.right() - 2 * segmentWidth - 6, row.top(), 2 * segmentWidth + 6,
                         segmentHeight + 6);
    WelcomeLook::roundedRect(painter, control, 9, WelcomeLook::black(0.3), WelcomeLook::white(0.06),
                             0.5);
    for (const bool onRight : {false, true}) {
        // Left starts 3 into the control and Right at 3 + 78 = 81, so the segments touch without a
        // gap between their click areas.
        const QRectF segment(control.left() + 3 + (onRight ? segmentWidth : 0), control.top() + 3,
                             segmentWidth, segmentHeight);
        const bool selected = onRight == state.choices().closeButtonOnRight;
        if (selected)
            WelcomeLook::roundedRect(painter, segment, 7, WelcomeLook::white(0.06));
        WelcomeLook::centredText(painter, segment, onRight ? closePageText("Right") : closePageText("Left"),
                                 WelcomeLook::font(13, selected ? QFont::DemiBold : QFont::Normal),
                                 selected ? Qt::white : WelcomeLook::white(0.55));
        paint.addHit(segment, [&state, onRight] { state.selectCloseButtonSide(onRight); });
    }
}
