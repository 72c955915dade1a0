/*
 * Feeds a note's ratings and tallies to the two inline controllers and drains the changes those
 * still hold back. Adoption runs on a loaded text first and parks what it finds in
 * m_adoptedRatings and m_adoptedTallies. The next application sets the note's own lists, appends
 * the parked items and empties both members. Pruning and delivery then work on the controllers
 * alone.
 */
#include "editor/bridge/RichTextEditorCoordinator.h"

#include "editor/inline/InlineItems.h"
#include "editor/textview/MirvoTextView.h"
#include "editor/inline/RatingController.h"
#include "editor/inline/TallyCountEditor.h"
#include "editor/inline/TallyController.h"
#include "model/inline/InlineItemAdoption.h"

void RichTextEditor::Coordinator::adoptLoadedRatingsAndTallies(AttributedText &text,
                                                               const RichTextEditor &value)
{
    InlineItemAdoption::Adopted adopted =
        InlineItemAdoption::adopt(text, value.inlineRatings, value.inlineTallies);
    m_adoptedRatings = std::move(adopted.ratings);
    m_adoptedTallies = std::move(adopted.tallies);
}

void RichTextEditor::Coordinator::applyRatingsAndTallies(MirvoTextView &view,
                                                         const RichTextEditor &value)
{
    RatingController &ratings = view.inlineItems().ratingController();
    ratings.onChange = value.onInlineRatingsChange;
    ratings.setItems(value.inlineRatings);
    TallyController &tallies = view.inlineItems().tallyController();
    tallies.onChange = value.onInlineTalliesChange;
    tallies.setItems(value.inlineTallies);
    // Items only the loaded text knew (rich text from elsewhere) join the lists, in text
    // order, as a change of the load, not of the user.
    if (!m_adoptedRatings.isEmpty())
        ratings.apply(ratings.items() + std::exchange(m_adoptedRatings, {}), false);
    // std::exchange empties the parked list as it is read, so a later application cannot append
    // the same items twice.
    if (!m_adoptedTallies.isEmpty())
        tallies.apply(tallies.items() + std::exchange(m_adoptedTallies, {}), false);
    // Adopted items were appended at the end wherever they stand in the text, so sorting has to
    // come last.
    ratings.sortByTextOrder();
    tallies.sortByTextOrder();
}

void RichTextEditor::Coordinator::pruneRatingsAndTallies(MirvoTextView &view)
{
    view.inlineItems().ratingController().pruneOrphans();
    view.inlineItems().tallyController().pruneOrphans();
}

void RichTextEditor::Coordinator::deliverRatingAndTallyChanges(MirvoTextView &view)
{
    // The count editor is closed first, so that a count it commits can still go out with the
    // deliveries below.
    TallyCountEditor::commitActive(&view);
    view.inlineItems().ratingController().deliverPendingChange();
    view.inlineItems().tallyController().deliverPendingChange();
}
