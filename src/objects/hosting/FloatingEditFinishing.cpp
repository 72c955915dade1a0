/*
 * Decides the order in which unfinished edits in a text view are ended or stored.
 * floatingEditSweepStep assigns a kind to at most one step, and run walks the steps, calling the
 * sweeps of the kinds placed there and then the registered hooks. Steps that no kind maps to, such
 * as tallyField, are served by hooks alone. The finisher is a child of its text view, which is how
 * later calls find it again.
 */
#include "objects/hosting/FloatingEditFinishing.h"

#include "editor/textview/reach/TextViewWidget.h"
#include "objects/hosting/FloatingKind.h"
#include "objects/hosting/FloatingKindSlotBase.h"
#include "objects/hosting/FloatingObjectHost.h"
#include "widgets/InlineTitleEditor.h"

#include <QtWidgets/QTextEdit>

std::optional<FloatingEditStep> floatingEditSweepStep(FloatingKind kind)
{
    switch (kind) {
    case FloatingKind::table:
        return FloatingEditStep::tables;
    case FloatingKind::checklist:
        return FloatingEditStep::checklists;
    // Card resizes come first for every card; progress and clicker holds follow in their
    // kinds' own sweeps.
    case FloatingKind::clicker:
    case FloatingKind::countdown:
    case FloatingKind::focusTimer:
    case FloatingKind::progress:
        return FloatingEditStep::cardResizes;
    case FloatingKind::mindMap:
        return FloatingEditStep::mindMaps;
    case FloatingKind::image:
    case FloatingKind::video:
    case FloatingKind::codeBlock:
    case FloatingKind::folderShortcut:
    case FloatingKind::linkPreview:
    case FloatingKind::noteReference:
        return FloatingEditStep::captions;
    case FloatingKind::shape:
        return FloatingEditStep::shapeLabels;
    case FloatingKind::textBox:
        return FloatingEditStep::textBoxTitles;
    // With no step, these kinds are never swept by run, even if their slot has a sweep.
    case FloatingKind::file:
    case FloatingKind::divider:
    case FloatingKind::contactCard:
    case FloatingKind::shortcut:
        return std::nullopt;
    }
    return std::nullopt;
}

FloatingEditFinisher &FloatingEditFinisher::of(MirvoTextView &textView)
{
    QTextEdit &edit = asTextEdit(textView);
    // Searching direct children only keeps a finisher of a nested text view from being taken for
    // this one.
    auto *finisher = edit.findChild<FloatingEditFinisher *>(QString(), Qt::FindDirectChildrenOnly);
    if (finisher)
        return *finisher;
    finisher = new FloatingEditFinisher(&edit);
    // Titles being renamed in place over the text, whoever laid them there.
    finisher->addHook(
        FloatingEditStep::inlineTitleEditors, finisher,
        [&edit](const FloatingEditPass &pass) { InlineTitleEditor::finishAll(edit, pass.ending); });
    return *finisher;
}

void FloatingEditFinisher::addHook(FloatingEditStep step, QObject *owner, Hook hook)
{
    // Entries of destroyed owners are cleared on each addition, so dead hooks do not pile up.
    m_entries.removeIf([](const Entry &entry) { return !entry.owner; });
    m_entries.append({step, owner, std::move(hook)});
}

void FloatingEditFinisher::run(FloatingEditPass pass, const FloatingObjectHost &host) const
{
    // A pass that only persists must leave label editors open, so the flag is forced off in this
    // call's own copy.
    if (!pass.ending)
        pass.endLabelEditors = false;
    // A hook may add or drop hooks, or take its own view away: walk a copy.
    const QList<Entry> entries = m_entries;
    for (const FloatingEditStep step : floatingEditSteps) {
        for (const FloatingKind kind : allFloatingKinds) {
            const FloatingKindSlotBase *slot = host.installedSlot(kind);
            if (slot && slot->sweepEdits && floatingEditSweepStep(kind) == step)
                slot->sweepEdits(pass);
        }
        for (const Entry &entry : entries) {
            // Owners are tested at call time because an earlier hook may have destroyed one; the
            // copied QPointer turns null as well.
            if (entry.step == step && entry.owner)
                entry.hook(pass);
        }
    }
}
