#pragma once

#include <QtCore/QString>
#include <QtCore/QUuid>

// What a control of a card's object mini asks for. Only the payload its kind carries is set:
// `increase` for the repeats, `fraction` for setting a progress amount, `itemID` for a
// checklist row or an object's footnote, `text` for checklist text.
struct FanObjectControl
{
    enum class Kind {
        clickerRepeat,
        progressRepeat,
        progressSetFraction,
        checklistSetText,
        checklistAppendText,
        checklistToggleSubtasks,
        openObjectFootnote,
        openLink,
        previewImage,
        openNoteEmbed,
        openAttachment,
        copyCode,
        contactCall,
        contactText,
        contactEmail,
        contactMap,
        clickerDecrease,
        clickerIncrease,
        progressDecrease,
        progressIncrease,
        focusToggle,
        runShortcut,
        checklistAddItem,
        openObjectReminder,
    };

    Kind kind = Kind::openLink;
    bool increase = false;
    double fraction = 0;
    QUuid itemID;
    QString text;

    static FanObjectControl of(Kind kind) { return {kind, false, 0, {}, {}}; }
    static FanObjectControl repeat(Kind kind, bool increase) { return {kind, increase, 0, {}, {}}; }
    static FanObjectControl setFraction(double f)
    {
        return {Kind::progressSetFraction, false, f, {}, {}};
    }
    static FanObjectControl withItem(Kind kind, const QUuid &item, const QString &text = {})
    {
        return {kind, false, 0, item, text};
    }
    static FanObjectControl appendText(const QString &text)
    {
        return {Kind::checklistAppendText, false, 0, {}, text};
    }

    bool operator==(const FanObjectControl &) const = default;
};
