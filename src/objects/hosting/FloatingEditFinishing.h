#pragma once

#include "objects/hosting/slots/FloatingEditSweep.h"

#include <QtCore/QList>
#include <QtCore/QObject>
#include <QtCore/QPointer>
#include <array>
#include <functional>
#include <optional>

enum class FloatingKind;
class FloatingObjectHost;
class MirvoTextView;

// Ending the edits that floating objects keep in their views (a cell being typed, a card
// being resized, a label being edited) so that they land in the note's records before the
// window goes, the program quits or the note is read for export or sync. Ending closes every
// editor and ends every gesture; persisting stores what was typed and leaves editors open.
using FloatingEditPass = FloatingEditSweep;

// The fixed order of the pass.
enum class FloatingEditStep {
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

inline constexpr std::array floatingEditSteps{
    FloatingEditStep::tables,
    FloatingEditStep::checklists,
    FloatingEditStep::cardResizes,
    FloatingEditStep::progressCards,
    FloatingEditStep::clickers,
    FloatingEditStep::tallyField,
    FloatingEditStep::deferredInlineChanges,
    FloatingEditStep::mindMaps,
    FloatingEditStep::focusTimerDrags,
    FloatingEditStep::captions,
    FloatingEditStep::shapeLabels,
    FloatingEditStep::textBoxTitles,
    FloatingEditStep::inlineTitleEditors,
};

// Where a kind's own sweep (its slot's sweepEdits) runs: at the first step its views take
// part in. None for kinds whose views hold no work in progress.
std::optional<FloatingEditStep> floatingEditSweepStep(FloatingKind kind);

// One text view's pass: the kinds' sweeps, and the hooks of what else holds edits (the
// in-text tally field, deferred inline changes, in-place title editors), step by step.
class FloatingEditFinisher final : public QObject
{
    Q_OBJECT

public:
    using Hook = std::function<void(const FloatingEditPass &)>;

    // The text view's finisher, made on first use.
    static FloatingEditFinisher &of(MirvoTextView &textView);

    // A hook lives as long as its owner.
    void addHook(FloatingEditStep step, QObject *owner, Hook hook);
    // Every step in order: first the sweeps of the kinds placed there, then the hooks in the
    // order they were added.
    void run(FloatingEditPass pass, const FloatingObjectHost &host) const;

private:
    explicit FloatingEditFinisher(QObject *parent) : QObject(parent) {}

    struct Entry
    {
        FloatingEditStep step;
        QPointer<QObject> owner;
        Hook hook;
    };
    QList<Entry> m_entries;
};
