#pragma once

#include <QtCore/QList>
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
    };

    virtual ~DefaultNoteEditor() = default;

    virtual QWidget &widget() = 0;
    // Mirrors the inputs into the editor, touching only what changed.
    virtual void update(const Inputs &inputs) = 0;
    // Told the editor's whole text after each edit by the user.
    virtual void setTextChangeHandler(std::function<void(const QString &text)> handler) = 0;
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
