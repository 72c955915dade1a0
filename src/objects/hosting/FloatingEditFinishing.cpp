#include "objects/hosting/FloatingEditFinishing.h"

#include "editor/MirvoTextView.h"

FloatingEditFinisher &FloatingEditFinisher::of(MirvoTextView &textView)
{
    auto *finisher =
        textView.findChild<FloatingEditFinisher *>(QString(), Qt::FindDirectChildrenOnly);
    return finisher ? *finisher : *new FloatingEditFinisher(&textView);
}

void FloatingEditFinisher::addHook(FloatingEditPass::Step step, QObject *owner, Hook hook)
{
    m_entries.removeIf([](const Entry &entry) { return !entry.owner; });
    m_entries.append({step, owner, std::move(hook)});
}

void FloatingEditFinisher::run(FloatingEditPass pass) const
{
    if (!pass.ending)
        pass.endLabelEditors = false;
    // A hook may add or drop hooks, or take its own view away: walk a copy.
    const QList<Entry> entries = m_entries;
    for (const FloatingEditPass::Step step : FloatingEditPass::steps) {
        for (const Entry &entry : entries) {
            if (entry.step == step && entry.owner)
                entry.hook(pass);
        }
    }
}
