/*
 * Dresses a title editor to look like part of its object and passes its signals to the owner's
 * callbacks. The three ending signals are turned into one callback that says which ending it was.
 */
#include "objects/hosting/views/TitleEditorEndings.h"

#include "widgets/InlineTitleEditor.h"

#include <QtCore/QPointer>

void dressTitleEditor(InlineTitleEditor &editor, const QColor &ink)
{
    editor.setFrame(false);
    QPalette colours = editor.palette();
    colours.setColor(QPalette::Text, ink);
    // A transparent base lets the object show through behind the text; other palette roles stay as
    // they were.
    colours.setColor(QPalette::Base, Qt::transparent);
    editor.setPalette(colours);
}

void connectTitleEditorEndings(InlineTitleEditor &editor, QObject &owner,
                               std::function<void(TitleEditorEnd, const QString &)> ended,
                               std::function<void(const QString &)> persisted)
{
    const QPointer<QObject> alive(&owner);
    // Makes one handler for each ending, with its own copies of the guard and the callback, so
    // nothing refers to this function's locals later.
    const auto ending = [alive, ended](TitleEditorEnd end) {
        return [alive, ended, end](const QString &text) {
            if (alive)
                ended(end, text);
        };
    };
    QObject::connect(&editor, &InlineTitleEditor::returned, &owner,
                     ending(TitleEditorEnd::returned));
    QObject::connect(&editor, &InlineTitleEditor::focusLost, &owner,
                     ending(TitleEditorEnd::focusLost));
    // This signal is handled without a text, so an empty string stands in.
    QObject::connect(&editor, &InlineTitleEditor::cancelled, &owner,
                     [cancel = ending(TitleEditorEnd::cancelled)] { cancel(QString()); });
    // Calling an empty std::function throws, so drafts are connected only when there is a
    // callback.
    if (persisted)
        QObject::connect(&editor, &InlineTitleEditor::draftPersisted, &owner,
                         [alive, persisted](const QString &text) {
                             if (alive)
                                 persisted(text);
                         });
}
