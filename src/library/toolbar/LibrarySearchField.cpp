/*
 * Runs a search box whose text is owned elsewhere: user edits go out through searchTextEdited, and
 * render() brings the bound text back in. Escape takes two steps, first claimed from window
 * shortcuts in event(), then acted on in keyPressEvent(). The magnifier is an icon drawn in a
 * fixed colour, so it is made again whenever the palette changes.
 */
#include "library/toolbar/LibrarySearchField.h"

#include "library/toolbar/LibraryToolbarLayout.h"
#include "model/values/AssignIfChanged.h"
#include "platform/time/Scheduler.h"
#include "widgets/glyphs/SymbolRegistry.h"

#include <QtGui/QAction>
#include <QtGui/QIcon>
#include <QtGui/QKeyEvent>
#include <cmath>

namespace {

constexpr int magnifierSide = 14;

} // namespace

LibrarySearchField::LibrarySearchField(Scheduler &scheduler, QWidget *parent)
    : QLineEdit(parent), m_scheduler(scheduler),
      m_magnifier(addAction(QIcon(), QLineEdit::LeadingPosition))
{
    setObjectName(QStringLiteral("library-search"));
    setPlaceholderText(tr("Search notes\u2026"));
    QFont searchFont = font();
    searchFont.setPointSizeF(13);
    setFont(searchFont);
    setClearButtonEnabled(true);
    m_magnifier->setObjectName(QStringLiteral("library-search-magnifier"));
    tintMagnifier();
    // textEdited stays silent on setText(), so text written by render() is not reported back as
    // typing.
    connect(this, &QLineEdit::textEdited, this, &LibrarySearchField::searchTextEdited);
}

void LibrarySearchField::render(const QString &boundText, int focusRequest)
{
    // Writing equal text would still move the cursor to the end and drop the selection and undo
    // history.
    if (text() != boundText)
        setText(boundText);
    // Counter values 0, 1, 1 over three renders ask for the focus once, at the change to 1.
    if (!assignIfChanged(m_focusRequest, focusRequest))
        return;
    // After the current refresh; a field outside a shown window ignores the request.
    m_scheduler.post(this, [this] {
        if (isVisible())
            setFocus(Qt::ShortcutFocusReason);
    });
}

void LibrarySearchField::applyToolbarLayout(const LibraryToolbarLayout &layout)
{
    // A zero, negative, infinite or NaN width is ignored and the field keeps the width it had.
    if (std::isfinite(layout.searchWidth) && layout.searchWidth > 0)
        setFixedWidth(qRound(layout.searchWidth));
}

bool LibrarySearchField::event(QEvent *event)
{
    // Escape belongs to the field while it has the focus, ahead of any window shortcut.
    if (event->type() == QEvent::ShortcutOverride) {
        auto *key = static_cast<QKeyEvent *>(event);
        if (key->key() == Qt::Key_Escape && key->modifiers() == Qt::NoModifier) {
            // Accepting the override makes Qt deliver Escape as an ordinary key press, which then
            // reaches keyPressEvent().
            event->accept();
            return true;
        }
    }
    return QLineEdit::event(event);
}

void LibrarySearchField::changeEvent(QEvent *event)
{
    QLineEdit::changeEvent(event);
    if (event->type() == QEvent::PaletteChange)
        tintMagnifier();
}

void LibrarySearchField::tintMagnifier()
{
    m_magnifier->setIcon(SymbolRegistry::icon(
        u"magnifyingglass", palette().color(QPalette::PlaceholderText), magnifierSide));
}

void LibrarySearchField::keyPressEvent(QKeyEvent *event)
{
    if (event->key() == Qt::Key_Escape && event->modifiers() == Qt::NoModifier) {
        cancelSearch();
        event->accept();
        return;
    }
    QLineEdit::keyPressEvent(event);
}

void LibrarySearchField::cancelSearch()
{
    clear();
    // clear() does not emit textEdited, so the empty text has to be reported by hand.
    Q_EMIT searchTextEdited(QString());
    clearFocus();
}
