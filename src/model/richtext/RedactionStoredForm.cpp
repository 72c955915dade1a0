/*
 * Translates between the redaction attribute and a black background, in both directions. The two
 * functions that read colours find their runs through blackBackgroundRuns, which applies the
 * limits of isBlackoutColor.
 */
#include "model/richtext/RedactionStoredForm.h"

#include "model/richtext/AttributedText.h"

namespace {

QList<ValueRun> blackBackgroundRuns(const AttributedText &text)
{
    QList<ValueRun> runs;
    for (const ValueRun &run : text.valueRuns(TextAttribute::BackgroundColor)) {
        if (RedactionStoredForm::isBlackoutColor(std::get<Rgb>(run.value)))
            runs.append(run);
    }
    return runs;
}

} // namespace

namespace RedactionStoredForm {

bool isBlackoutColor(const Rgb &colour)
{
    // The limits are strict: a component of 5/255 (about 0.0196) still passes, 6/255 (about
    // 0.0235) doesn't, and an alpha of exactly 0.5 fails.
    return colour.red < 0.02 && colour.green < 0.02 && colour.blue < 0.02 && colour.alpha > 0.5;
}

void addBlackBackgroundToBlackoutRuns(AttributedText &text)
{
    for (const ValueRun &run : text.valueRuns(TextAttribute::Blackout))
        text.setAttribute(TextAttribute::BackgroundColor, Rgb{0, 0, 0, 1}, run.location,
                          run.length);
}

void redactBlackBackgrounds(AttributedText &text)
{
    // The mark is set and the background removed in one edit, so a second call finds no black
    // background left on these runs.
    for (const ValueRun &run : blackBackgroundRuns(text)) {
        text.editAttributes(run.location, run.length, [](TextAttributes &attributes) {
            attributes.set(TextAttribute::Blackout, qint64(1));
            attributes.remove(TextAttribute::BackgroundColor);
        });
    }
}

void restoreBlackoutFromStoredColors(AttributedText &text)
{
    // Must be gathered before redactBlackBackgrounds, which removes the very backgrounds these
    // runs are found by.
    QList<ValueRun> blackText;
    for (const ValueRun &run : blackBackgroundRuns(text)) {
        const auto foreground =
            text.attributesAt(run.location).get<Rgb>(TextAttribute::ForegroundColor);
        if (foreground && isBlackoutColor(*foreground))
            blackText.append(run);
    }
    redactBlackBackgrounds(text);
    for (const ValueRun &run : blackText)
        text.removeAttribute(TextAttribute::ForegroundColor, run.location, run.length);
}

} // namespace RedactionStoredForm
