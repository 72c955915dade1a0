#pragma once

#include "model/appearance/AppearanceEnums.h"
#include "model/appearance/fonts/NoteFontChoice.h"
#include "model/preferences/CloseButtonXStyle.h"

#include <QtCore/QList>
#include <QtCore/QPointF>
#include <QtCore/QString>
#include <QtGui/QColor>
#include <QtGui/QFont>
#include <functional>
#include <memory>
#include <optional>

class QWidget;

// The editor of what new notes start with, as the Note Design sample hosts it: a real note
// text view that shows the style of new notes and reports what the user types.
class DefaultNoteEditor
{
public:
    struct Inputs
    {
        QString text;
        bool isChecklist = false;
        bool isBulletList = false;
        QColor textColor;
        QColor paperColor;
        double textOpacity = 1;
        QFont font;
        double fontSize = 20;
        bool defaultUnderline = false;
        std::optional<QList<QColor>> rainbowColors;

        // The title band new notes show, when they show one; what is typed in the sample's
        // title is never stored.
        struct Title
        {
            bool shown = false;
            TitleAlignment alignment = TitleAlignment::Center;
            bool dividerHidden = false;
            std::optional<QString> dividerHex;
            QColor color;
            QColor closeColor;
            QColor settingsColor;
            bool isRainbow = false;
            QList<QColor> rainbowPalette;
            CloseButtonXStyle closeStyle = CloseButtonXStyle::Classic;
            bool alwaysShown = true;
            std::optional<QString> backdropHex;
            bool badgesOnLeft = false;
            // Titles take the registry's title font of the note's font choice.
            NoteFontChoice fontChoice = NoteFontChoice::systemDefault();
            // The pointer is over the sample's header.
            bool hovered = false;
        };
        Title title;
        // The band's close button.
        std::function<void()> onClose;
    };

    virtual ~DefaultNoteEditor() = default;

    virtual QWidget &widget() = 0;
    // Mirrors the inputs into the editor, touching only what changed.
    virtual void update(const Inputs &inputs) = 0;
    // Told the editor's whole text after each edit by the user.
    virtual void setTextChangeHandler(std::function<void(const QString &text)> handler) = 0;
    // The title band's close or settings button under a point of the widget, while shown:
    // presses there belong to it, not to the sample's header.
    virtual QWidget *titleControlAt(QPointF widgetPoint) const = 0;
};

// Makes the default note editor; the application installs the one it runs with.
class DefaultNoteEditorService
{
public:
    virtual ~DefaultNoteEditorService() = default;

    virtual std::unique_ptr<DefaultNoteEditor>
    makeDefaultNoteEditor(const DefaultNoteEditor::Inputs &inputs) = 0;
    // The height of a note's always-shown title strip: a collapsed sample with titles is as tall.
    virtual double titleStripHeight() const = 0;

    // None until the application installed one; the sample then shows its paper only.
    static DefaultNoteEditorService *installed();
    static void install(DefaultNoteEditorService *service);
};
