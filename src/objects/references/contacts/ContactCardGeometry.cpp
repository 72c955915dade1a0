/*
 * Works out a contact card's body size, its resize limits and the rectangles of its parts from the
 * arguments alone, with no stored state. isTall picks one of two arrangements, and actionLayout,
 * avatarRect and textRect each ask it again, so they must be given the same body. The results feed
 * one another: actions and natural widths give the action layout, that gives the text area, and
 * the text area gives the type sizes and the number of lines that fit.
 */
#include "objects/references/contacts/ContactCardGeometry.h"

#include "model/objects/cards/FloatingContactCard.h"

#include <algorithm>
#include <cmath>

namespace ContactCardGeometry {

namespace {

constexpr double pillHeight = 30;
constexpr double pillGap = 5;
constexpr double menuSide = 28;
constexpr double iconPill = 32;
constexpr double narrowestIconPill = 22;
// The tall arrangement's pill row and its margins take this much of the body's height.
constexpr double pillRowReserve = 47;
// The compact arrangement keeps this much room for the text when labels show.
constexpr double compactTextRoom = 72;

// Three pills have two gaps, 10 points; the test keeps an empty row at 0 instead of -5.
double gaps(qsizetype count)
{
    return count > 0 ? double(count - 1) * pillGap : 0;
}

double sum(const QList<double> &widths)
{
    double total = 0;
    for (const double width : widths)
        total += width;
    return total;
}

// Expects one natural width per action, in the same order. No pill is dropped here: a tall body
// leaves at least 220 points, and the four pills pillActions can give need 143 as icons.
ActionLayout tallLayout(const Rect &body, const QList<FloatingContactCardAction> &actions,
                        const QList<double> &natural)
{
    ActionLayout layout;
    layout.menuButton = {body.maxX() - 38, body.minY() + 8, menuSide, menuSide};
    const qsizetype n = actions.size();
    const double available = std::max(0.0, body.width() - 20);
    // Labels show on all pills or on none. In a body 240 wide, three pills of 80 need 250 of the
    // 220 points, so they become icons: 70 points each would fit, held to 32.
    layout.showsLabels = sum(natural) + gaps(n) <= available;
    const double icon = n == 0 ? iconPill
                               : std::clamp(std::floor((available - gaps(n)) / double(n)),
                                            narrowestIconPill, iconPill);
    double total = gaps(n);
    for (qsizetype i = 0; i < n; ++i)
        total += layout.showsLabels ? natural[i] : icon;
    double x = body.midX() - total / 2;
    for (qsizetype i = 0; i < n; ++i) {
        const double width = layout.showsLabels ? natural[i] : icon;
        layout.pills.append({actions[i], {x, body.maxY() - 38, width, pillHeight}});
        x += width + pillGap;
    }
    return layout;
}

ActionLayout compactLayout(const Rect &body, const QList<FloatingContactCardAction> &actions,
                           const QList<double> &natural)
{
    ActionLayout layout;
    layout.menuButton = {body.maxX() - 32, body.midY() - 14, menuSide, menuSide};
    const double textStart = avatarRect(body).maxX() + 8;
    const double rightEdge = layout.menuButton.minX() - 6;
    qsizetype kept = actions.size();
    // Labels must leave 72 points for the text; icons may use that room up before a pill is
    // dropped.
    layout.showsLabels = sum(natural) + gaps(kept) <= rightEdge - textStart - compactTextRoom;
    double icon = iconPill;
    if (!layout.showsLabels && kept > 0) {
        // A 200 by 60 body has 102 points here. Four icons need 143, so they shrink to the least
        // width, 22; three of those fit, and the three then widen to 30.
        const double space = rightEdge - textStart;
        if (space < double(kept) * iconPill + gaps(kept))
            icon = std::max(narrowestIconPill, std::floor((space - gaps(kept)) / double(kept)));
        // The last pill needs no gap after it, hence the gap added to the space. One pill stays
        // however little room there is.
        const qsizetype fit =
            std::max<qsizetype>(1, qsizetype(std::floor((space + pillGap) / (icon + pillGap))));
        if (fit < kept) {
            kept = fit;
            icon = std::clamp(std::floor((space - gaps(kept)) / double(kept)), narrowestIconPill,
                              iconPill);
        }
    }
    double right = rightEdge;
    // Placed leftwards from the menu button, so the list runs right to left. Dropped pills are the
    // last actions.
    for (qsizetype i = kept - 1; i >= 0; --i) {
        const double width = layout.showsLabels ? natural[i] : icon;
        layout.pills.append({actions[i], {right - width, body.midY() - 15, width, pillHeight}});
        right -= width + pillGap;
    }
    return layout;
}

} // namespace

double minimumBodyWidth(const FloatingContactCard &card)
{
    return ReferenceCardGeometry::contactMinimumBody(card).width;
}

double minimumBodyHeight(const FloatingContactCard &card)
{
    return ReferenceCardGeometry::contactMinimumBody(card).height;
}

Size bodySize(const FloatingContactCard &card, double layoutWidth)
{
    const ReferenceCardFrame limits = ReferenceCardFrame::contactCard();
    // The minimum can exceed the maximum in a narrow column, which std::clamp does not allow, so
    // the maximum is applied last. A column of 150 caps the width at 168 even if the actions ask
    // for 240.
    const double widest = std::min(layoutWidth + widthBeyondLayout, limits.maximumBody.width);
    return {
        std::min(std::max(card.widthPoints, minimumBodyWidth(card)), widest),
        std::min(std::max(card.heightPoints, minimumBodyHeight(card)), limits.maximumBody.height)};
}

ReferenceCardFrame resizeLimits(const FloatingContactCard &card, double layoutWidth)
{
    ReferenceCardFrame limits = ReferenceCardFrame::contactCard();
    // Set before the minimum below, which is capped by it so that the two never cross.
    limits.maximumBody.width =
        std::min(limits.maximumBody.width, std::max(layoutWidth, 0.0) + widthBeyondLayout);
    // A column too narrow for the details: the column wins.
    limits.minimumBody = {std::min(minimumBodyWidth(card), limits.maximumBody.width),
                          minimumBodyHeight(card)};
    return limits;
}

QList<FloatingContactCardAction> pillActions(const FloatingContactCard &card)
{
    QList<FloatingContactCardAction> phone;
    if (contactCardPhone(card))
        phone = {FloatingContactCardAction::call, FloatingContactCardAction::text};
    QList<FloatingContactCardAction> email;
    if (contactCardEmail(card))
        email = {FloatingContactCardAction::email};
    // The order also decides what a compact body loses first, since it drops pills from the end:
    // the map pill, when there is one.
    QList<FloatingContactCardAction> pills =
        card.kind == FloatingContactCardKind::email ? email + phone : phone + email;
    if (card.address)
        pills.append(FloatingContactCardAction::map);
    return pills;
}

// A label 40.2 wide gives 79.2, rounded up to 80.
double naturalPillWidth(double labelWidth)
{
    // The icon with its gap and the capsule's ends.
    return std::ceil(labelWidth + 29 + 10);
}

bool isTall(const Rect &body)
{
    return body.width() >= smallestTallBody.width && body.height() >= smallestTallBody.height;
}

ActionLayout actionLayout(const Rect &body, const QList<FloatingContactCardAction> &actions,
                          const QList<double> &naturalWidths)
{
    return isTall(body) ? tallLayout(body, actions, naturalWidths)
                        : compactLayout(body, actions, naturalWidths);
}

Rect avatarRect(const Rect &body)
{
    const bool tall = isTall(body);
    // The tall band ends 43 points above the body's bottom, 5 above the pills. In a body 82 high
    // it is 35 high, so the circle takes its least side, 30.
    const Rect band = tall ? Rect{body.minX(), body.minY() + 4, body.width(),
                                  std::max(0.0, body.height() - pillRowReserve)}
                           : body;
    const double side = std::min(44.0, std::max(30.0, band.height() - 8));
    const double inset = tall ? 12 : 8;
    return {body.minX() + inset, band.midY() - side / 2, side, side};
}

Rect textRect(const Rect &body, const ActionLayout &layout)
{
    const double x = avatarRect(body).maxX() + 8;
    if (isTall(body))
        return {x, body.minY() + 4, std::max(0.0, layout.menuButton.minX() - 8 - x),
                std::max(0.0, body.height() - pillRowReserve)};
    // The leftmost pill bounds the text; without pills the menu button does.
    double right = layout.menuButton.minX();
    for (const Pill &pill : layout.pills)
        right = std::min(right, pill.rect.minX());
    return {x, body.minY(), std::max(0.0, right - 6 - x), body.height()};
}

TextBlock textBlock(const Rect &textArea, qsizetype detailLineCount)
{
    const double lines = double(std::max<qsizetype>(detailLineCount, 1));
    // One line needs a height of 70, three need 104.
    const bool roomy = 17 * (lines - 1) + 70 <= textArea.height() && textArea.width() >= 190;
    TextBlock block;
    block.nameSize = roomy ? 16 : 13;
    block.detailSize = roomy ? 13 : 11.5;
    block.gap = roomy ? 6 : 3;
    const double details = (lines - 1) * 3 + lines * block.detailSize;
    // Three lines in an area 110 high and 200 wide take 45, and with the name, the gap and 4 more
    // 71, so the name starts at 19.5. In a short area the top stays at 5 and the lines may run
    // past the bottom.
    block.top = std::max(5.0, (textArea.height() - (details + block.nameSize + block.gap + 4)) / 2);
    return block;
}

qsizetype fittingDetailLines(const Rect &textArea, const TextBlock &block,
                             const QList<double> &lineSizes)
{
    double y = textArea.minY() + block.top + block.nameSize + block.gap;
    qsizetype fitting = 0;
    for (const double size : lineSizes) {
        // Stops at the first line that does not fit, so the count is that of the leading lines. In
        // an area 60 high, three lines of 11.5 end at 32.5, 47 and 61.5: two fit.
        if (y + size > textArea.maxY())
            break;
        ++fitting;
        y += size + 3;
    }
    return fitting;
}

} // namespace ContactCardGeometry
