/*
 * Builds a table's mini: a grid in a rounded box, then the caption and the footer where there are
 * any. make gathers what the cells share in one TableBuild, gridBlock walks the header and the
 * rows, and the row helpers turn each cell's text into a padded text block. Link state for body
 * cells lives in the context's state for this object, while header cells have none. The finished
 * stack is returned without a button or side echo around it.
 */
#include "library/minis/table/TableMini.h"

#include "library/cardbody/CardBodyContext.h"
#include "library/cardbody/CardLayoutNodes.h"
#include "library/cardbody/CardTextBlockNode.h"
#include "library/minis/MiniRoundedBoxNode.h"
#include "library/minis/MiniTextLineNode.h"
#include "library/minis/MiniTitleStrip.h"
#include "library/minis/MiniViewState.h"
#include "library/minis/StructuredCardMiniView.h"
#include "library/minis/table/TableMiniCaptionNode.h"
#include "library/minis/table/TableMiniGridNode.h"
#include "library/minis/table/TableMiniRowNode.h"
#include "model/previews/minis/MiniColors.h"
#include "model/previews/minis/MiniTexts.h"
#include "model/previews/minis/TableMiniRules.h"
#include "model/richtext/TextAttributes.h"
#include "model/richtext/TextHyperlink.h"
#include "platform/desktop/fonts/Fonts.h"

