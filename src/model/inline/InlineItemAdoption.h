#pragma once

#include "model/inline/InlineRating.h"
#include "model/inline/InlineTally.h"

#include <QtCore/QList>
#include <QtCore/QSet>

class AttributedText;

// Ratings and tallies between rich text and the note's lists. In the text an item is a U+FFFC
// whose attachment is its marker and whose identity attribute ("mirvoRatingID",
// "mirvoTallyID") names its record.
namespace InlineItemAdoption {

struct Adopted
{
    QList<InlineRating> ratings;
    QList<InlineTally> tallies;
};

// Text arriving in a note (loaded or pasted): every item character gets its marker and its
// identity attribute. An id the note knows keeps the note's values; an id it does not know is
// adopted with the marker's values; a character whose id was met already (earlier in the
// text, or in `idsInUse`: the note's text outside the pasted part) becomes an independent
// copy under a fresh id. A character whose marker names no id is left as it is. Gives what
// was adopted, in text order, for the caller to add to the note's lists.
Adopted adopt(AttributedText &text, const QList<InlineRating> &ratings,
              const QList<InlineTally> &tallies, const QSet<QUuid> &idsInUse = {});

// Text leaving the editor (saved, copied): every item character carries the marker of its
// record as it stands now; an id the lists do not know keeps the marker it has, or gets one
// of default values.
void stampMarkers(AttributedText &text, const QList<InlineRating> &ratings,
                  const QList<InlineTally> &tallies);

} // namespace InlineItemAdoption
