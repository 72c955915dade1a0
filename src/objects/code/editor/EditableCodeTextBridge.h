#pragma once

#include "model/codeblocks/CodeThemePreset.h"

#include <QtCore/QByteArray>
#include <QtCore/QPointer>
#include <QtCore/QString>
#include <QtGui/QColor>
#include <QtGui/QFont>
#include <functional>
#include <optional>

class CodeGutterTextView;
class CodeTextBridgeCoordinator;

// What the host of the block editor hands it, anew on every change of its own state: the
// block's text with the callback that takes the edited text back, its language, font, colours,
// theme and layout settings, and for a text block its rich text as RTF. The editor applies only
// what changed since the last hand-over.
struct EditableCodeTextBridge
{
    class Coordinator;

    QString code;
    std::function<void(const QString &)> setCode;
    std::optional<QString> language; // "Text" marks a prose block
    QFont font;
    QColor textColor;
    QColor surfaceColor;
    CodeThemePreset codeTheme = CodeThemePreset::mirvoDefault;
    bool wrapsLines = true;
    bool showLineNumbers = true;
    int tabSize = 4; // below 1 counts as 1
    QPointer<CodeTextBridgeCoordinator> matchCoordinator;
    bool richTextMode = false;
    std::optional<QByteArray> richData;
    std::function<void(const std::optional<QByteArray> &)> setRichData;
    std::optional<QString> richBaseColorHex; // the text colour the rich text was written with
    double zoom = 1;                          // display only, 0.5 to 3
    std::function<void(double)> onPinchZoom;

    static constexpr double minimumZoom = 0.5;
    static constexpr double maximumZoom = 3;

    bool isTextLanguage() const { return language == u"Text"; }
    int effectiveTabSize() const { return std::max(1, tabSize); }

    // Tab stops every tab size spaces of the shown font, and lines spaced 0.42 of a line apart.
    static void applyParagraphStyle(CodeGutterTextView &view, const EditableCodeTextBridge &bridge);
    static void applyWrapMode(CodeGutterTextView &view, bool wraps);
};
