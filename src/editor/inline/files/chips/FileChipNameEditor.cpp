/*
 * Builds the field for renaming a file in place, with font size and ink taken from the theme so
 * that the typed name looks like the drawn one.
 */
#include "editor/inline/files/chips/FileChipNameEditor.h"

#include "editor/inline/files/chips/FileChipTheme.h"
#include "model/objects/media/FileAttachmentNames.h"
#include "platform/desktop/fonts/Fonts.h"
#include "widgets/InlineTitleEditor.h"

namespace FileChipNameEditor {

InlineTitleEditor *make(QWidget *parent, const FileChipTheme &theme, const QString &filename)
{
    auto *editor = new InlineTitleEditor(parent);
    editor->setFrame(false);
    editor->setAlignment(Qt::AlignCenter);
    editor->setFont(Fonts::system(theme.namePoints()));
    const QColor ink = theme.nameColor();
    QPalette colours = editor->palette();
    colours.setColor(QPalette::Text, ink);
    // With no frame and a clear base, the chip behind shows through and only the text is seen.
    colours.setColor(QPalette::Base, Qt::transparent);
    editor->setPalette(colours);
    editor->setPlaceholderColor(ink);
    editor->setMaximumCharacters(255);
    editor->setAccessibleName(InlineTitleEditor::tr("File name"));
    // The extension is kept out of the edit: "report.pdf" is offered as "report".
    const QString base = FileAttachmentNames::withoutExtension(filename);
    editor->setText(base.isEmpty() ? filename : base);
    return editor;
}

} // namespace FileChipNameEditor
