/*
 * Builds a complete checklist mini from a preview that the test fills, lays it out and sends
 * pointer events into it through a CardNodeHost. Toggles, controls and hovers are collected in
 * lists. No owner handler is set until one of the take methods is called, because what the mini
 * offers depends on who listens. A test therefore fills the preview and sets handlers first, then
 * calls build, then looks into the tree, and builds again after each change.
 */
#pragma once

#include "cardbody/FakeCardBodyContext.h"
#include "library/cardbody/CardHoverLedger.h"
#include "library/cardbody/CardNodeHost.h"
#include "library/minis/MiniFittedLineNode.h"
#include "library/minis/MiniTextLineNode.h"
#include "library/minis/MiniViewColors.h"
#include "library/minis/StructuredCardMiniView.h"
#include "library/minis/checklist/ChecklistItemTextNode.h"
#include "library/minis/checklist/ChecklistMini.h"
#include "library/minis/checklist/ChecklistRowNode.h"
#include "minis/MiniTestSupport.h"
#include "model/previews/minis/MiniColors.h"

#include <gtest/gtest.h>

// A checklist mini built as a card builds it, laid out, with the pointer routed into it and
// every report it makes recorded.
class ChecklistMiniFixture : public ::testing::Test
{
protected:
    using Item = StructuredCardPreview::ChecklistItemPreview;

    // `inside` is true when the pointer enters an item and false when it leaves, so a list of
    // these gives the order of entries and exits.
    struct Hover
    {
        QUuid identity;
        bool inside;
        bool operator==(const Hover &) const = default;
    };

    ChecklistMiniFixture()
    {
        mini.preview.kind = StructuredCardPreview::Kind::checklist;
        mini.preview.objectID = QUuid::createUuid();
        mini.textColor = QColor(30, 30, 30);
        // The ledger's reports and those of takeHovers go into the same list, so a hover sent by
        // both routes would show up twice.
        ledger.setReport([this](const QUuid &identity, bool inside) {
            hovers.append({identity, inside});
        });
    }

    // The reference points into the list. Adding another item may move the storage, so finish with
    // it before the next call.
    Item &addItem(const QString &text, bool checked = false, int indent = 0)
    {
        Item item;
        item.id = QUuid::createUuid();
        item.text = text;
        item.isChecked = checked;
        item.indent = indent;
        mini.preview.items.append(item);
        // Keeps the total equal to the items present, which means none are hidden. A test that
        // wants a "+N more" line has to raise the total after its last addItem.
        mini.preview.totalCount = int(mini.preview.items.size());
        return mini.preview.items.last();
    }
    void takeToggles()
    {
        mini.onChecklistItemToggle = [this](const QUuid &objectID, const QUuid &itemID) {
            // The object ID is checked here, so tests need to compare item IDs alone.
            EXPECT_EQ(objectID, mini.preview.objectID);
            toggled.append(itemID);
        };
    }
    void takeControls()
    {
        mini.onObjectControlTap = [this](const QUuid &objectID, const FanObjectControl &control) {
            EXPECT_EQ(objectID, mini.preview.objectID);
            controls.append(control);
        };
    }
    void takeHovers()
    {
        mini.onInteractiveHover = [this](const QUuid &identity, bool inside) {
            hovers.append({identity, inside});
        };
    }

    // A new render of the card, as the owner hands one in.
    CardNode &build(double width = 220)
    {
        // Replacing root destroys the previous tree, so node pointers from before a build must not
        // be used after it. The host gets a bare pointer while the fixture keeps ownership, which
        // is why setRoot follows each time.
        root = ChecklistMini::make(mini, context, miniColorInputs(mini));
        root->frame = QRectF(QPointF(), root->layout(width));
        host.setRoot(root.get());
        return *root;
    }
    MiniViewState &state() { return context.miniState(mini.preview.objectID); }

    // Valid after a build, as root is null before the first one.
    std::vector<ChecklistRowNode *> rows() { return nodesOfType<ChecklistRowNode>(*root); }
    // Where a line showing exactly `text` sits, in the root's coordinates; none when no line
    // shows it.
    std::optional<QRectF> lineShowing(const QString &text)
    {
        // A text may be drawn by either of two node types. The plain lines are searched first, and
        // the first match is returned.
        for (MiniTextLineNode *line : nodesOfType<MiniTextLineNode>(*root)) {
            if (line->shownText() == text)
                return line->rootFrame();
        }
        for (MiniFittedLineNode *line : nodesOfType<MiniFittedLineNode>(*root)) {
            if (line->shownText() == text)
                return line->rootFrame();
        }
        return std::nullopt;
    }
    std::vector<CardNode *> named(const QString &name)
    {
        // Looks through interactive nodes alone, so a label that is merely drawn is not found here
        // even when its text is the same.
        std::vector<CardNode *> found;
        for (CardNode *node : interactiveNodes(*root)) {
            if (node->accessibleName() == name)
                found.push_back(node);
        }
        return found;
    }
    // The centre of a row's box, in the root's coordinates.
    QPointF boxCentre(int row)
    {
        // The box starts 17 from the row's left edge, or 32 when the item is indented, and its
        // centre is 8 further in: 25 or 40 for a row at the left edge. The index is used for both
        // the built rows and the preview's items, so the two must correspond.
        const QRectF frame = rows()[std::size_t(row)]->rootFrame();
        const double leading = mini.preview.items[row].indent > 0 ? 32 : 17;
        return {frame.left() + leading + 8, frame.center().y()};
    }
    void advance(double seconds) { context.manualScheduler.advanceSeconds(seconds); }

    FakeCardBodyContext context;
    // Declared before the host, which is constructed with it.
    CardHoverLedger ledger;
    CardNodeHost host{ledger, [this](Qt::CursorShape shape) {
                          cursor = shape;
                      }};
    Qt::CursorShape cursor = Qt::ArrowCursor;
    StructuredCardMiniView mini;
    std::unique_ptr<CardNode> root;
    QList<QUuid> toggled;
    QList<FanObjectControl> controls;
    QList<Hover> hovers;
};
