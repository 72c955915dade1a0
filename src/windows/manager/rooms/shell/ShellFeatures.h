#pragma once

#include <functional>
#include <memory>

class FullPictureOverviewMaker;
class KeywordPopoverPresenting;
class KeywordServices;
class ReminderPhraseLocator;
class TitleBadgeServices;
struct PanelContentMakers;

// What the feature folders above the windows lend the manager through the application shell:
// panels, the Full Picture's overview, the keyword popover and the attachments' audio. Each left
// empty is unavailable.
struct ShellFeatures
{
    // The content of a note's context popover, without which the panel shows nothing, and of
    // its reminders panel, without which there is no panel (windows/services/PanelContentMakers.h).
    std::shared_ptr<PanelContentMakers> panelContent;
    // The reminder panel the title badges ask for.
    TitleBadgeServices *titleBadgeServices = nullptr;
    // Where a reminder phrase sits in a jot; empty, the suggestion rules read it.
    const ReminderPhraseLocator *reminderPhrases = nullptr;
    // Builds the Full Picture overview's panel; without one the overview does not open.
    FullPictureOverviewMaker *fullPictureMaker = nullptr;
    // Stops the in-place audio of attachment chips; without it there is none to stop.
    std::function<void()> stopAttachmentAudio;
    // The keyword popover of pills and what the keyword views ask of the windows; without
    // them a pill click is a click on text and the graph is not reached.
    KeywordPopoverPresenting *keywordPopover = nullptr;
    KeywordServices *keywordServices = nullptr;
};
