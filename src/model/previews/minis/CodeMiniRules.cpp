#include "model/previews/minis/CodeMiniRules.h"

#include "model/previews/StructuredCardPreview.h"

#include <QtCore/QCoreApplication>
#include <algorithm>

namespace CodeMiniRules {

namespace {

constexpr double shortestShapedHeight = 34;

} // namespace

bool isTextBlock(const StructuredCardPreview &preview)
{
    return preview.codeLanguage == QStringLiteral("Text");
}

std::optional<double> minimumHeight(const StructuredCardPreview &preview, double referenceWidth,
                                    double cap)
{
    const std::optional<double> ratio = preview.codeHeightRatio;
    // Written so that a ratio or width that is not a number gives none.
    if (!ratio || !(*ratio > 0))
        return std::nullopt;
    const double height = *ratio * referenceWidth;
    if (!(height > shortestShapedHeight))
        return std::nullopt;
    return std::min(cap, height);
}

std::optional<QString> languageLabel(const StructuredCardPreview &preview)
{
    if (!preview.codeLanguage || preview.codeLanguage->isEmpty())
        return std::nullopt;
    return preview.codeLanguage->toUpper();
}

std::optional<QString> hiddenLinesNote(const StructuredCardPreview &preview)
{
    if (preview.codeHiddenLineCount < 1)
        return std::nullopt;
    return QCoreApplication::translate("FanCard", "+%1 lines").arg(preview.codeHiddenLineCount);
}

QString textBlockTitle(const StructuredCardPreview &preview)
{
    if (!preview.codeTitle || preview.codeTitle->isEmpty())
        return QCoreApplication::translate("FanCard", "Untitled");
    return *preview.codeTitle;
}

} // namespace CodeMiniRules
