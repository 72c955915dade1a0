/*
 * Builds two starter calculations from translated words, and measures the selection or caret on
 * the finished text because word lengths differ between languages.
 */
#include "model/inline/CalcTemplates.h"

#include "model/values/TranslationContext.h"

namespace {

constexpr TranslationContext word("CalcTemplates");

} // namespace

CalcTemplate CalcTemplate::smartCalc()
{
    const QString item = word("Item");
    const QString text = item + u" 1 = 0\n" + item + u" 2 = 0\n" + word("Total") + u" =";
    // With "Item" the first zero sits at offset 9.
    return {text, text.indexOf(u'0'), 1};
}

CalcTemplate CalcTemplate::timeList()
{
    const QString task = word("Task");
    const QString firstLine = task + u" 1 = ";
    return {firstLine + u'\n' + task + u" 2 = \n" + word("Total time") + u" =", firstLine.size(),
            0};
}
