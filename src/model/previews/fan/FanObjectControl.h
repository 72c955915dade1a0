#pragma once

#include <QtCore/QString>
#include <QtCore/QUuid>

// What a control of a card's object mini asks for. Only the payload its kind carries is set and
// compared: `increase` for the repeats, `fraction` for setting a progress amount, `itemID` for a
// checklist row or an object's footnote, `text` for checklist text.
struct FanObjectControl
{
    // In the order their positions are hashed by.
    enum class Kind {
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
        clickerRepeat,
        progressRepeat,
        progressSetFraction,
        focusToggle,
        runShortcut,
        checklistAddItem,
        checklistSetText,
        checklistAppendText,
        checklistToggleSubtasks,
        openObjectReminder,
        openObjectFootnote,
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

    // The same kind and, where the kind carries one, the same payload: a fraction that is not a
    // number equals nothing, 0 equals -0, and canonically equivalent texts are equal.
    bool operator==(const FanObjectControl &other) const;
};

// Consistent with ==: the kind's position, then only the payload its kind carries.
size_t qHash(const FanObjectControl &control, size_t seed = 0);
