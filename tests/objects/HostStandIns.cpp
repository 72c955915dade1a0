#include "HostStandIns.h"

#include "objects/hosting/FloatingObjectHost.h"

void standInFootnotes(FloatingObjectHost &host, FloatingFootnotes *footnotes)
{
    host.setFootnotes(footnotes);
}

void standInLinkOpener(FloatingObjectHost &host, LinkOpener *opener)
{
    host.linkOpener = opener;
}

void sendRecordChangesTo(FloatingObjectHost &host, NoteRecord &note, std::function<void()> changed)
{
    host.setRecordMutationHandler(
        [&note, changed = std::move(changed)](const FloatingObjectHost::RecordMutation &change) {
            change(note);
            if (changed)
                changed();
        });
}
