// Editing of the formula and the variables: typing, keys, and the transfers between the fields
// and the clipboard.
#pragma once

#include <string>

#include "platform/window_system.h"

enum TypeMode { TypeKeys = 1, TypeOperator = 2 };

// Types `text` into the focused field; an operator typed twice at the end of the formula brackets
// everything before it.
void typeText(const std::string& text, TypeMode mode);
void sendFocusedKey(Key key);
// A field the program sets shows its text from the start; a formula that a button rewrote while
// the user composes it keeps the cursor behind it, so that typing goes on at its end.
void rewriteFormula(const std::string& text);
void returnFocus();

// Joins the clipboard's lines into one formula and puts it into `target` and the field.
void takeClipboardText(int fieldId, std::string& target, std::size_t limit, bool polling);
// A text pasted into an entry field: its lines joined as the clipboard button joins them, so that a
// pasted column of numbers sums.
void joinPastedLines(std::string& text);
// At most kClipboardRoom characters of the clipboard's text; false when it holds none.
[[nodiscard]] bool readClipboardText(std::string& text);

void appendVariableLines(std::string& text);
