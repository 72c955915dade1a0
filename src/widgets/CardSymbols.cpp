/*
 * Maps the cards' symbols to registry names and draws them centred in a square derived from the
 * point size. The overload taking a Symbol only looks up the name and passes on to the one taking
 * a name, so both share the same geometry. Contact actions are mapped to a Symbol first and can
 * then be drawn like the others.
 */
#include "widgets/CardSymbols.h"

#include "model/objects/cards/ContactActions.h"
#include "widgets/glyphs/SymbolRegistry.h"

#include <QtGui/QColor>
#include <QtGui/QPainter>

namespace {

using CardSymbols::Symbol;

// SF-style symbols stand a little taller than their point size.
constexpr double symbolSizePerPoint = 1.15;

// The strings are lookup keys in SymbolRegistry, so they must match its names exactly. A new
// Symbol needs a case here, otherwise it is drawn as the gear.
const char *symbolName(Symbol symbol)
{
    switch (symbol) {
    case Symbol::gear:
        return "gearshape";
    case Symbol::minus:
        return "minus";
    case Symbol::plus:
        return "plus";
    case Symbol::reset:
        return "arrow.counterclockwise";
    case Symbol::calendar:
        return "calendar";
    case Symbol::play:
        return "play.fill";
    case Symbol::pause:
        return "pause.fill";
    case Symbol::pencil:
        return "pencil";
    case Symbol::openLink:
        return "arrow.up.right";
    case Symbol::more:
        return "ellipsis";
    case Symbol::note:
        return "note.text";
    case Symbol::folder:
        return "folder.fill";
    case Symbol::bolt:
        return "bolt.fill";
    case Symbol::dashedSquare:
        return "square.dashed";
    case Symbol::phone:
        return "phone.fill";
    case Symbol::message:
        return "message.fill";
    case Symbol::envelope:
        return "envelope.fill";
    case Symbol::map:
        return "map.fill";
    case Symbol::person:
        return "person.fill";
    case Symbol::bell:
        return "bell.fill";
    case Symbol::info:
        return "info";
    case Symbol::photo:
        return "photo";
    case Symbol::checkmark:
        return "checkmark";
    case Symbol::xmark:
        return "xmark";
    case Symbol::chevronRight:
        return "chevron.right";
    case Symbol::chevronDown:
        return "chevron.down";
    case Symbol::globe:
        return "globe";
    case Symbol::copy:
        return "doc.on.doc";
    case Symbol::waveform:
        return "waveform";
    case Symbol::videoPoster:
        return "play.rectangle.fill";
    }
    // Reached only by a value that has no case above; the function still has to return a name.
    return "gearshape";
}

} // namespace

namespace CardSymbols {

// A symbol of 20 points gets a square with sides of 23 units.
QSizeF naturalSize(double pointSize)
{
    const double side = pointSize * symbolSizePerPoint;
    return {side, side};
}

void draw(QPainter &painter, Symbol symbol, const QPointF &centre, double pointSize,
          const QColor &color)
{
    // The temporary QString lives until this call returns, which is long enough for the view that
    // the other overload receives. That overload must not keep the view.
    draw(painter, QString::fromLatin1(symbolName(symbol)), centre, pointSize, color);
}

void draw(QPainter &painter, QStringView name, const QPointF &centre, double pointSize,
          const QColor &color)
{
    // The box starts at the origin and is then moved: 20 points around (50, 50) give a square of
    // 23 with its top left corner at (38.5, 38.5).
    QRectF box(QPointF(), naturalSize(pointSize));
    box.moveCenter(centre);
    SymbolRegistry::draw(painter, name, box, color);
}

} // namespace CardSymbols

// Defined outside the namespace block, so the return type needs its full name; inside the body
// Symbol is found without it.
CardSymbols::Symbol CardSymbols::contactActionSymbol(FloatingContactCardAction action)
{
    switch (action) {
    case FloatingContactCardAction::call:
        return Symbol::phone;
    case FloatingContactCardAction::text:
        return Symbol::message;
    case FloatingContactCardAction::email:
        return Symbol::envelope;
    case FloatingContactCardAction::map:
        return Symbol::map;
    }
    // For a value outside the four actions, the phone stands in.
    return Symbol::phone;
}
