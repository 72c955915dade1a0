#include "model/richtext/RedactionStoredForm.h"

#include "model/richtext/AttributedText.h"

namespace RedactionStoredForm {

bool isBlackoutColor(const Rgb &colour)
{
    return colour.red < 0.02 && colour.green < 0.02 && colour.blue < 0.02 && colour.alpha > 0.5;
}

void addBlackBackgroundToBlackoutRuns(AttributedText &text)
{
    for (const ValueRun &run : text.valueRuns(TextAttribute::Blackout))
        text.setAttribute(TextAttribute::BackgroundColor, Rgb{0, 0, 0, 1}, run.location,
                          run.length);
}

void restoreBlackoutFromStoredColors(AttributedText &text)
{
    QList<ValueRun> redacted;
    QList<ValueRun> blackText;
    for (const ValueRun &run : text.valueRuns(TextAttribute::BackgroundColor)) {
        if (!isBlackoutColor(std::get<Rgb>(run.value)))
            continue;
        redacted.append(run);
        const auto foreground =
            text.attributesAt(run.location).get<Rgb>(TextAttribute::ForegroundColor);
        if (foreground && isBlackoutColor(*foreground))
            blackText.append(run);
    }
    for (const ValueRun &run : redacted) {
        text.editAttributes(run.location, run.length, [](TextAttributes &attributes) {
            attributes.set(TextAttribute::Blackout, qint64(1));
            attributes.remove(TextAttribute::BackgroundColor);
        });
    }
    for (const ValueRun &run : blackText)
        text.removeAttribute(TextAttribute::ForegroundColor, run.location, run.length);
}

} // namespace RedactionStoredForm
