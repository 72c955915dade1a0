/*
 * Builds the row's controls once, in the constructor, and hands them to the base row in two
 * pieces: the language picker by itself, and one container holding the other six.
 */
#include "objects/code/toolbar/CodeSettingsRow.h"

#include "objects/code/toolbar/CodeToolbarButtons.h"
#include "objects/code/toolbar/CodeToolbarMenuButton.h"
#include "objects/code/toolbar/CopyAllButton.h"
#include "widgets/layout/FlowLayout.h"

// The base row is built before m_language is initialised, so this can already be passed as the
// picker's parent.
CodeSettingsRow::CodeSettingsRow(CodeToolbarState &state, CodeTextBridgeCoordinator &coordinator,
                                 Scheduler &scheduler, QWidget *findBar, QWidget *parent)
    : CodeToolbarRow(findBar, {.leadSpacing = controlSpacing, .centresLines = true}, parent),
      m_language(CodeToolbarButtons::languageMenuButton(state, this))
{
    using CodeToolbarButtons::Setting;
    auto *controls = new QWidget(this);
    // Too narrow for them side by side, the settings wrap rather than squeeze into each other.
    auto *row = new FlowLayout(controlSpacing, lineSpacing, FlowRows::Alignment::center, controls);
    m_wrapLines = CodeToolbarButtons::settingToggle(Setting::WrapLines, state, controls);
    m_lineNumbers = CodeToolbarButtons::settingToggle(Setting::LineNumbers, state, controls);
    m_tabSize = CodeToolbarButtons::tabSizeMenuButton(state, controls);
    m_copyAll = new CopyAllButton(state, scheduler, controls);
    m_theme = CodeToolbarButtons::themeMenuButton(state, controls);
    m_more = CodeToolbarButtons::moreActionsButton(state, coordinator, controls);
    // This order is the order in which the controls enter the layout. The casts give the braced
    // list one element type, which pointers to different classes would not let the compiler
    // deduce.
    for (QWidget *control :
         {static_cast<QWidget *>(m_wrapLines), static_cast<QWidget *>(m_lineNumbers),
          static_cast<QWidget *>(m_tabSize), static_cast<QWidget *>(m_copyAll),
          static_cast<QWidget *>(m_theme), static_cast<QWidget *>(m_more)})
        row->addWidget(control);
    setContent(m_language, controls);
}
