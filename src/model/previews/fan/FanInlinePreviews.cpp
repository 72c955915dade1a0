/*
 * Formats a tally's count as text, so -2 gives "− -2 +".
 */
#include "model/previews/fan/FanInlinePreviews.h"

QString FanInlineTallyPreview::writtenForm() const
{
    return u"\u2212 " + QString::number(count) + u" +";
}
