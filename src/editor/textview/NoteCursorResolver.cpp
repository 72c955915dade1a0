/*
 * Chooses the pointer's cursor by running tests in a fixed order and stopping at the first that
 * matches. The areas around the text are tried before the content, and where two areas overlap the
 * earlier test wins, so moving a test changes the cursor there. The two functions at the end stand
 * apart from that order: they only turn a tally zone or a star hit into a shape.
 */
#include "editor/textview/NoteCursorResolver.h"

#include "editor/textview/NoteCursorZones.h"
#include "editor/inline/TallyGeometry.h"

namespace NoteCursorResolver {

namespace {

Decision decided(Rule rule, Qt::CursorShape cursor)
{
    return {rule, cursor};
}

std::optional<Decision> chromeDecision(const NoteCursorZones &zones, Point point,
                                       const std::optional<PointerHover> &hover)
{
    if (zones.customSortBadge && zones.customSortBadge->contains(point))
        return decided(Rule::CustomSortBadge, Qt::PointingHandCursor);
    // The hover flags are not checked against the point, so the caller must pass flags found for
    // this same position: a set flag beats every zone below.
    if (hover && hover->reminderAnchor)
        return decided(Rule::ReminderAnchor, Qt::PointingHandCursor);
    if (hover && hover->keywordPill)
        return decided(Rule::KeywordPill, Qt::PointingHandCursor);
    // The corner can overlap the right margin, whose open hand would win if it were tested first.
    if (zones.isInResizeCorner(point))
        return decided(Rule::ResizeCorner, Qt::SizeFDiagCursor);
    // Both branches return, so the title and margin rules below do not apply inside this band.
    if (zones.isInStackTitleBand(point)) {
        if (zones.isOverTitleControls(point))
            return decided(Rule::StackTitleBand, Qt::ArrowCursor);
        return decided(Rule::StackTitleBand, zones.stackTitleBand->customSort
                                                 ? Qt::PointingHandCursor
                                                 : Qt::OpenHandCursor);
    }
    if (zones.isOverTitleControls(point))
        return decided(Rule::TitleControls, Qt::ArrowCursor);
    if (zones.isOverTitleText(point))
        return decided(Rule::TitleText, Qt::IBeamCursor);
    // This band also crosses the side margins. Both give the open hand, so the order only settles
    // which rule is reported.
    if (zones.isInScrolledTopBand(point))
        return decided(Rule::ScrolledTopBand, Qt::OpenHandCursor);
    if (point.y >= 0 && point.y < zones.titleBandHeight)
        return decided(Rule::TitleBand, Qt::ArrowCursor);
    if (zones.isInSideMargin(point))
        return decided(Rule::SideMargin, Qt::OpenHandCursor);
    return std::nullopt;
}

std::optional<Decision> contentDecision(NoteCursorContent &content)
{
    // A returned cursor ends the search even when it is the plain arrow, as between two stars of a
    // rating.
    if (const auto cursor = content.inlineChecklistCursor())
        return decided(Rule::InlineChecklist, *cursor);
    if (const auto cursor = content.tallyCursor())
        return decided(Rule::Tally, *cursor);
    if (const auto cursor = content.ratingCursor())
        return decided(Rule::Rating, *cursor);
    if (content.isOverChecklistMarker())
        return decided(Rule::ChecklistMarker, Qt::ArrowCursor);
    if (const auto cursor = content.tableToolbarCursor())
        return decided(Rule::TableToolbar, *cursor);
    if (const auto cursor = content.floatingObjectCursor())
        return decided(Rule::FloatingObject, *cursor);
    // This query also updates hover state, so that update is skipped whenever an earlier rule has
    // matched.
    if (content.updateDraggableInlineHover())
        return decided(Rule::DraggableInlineItem, Qt::OpenHandCursor);
    if (content.isOverHiddenRedaction())
        return decided(Rule::HiddenRedaction, Qt::PointingHandCursor);
    if (content.isOverLink())
        return decided(Rule::Link, Qt::PointingHandCursor);
    return std::nullopt;
}

} // namespace

Decision resolve(const NoteCursorZones &zones, Point viewPoint,
                 const std::optional<PointerHover> &hover, NoteCursorContent &content)
{
    if (const auto chrome = chromeDecision(zones, viewPoint, hover))
        return *chrome;
    if (const auto inContent = contentDecision(content))
        return *inContent;
    return {};
}

Qt::CursorShape tallyCursor(const std::optional<TallyGeometry::Zone> &zone)
{
    if (!zone)
        return Qt::ArrowCursor;
    return *zone == TallyGeometry::Zone::Number ? Qt::IBeamCursor : Qt::PointingHandCursor;
}

Qt::CursorShape ratingCursor(bool overStar)
{
    return overStar ? Qt::PointingHandCursor : Qt::ArrowCursor;
}

} // namespace NoteCursorResolver