namespace {

constexpr double pieceSpacing = 4;
constexpr double cellInset = 5;
constexpr double cellPoints = 9.5;
constexpr double footerPoints = 9;
// Adds to the stack's own spacing: the caption and the footer stand 4 + 2 = 6 points below the
// piece before them.
constexpr double spaceAbove = 2;
constexpr double gridCornerRadius = 6;
constexpr double borderWidth = 1;

// What every cell of one build shares.
struct TableBuild
{
    // The references bind to the arguments of make, so a TableBuild must not outlive that call.
    // They also let helpers change the context through a const TableBuild.
    const StructuredCardMiniView &mini;
    CardBodyContext &context;
    const MiniColorInputs &inputs;
    TableMiniColors colors;
    int shownColumns = 1;
    // Links report hovering only for a mini whose controls report back.
    bool reportsHover = false;
};

std::unique_ptr<CardNode> cellNode(PreviewSegmentText::DisplayText text, bool isHeader,
                                   FanTextLinkInteraction interaction, const TableBuild &table)
{
    const QFont font = Fonts::system(cellPoints, isHeader ? QFont::DemiBold : QFont::Normal);
    const Rgb color = isHeader ? table.colors.headerText : table.colors.bodyText;
    auto line = std::make_unique<CardTextBlockNode>(
        std::move(text), CardTextBlockNode::Style{font, color.toQColor(), 0, true, true},
        std::move(interaction), table.context);
    // Space at the sides only; nothing is added above or below the text here.
    return std::make_unique<CardInsetNode>(std::move(line), QMarginsF(cellInset, 0, cellInset, 0));
}

std::unique_ptr<CardNode> headerRow(const TableBuild &table)
{
    std::vector<std::unique_ptr<CardNode>> cells;
    // The count comes from the table and not from the titles, so the header has as many cells as
    // each body row, even if there are fewer titles.
    for (int column = 0; column < table.shownColumns; ++column) {
        const QString text = TableMiniRules::cellText(table.mini.preview.columnTitles, column);
        // Header cells take no part in links: no hovering, and no state to point to.
        cells.push_back(cellNode(PreviewSegmentText::linkStyledText(AttributedText(text)), true,
                                 FanTextLinkInteraction(false, false, nullptr), table));
    }
    return std::make_unique<TableMiniRowNode>(std::move(cells), table.colors.gridLine,
                                              table.colors.headerBackground);
}

std::unique_ptr<CardNode> bodyRow(const TableBuild &table, qsizetype row, MiniViewState &state)
{
    const StructuredCardPreview &preview = table.mini.preview;
    std::vector<std::unique_ptr<CardNode>> cells;
    for (int column = 0; column < table.shownColumns; ++column) {
        const AttributedText text = TextHyperlink::attributedText(
            TableMiniRules::cellText(preview.rows[row], column),
            TableMiniRules::cellLinks(preview, row, column), TextAttributes(), table.colors.link);
        // The entry is made on first use and keyed by position, so it stays with the cell's place
        // and not with its text. Its address is handed out while later cells still add entries,
        // which requires a container that leaves existing entries where they are.
        CardTextLinkState &linkState = state.tableCellLinkStates[{row, column}];
        cells.push_back(
            cellNode(PreviewSegmentText::linkStyledText(text), false,
                     FanTextLinkInteraction(PreviewSegmentText::attributedTextHasLinks(text),
                                            table.reportsHover, &linkState),
                     table));
    }
    // The total row gets the band colour of the title strip; other rows pass no background. The
    // explicit std::optional gives both branches of the conditional a common type.
    const std::optional<Rgb> background =
        TableMiniRules::isTotalRow(preview, row)
            ? std::optional(MiniTitleStrip::miniBandFill(table.inputs))
            : std::nullopt;
    return std::make_unique<TableMiniRowNode>(std::move(cells), table.colors.gridLine, background);
}

std::unique_ptr<CardNode> gridBlock(const TableBuild &table)
{
    const StructuredCardPreview &preview = table.mini.preview;
    // Fetched once for the whole grid and passed to the rows, so that all body cells keep their
    // link state in the same place.
    MiniViewState &state = table.context.miniState(preview.objectID);
    const bool showsHeader = TableMiniRules::showsHeader(preview);
    auto grid = std::make_unique<TableMiniGridNode>(table.colors.gridLine);
    if (showsHeader) {
        grid->addRow(headerRow(table));
        grid->addHairline();
    }
    for (qsizetype row = 0; row < preview.rows.size(); ++row) {
        // Without a header the first row gets no line above it: three rows then have two lines,
        // both between rows.
        if (row > 0 || showsHeader)
            grid->addHairline();
        grid->addRow(bodyRow(table, row, state));
    }
    MiniRoundedBoxNode::Look look;
    look.cornerRadius = gridCornerRadius;
    look.fill = table.colors.gridBackground;
    look.outline = table.colors.border;
    look.outlineWidth = borderWidth;
    // The header and the total row can have their own backgrounds, whose square corners would
    // otherwise show past the rounded box.
    look.clipsContent = true;
    look.shadowOpacity = table.colors.shadowOpacity;
    return std::make_unique<MiniRoundedBoxNode>(std::move(grid), look);
}

std::unique_ptr<CardNode> withSpaceAbove(std::unique_ptr<CardNode> node)
{
    return std::make_unique<CardInsetNode>(std::move(node), QMarginsF(0, spaceAbove, 0, 0));
}

} // namespace

std::unique_ptr<CardNode> TableMini::make(const StructuredCardMiniView &mini,
                                          CardBodyContext &context, const MiniColorInputs &colors)
{
    // Filled by position, so the values must stay in the order of the members. The colours and the
    // column count are worked out once here rather than for each cell.
    const TableBuild table{mini,
                           context,
                           colors,
                           TableMiniRules::colors(colors),
                           TableMiniRules::shownColumns(mini.preview),
                           mini.onObjectControlTap && mini.onInteractiveHover};
    auto stack = std::make_unique<CardStackNode>(CardStackNode::Axis::vertical, pieceSpacing);
    stack->fillingWidth();
    stack->add(gridBlock(table));
    // The caption and the footer are independent; a missing one adds no node and therefore no
    // spacing either.
    if (const std::optional<QString> caption = MiniTexts::trimmedCaption(mini.preview)) {
        stack->add(withSpaceAbove(
            std::make_unique<TableMiniCaptionNode>(MiniTexts::captionText(colors, *caption))));
    }
    if (const std::optional<QString> footer = TableMiniRules::footerText(mini.preview)) {
        stack->add(withSpaceAbove(std::make_unique<MiniTextLineNode>(
            *footer, Fonts::system(footerPoints), table.colors.footer.toQColor())));
    }
    return stack;
}
