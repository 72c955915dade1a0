#pragma once

class MirvoTextView;
class QTextEdit;

// A note's text view as the text edit it is, for callers that hold it without its class.

QTextEdit &asTextEdit(MirvoTextView &view);
const QTextEdit &asTextEdit(const MirvoTextView &view);
