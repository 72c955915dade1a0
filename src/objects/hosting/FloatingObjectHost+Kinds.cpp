#include "objects/hosting/FloatingObjectHost.h"

#include "model/note/NoteRecord.h"
#include "objects/cards/progress/ProgressHosting.h"
#include "objects/references/shortcuts/ShortcutHosting.h"
#include "objects/cards/clicker/ClickerHosting.h"
#include "objects/cards/countdown/CountdownHosting.h"
#include "objects/cards/focustimer/FocusTimerHosting.h"
#include "objects/checklists/ChecklistHosting.h"
#include "objects/code/CodeBlockHosting.h"
#include "objects/dividers/DividerHosting.h"
#include "objects/hosting/FloatingKindSlot.h"
#include "objects/media/images/ImageHosting.h"
#include "objects/media/video/VideoHosting.h"
#include "objects/mindmap/MindMapHosting.h"
#include "objects/references/FileCardHosting.h"
#include "objects/references/FolderShortcutHosting.h"
#include "objects/references/NoteReferenceHosting.h"
#include "objects/references/contacts/ContactCardHosting.h"
#include "objects/references/links/LinkPreviewHosting.h"
#include "objects/tables/TableHosting.h"
#include "objects/text/ShapeHosting.h"
#include "objects/text/TextBoxHosting.h"

// Every kind gets a slot that carries its records, in kind order; a kind with a view of its own
// then replaces its slot with one that makes its views.
void FloatingObjectHost::installDefaultSlots()
{
    installSlot(std::make_unique<FloatingKindSlot<FloatingImage>>(
        *this, floatingKindTraits<FloatingImage>()));
    installSlot(std::make_unique<FloatingKindSlot<FloatingFileAttachment>>(
        *this, floatingKindTraits<FloatingFileAttachment>()));
    installSlot(std::make_unique<FloatingKindSlot<FloatingVideo>>(
        *this, floatingKindTraits<FloatingVideo>()));
    installSlot(std::make_unique<FloatingKindSlot<FloatingCodeBlock>>(
        *this, floatingKindTraits<FloatingCodeBlock>()));
    installSlot(std::make_unique<FloatingKindSlot<FloatingTextBox>>(
        *this, floatingKindTraits<FloatingTextBox>()));
    installSlot(std::make_unique<FloatingKindSlot<FloatingChecklist>>(
        *this, floatingKindTraits<FloatingChecklist>()));
    installSlot(std::make_unique<FloatingKindSlot<FloatingTable>>(
        *this, floatingKindTraits<FloatingTable>()));
    installSlot(std::make_unique<FloatingKindSlot<FloatingDivider>>(
        *this, floatingKindTraits<FloatingDivider>()));
    installSlot(std::make_unique<FloatingKindSlot<FloatingNoteReference>>(
        *this, floatingKindTraits<FloatingNoteReference>()));
    installSlot(std::make_unique<FloatingKindSlot<FloatingFolderShortcut>>(
        *this, floatingKindTraits<FloatingFolderShortcut>()));
    installSlot(std::make_unique<FloatingKindSlot<FloatingLinkPreview>>(
        *this, floatingKindTraits<FloatingLinkPreview>()));
    installSlot(std::make_unique<FloatingKindSlot<FloatingContactCard>>(
        *this, floatingKindTraits<FloatingContactCard>()));
    installSlot(std::make_unique<FloatingKindSlot<FloatingClicker>>(
        *this, floatingKindTraits<FloatingClicker>()));
    installSlot(std::make_unique<FloatingKindSlot<FloatingCountdown>>(
        *this, floatingKindTraits<FloatingCountdown>()));
    installSlot(std::make_unique<FloatingKindSlot<FloatingShortcut>>(
        *this, floatingKindTraits<FloatingShortcut>()));
    installSlot(std::make_unique<FloatingKindSlot<FloatingProgress>>(
        *this, floatingKindTraits<FloatingProgress>()));
    installSlot(std::make_unique<FloatingKindSlot<FloatingMindMap>>(
        *this, floatingKindTraits<FloatingMindMap>()));
    installSlot(std::make_unique<FloatingKindSlot<FloatingFocusTimer>>(
        *this, floatingKindTraits<FloatingFocusTimer>()));
    installSlot(std::make_unique<FloatingKindSlot<FloatingShape>>(
        *this, floatingKindTraits<FloatingShape>()));

    // The kinds whose views exist install themselves.
    ChecklistHosting::install(*this);
    ClickerHosting::install(*this);
    CodeBlockHosting::install(*this);
    ContactCardHosting::install(*this);
    CountdownHosting::install(*this);
    DividerHosting::install(*this);
    FileCardHosting::install(*this);
    FocusTimerHosting::install(*this);
    FolderShortcutHosting::install(*this);
    ImageHosting::install(*this);
    LinkPreviewHosting::install(*this);
    MindMapHosting::install(*this);
    NoteReferenceHosting::install(*this);
    ProgressHosting::install(*this);
    ShapeHosting::install(*this);
    ShortcutHosting::install(*this);
    TableHosting::install(*this);
    TextBoxHosting::install(*this);
    VideoHosting::install(*this);
}
