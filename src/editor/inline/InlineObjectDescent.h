#pragma once

class QTextDocument;
class QTextFormat;

// An inline-object handler whose box reaches below the baseline: the note's layout takes this
// much of the object's height under the baseline, the rest above it. Handlers that do not
// implement it sit on the baseline.
class InlineObjectDescent
{
public:
    virtual ~InlineObjectDescent() = default;
    virtual double descent(QTextDocument *document, int positionInDocument,
                           const QTextFormat &format) = 0;
};
