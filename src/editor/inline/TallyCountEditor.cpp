/*
 * Opens a line edit over a tally's number, filters what is typed down to digits and writes the
 * result back through the tally controller. begin() commits an editor that is still open, sizes
 * and styles the new one, then marks the tally as being edited so that its number is not drawn
 * underneath. Return, Escape, loss of focus and commitActive() meet in commit(), which takes
 * effect once per editor, hands the focus back to the view and sets the count last.
 */
#include "editor/inline/TallyCountEditor.h"

#include "editor/WritingTools.h"
#include "editor/formatting/TextFormats.h"
#include "editor/host/FloatingAccentColor.h"
#include "editor/inline/InlineItemFont.h"
#include "editor/inline/InlineItemText.h"
#include "editor/inline/InlineItems.h"
#include "editor/inline/InlinePointText.h"
#include "editor/inline/TallyController.h"
#include "editor/textview/MirvoTextView.h"
#include "widgets/KeepsOwnUndo.h"

#include <QtGui/QKeyEvent>
#include <QtGui/QTextDocument>
#include <cmath>

namespace {

QPointer<TallyCountEditor> &tallyActiveEditor()
{
    static QPointer<TallyCountEditor> editor;
    return editor;
}

QColor tallyEditorBackground(const MirvoTextView &view, const QColor &accent)
{
    const QColor paper = view.notePaperColor().value_or(view.backgroundColor());
    const auto blend = [](float paperChannel, float accentChannel) {
        return paperChannel * 0.92f + accentChannel * 0.08f;
    };
    return QColor::fromRgbF(blend(paper.redF(), accent.redF()),
                            blend(paper.greenF(), accent.greenF()),
                            blend(paper.blueF(), accent.blueF()));
}

} // namespace

TallyCountEditor *TallyCountEditor::active()
{
    return tallyActiveEditor();
}

TallyCountEditor *TallyCountEditor::begin(MirvoTextView &view, const QUuid &tallyID,
                                          const QRectF &numberZone)
{
    // This comes before the lookup, so the open editor's count is already applied when the new
    // editor reads its text below.
    commitActive();
    TallyController &controller = view.inlineItems().tallyController();
    if (!controller.find(tallyID))
        return nullptr;
    const std::optional<qsizetype> position =
        InlineItemText::positionOf(*view.document(), AttachmentKind::Tally, tallyID);
    const double points =
        position
            ? InlineItemFont::at(view, TextFormats::formatAt(*view.document(), *position)).points
            : view.baseFontSize();
    const QFont font = TallyGeometry::numberFont(points);
    // Leaves room for nine digits even when the count is short, so the field need not grow while
    // typing. It is centred on the number and may reach over the buttons.
    const double width = std::max(
        numberZone.width(),
        std::ceil(InlinePointText::width(QString(maximumDigits, QLatin1Char('8')), font) + 10));

    auto *editor = new TallyCountEditor(view, tallyID);
    editor->setGeometry(
        QRectF(numberZone.center().x() - width / 2, numberZone.top(), width, numberZone.height())
            .toAlignedRect());
    editor->setAccessibleName(tr("Tally"));
    WritingTools::disable(*editor);
    QFont shown = font;
    shown.setPixelSize(std::max(1, int(std::lround(font.pointSizeF()))));
    editor->setFont(shown);
    const QColor accent = floatingObjectAccentColor(view);
    QColor text = accent;
    text.setAlphaF(0.95f);
    editor->setStyleSheet(
        QStringLiteral("QLineEdit { border: none; border-radius: 6px; "
                       "padding: 0; color: %1; background: %2; }")
            .arg(text.name(QColor::HexArgb), tallyEditorBackground(view, accent).name()));
    editor->setAlignment(Qt::AlignCenter);
    editor->m_acceptedText = QString::number(controller.count(tallyID));
    editor->setText(editor->m_acceptedText);
    // textEdited is emitted for the user's edits and not for setText(), so the correction in
    // filterEdit() does not call itself.
    connect(editor, &QLineEdit::textEdited, editor, &TallyCountEditor::filterEdit);
    editor->show();
    tallyActiveEditor() = editor;
    controller.setEditing(tallyID);
    editor->setFocus(Qt::OtherFocusReason);
    editor->selectAll();
    return editor;
}

void TallyCountEditor::commitActive(const MirvoTextView *view)
{
    TallyCountEditor *editor = tallyActiveEditor();
    if (editor && (!view || editor->m_view == view))
        editor->commit(true);
}

std::optional<QString> TallyCountEditor::sanitizedDigits(const QString &text)
{
    const QString trimmed = text.trimmed();
    // Counted in code points, so a digit that takes two UTF-16 units counts as one.
    const QList<uint> scalars = trimmed.toUcs4();
    if (scalars.size() > maximumDigits)
        return std::nullopt;
    QString digits;
    for (const uint scalar : scalars) {
        if (QChar::category(char32_t(scalar)) != QChar::Number_DecimalDigit)
            return std::nullopt;
        digits += QChar(u'0' + QChar::digitValue(char32_t(scalar)));
    }
    // Empty input gives an empty string rather than nothing, so the user can clear the field while
    // typing.
    return digits;
}

TallyCountEditor::TallyCountEditor(MirvoTextView &view, const QUuid &tallyID)
    : QLineEdit(view.viewport()), m_view(&view), m_tallyID(tallyID)
{
    setFrame(false);
    KeepsOwnUndo::mark(*this);
}

void TallyCountEditor::filterEdit()
{
    const QString typed = text();
    if (const std::optional<QString> digits = sanitizedDigits(typed))
        m_acceptedText = *digits;
    if (m_acceptedText == typed)
        return;
    // Typing an a into 12 gives 1a2 with the caret at 2; putting 12 back moves it to 2 + 2 - 3 =
    // 1, just after the 1.
    const qsizetype caret = cursorPosition();
    setText(m_acceptedText);
    setCursorPosition(int(std::clamp<qsizetype>(caret + m_acceptedText.size() - typed.size(), 0,
                                                m_acceptedText.size())));
}

void TallyCountEditor::keyPressEvent(QKeyEvent *event)
{
    if (event->key() == Qt::Key_Escape) {
        commit(false);
        return;
    }
    if (event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter) {
        commit(true);
        return;
    }
    QLineEdit::keyPressEvent(event);
}

void TallyCountEditor::focusOutEvent(QFocusEvent *event)
{
    QLineEdit::focusOutEvent(event);
    commit(true);
}

void TallyCountEditor::commit(bool apply)
{
    // hide() below can take the focus away, and focusOutEvent() then calls commit(true). The flag
    // stops that second call, which would otherwise apply the text after Escape.
    if (std::exchange(m_committed, true))
        return;
    const QString typed = text().trimmed();
    if (tallyActiveEditor() == this)
        tallyActiveEditor() = nullptr;
    hide();
    // Deletion is deferred because commit() can run inside this editor's own key and focus
    // handlers.
    deleteLater();
    MirvoTextView *view = m_view;
    if (!view)
        return;
    TallyController &controller = view->inlineItems().tallyController();
    controller.setEditing(std::nullopt);
    view->setFocus(Qt::OtherFocusReason);
    const std::optional<QString> digits = apply ? sanitizedDigits(typed) : std::nullopt;
    if (digits && !digits->isEmpty())
        controller.setCount(m_tallyID, digits->toLongLong());
}
