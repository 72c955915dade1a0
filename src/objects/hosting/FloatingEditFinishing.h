#pragma once

#include <QtCore/QList>
#include <QtCore/QObject>
#include <QtCore/QPointer>
#include <array>
#include <functional>

class MirvoTextView;

// Ending the edits that floating objects keep in their views (a cell being typed, a card
// being resized, a label being edited) so that they land in the note's records before the
// window goes, the program quits or the note is read for export or sync.
//
// The pass runs fixed steps in a fixed order; each kind hooks its views into the steps it
// has. Ending closes every editor and ends every gesture; persisting stores what was typed
// and leaves the editors open.
struct FloatingEditPass
{
    enum class Step {
        tables,
        checklists,
        cardResizes,
        progressCards,
        clickers,
        tallyField,
        deferredInlineChanges,
        mindMaps,
        focusTimerDrags,
        captions,
        shapeLabels,
        textBoxTitles,
        inlineTitleEditors,
    };
    static constexpr std::array steps{
        Step::tables,
        Step::checklists,
        Step::cardResizes,
        Step::progressCards,
        Step::clickers,
        Step::tallyField,
        Step::deferredInlineChanges,
        Step::mindMaps,
        Step::focusTimerDrags,
        Step::captions,
        Step::shapeLabels,
        Step::textBoxTitles,
        Step::inlineTitleEditors,
    };

    bool ending = true;
    // Shape labels and text-box titles being typed close too; only when ending.
    bool endLabelEditors = false;
};

// The steps' hooks of one text view. A hook lives as long as the object that added it.
class FloatingEditFinisher final : public QObject
{
    Q_OBJECT

public:
    using Hook = std::function<void(const FloatingEditPass &)>;

    // The text view's finisher, made on first use.
    static FloatingEditFinisher &of(MirvoTextView &textView);

    void addHook(FloatingEditPass::Step step, QObject *owner, Hook hook);
    // Runs every step in order, each hook of a step in the order it was added.
    void run(FloatingEditPass pass) const;

private:
    explicit FloatingEditFinisher(QObject *parent) : QObject(parent) {}

    struct Entry
    {
        FloatingEditPass::Step step;
        QPointer<QObject> owner;
        Hook hook;
    };
    QList<Entry> m_entries;
};
