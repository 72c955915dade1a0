/*
 * Builds the toolbar row of a text block once, in its constructor, and hands it to the base row in
 * two pieces: the text size button and a widget with all the other controls. The formatting
 * buttons get the text coordinator, while "Copy All" and the theme menu get the toolbar state.
 * After construction the buttons work on their own; the row only keeps pointers to the three that
 * its accessors expose.
 */
#include "objects/code/toolbar/TextFormattingToolbar.h"

#include "objects/code/toolbar/CodeToolbarButtons.h"
#include "objects/code/toolbar/CodeToolbarPopup.h"
#include "objects/code/toolbar/CopyAllButton.h"
#include "objects/code/toolbar/TextPickerButtons.h"

#include <QtWidgets/QHBoxLayout>

namespace {

QHBoxLayout *buttonGroup(QHBoxLayout &into, int spacing)
{
    auto *row = new QHBoxLayout;
    row->setContentsMargins(0, 0, 0, 0);
    row->setSpacing(spacing);
    // The parent layout takes ownership of the nested one. The zero margins above leave the
    // spacing of the two layouts as the only gaps.
    into.addLayout(row);
    return row;
}

} // namespace

TextFormattingToolbar::TextFormattingToolbar(CodeToolbarState &state,
                                             CodeTextBridgeCoordinator &coordinator,
                                             Scheduler &scheduler, QWidget *searchField,
                                             QWidget *parent)
    : CodeToolbarRow(searchField, {}, parent)
{
    using CodeToolbarButtons::Toggle;
    // Its parent is the row and not the controls widget, so that the base can place it apart from
    // them.
    m_textSize = CodeToolbarButtons::textSizeMenuButton(coordinator, this);

    auto *controls = new QWidget(this);
    auto *row = new QHBoxLayout(controls);
    row->setContentsMargins(0, 0, 0, 0);
    row->setSpacing(groupSpacing);
    QHBoxLayout *styles = buttonGroup(*row, buttonSpacing);
    for (const Toggle toggle :
         {Toggle::Bold, Toggle::Italic, Toggle::Underline, Toggle::Strikethrough})
        styles->addWidget(CodeToolbarButtons::toggleButton(toggle, coordinator, controls));
    styles->addWidget(new HighlightMenuButton(coordinator, controls));
    QHBoxLayout *formats = buttonGroup(*row, buttonSpacing);
    formats->addWidget(new FontPickerButton(coordinator, controls));
    formats->addWidget(new TextColorButton(coordinator, controls));
    formats->addWidget(CodeToolbarButtons::alignmentMenuButton(coordinator, controls));
    QHBoxLayout *lists = buttonGroup(*row, buttonSpacing);
    for (const Toggle toggle : {Toggle::BulletList, Toggle::NumberedList})
        lists->addWidget(CodeToolbarButtons::toggleButton(toggle, coordinator, controls));
    m_copyAll = new CopyAllButton(state, scheduler, controls);
    row->addWidget(m_copyAll);
    m_theme = CodeToolbarButtons::themeMenuButton(state, controls);
    row->addWidget(m_theme);
    // This comes last, when the controls widget already holds its full set of buttons.
    setContent(m_textSize, controls);
}
