#include "editor/smartcalc/SmartCalcText.h"

#include "editor/formatting/TextFormats.h"
#include "editor/textview/MirvoTextView.h"
#include "model/richtext/AttributedText.h"

namespace SmartCalcText {

AttributedText liveCalcStorage(const MirvoTextView &view)
{
    AttributedText storage(view.string());
    const QTextDocument &document = *view.document();
    const bool marked = TextFormats::mayHoldCharFormat(document, [](const QTextCharFormat &format) {
        return TextFormats::has(format, TextAttribute::LiveCalc);
    });
    if (!marked || storage.isEmpty())
        return storage;
    TextFormats::forEachRun(document, {0, storage.length()},
                            [&](const TextRange &run, const QTextCharFormat &format) {
        if (const auto value = TextFormats::text(format, TextAttribute::LiveCalc))
            storage.setAttribute(TextAttribute::LiveCalc, *value, run.location, run.length);
    });
    return storage;
}

std::optional<SmartCalc::LiveCalcValue::Decoded> liveCalcAt(const MirvoTextView &view,
                                                           qsizetype index)
{
    if (index < 0 || index >= view.textLength())
        return std::nullopt;
    return SmartCalc::LiveCalcValue::decode(
        TextFormats::text(TextFormats::formatAt(*view.document(), index), TextAttribute::LiveCalc));
}

} // namespace SmartCalcText
