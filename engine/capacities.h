// How much each text of the calculator holds. A field's limit, a buffer's room and a cut that
// follows from another are written as expressions of it, so that one change carries through.
#pragma once

#include <cstddef>

// The formula field: room for a long formula pasted from a column of numbers, in a working copy
// that the history file and the history list also cut their entries to.
inline constexpr int kFormulaLimit = 7499;
// The formula field's working copy: its characters and a terminator. The clipboard button joins
// the clipboard's lines into it.
inline constexpr std::size_t kFormulaRoom = kFormulaLimit + 1;

// V, W, X and Y: each holds a number or a formula of its own, substituted in brackets.
inline constexpr int kVariableFieldLimit = 3000;
// Z: it takes over the clipboard's text while it is in use, so it holds what is read of it.
inline constexpr int kZFieldLimit = 6000;

// A joined clipboard text must end two characters short of the room it goes into; a text that
// reaches them is too long for the field and is not taken.
inline constexpr std::size_t kJoinReserve = 2;
// What is read of the clipboard: as much as the Z field takes over.
inline constexpr std::size_t kClipboardRoom = kZFieldLimit - kJoinReserve;

// The result field and the status line: one line of the window, far wider than it shows.
inline constexpr int kResultLimit = 300;
inline constexpr int kStatusLimit = kResultLimit;
// The largest result text: the field's limit less its terminator. A longer one is refused, never cut.
inline constexpr std::size_t kResultRoom = kResultLimit - 1;

// The window's title: the version and the history file's name, cut where a window manager would.
inline constexpr std::size_t kTitleRoom = 199;

// Substitution turns before a formula whose variables name each other is given up; a depth above
// kRecursionLimit then reports "! recursion".
inline constexpr int kSubstitutionTurns = 40;
inline constexpr int kRecursionLimit = kSubstitutionTurns + 1;

// Digits after the separator: 10 to this power is still exact in double, as the fraction search
// needs it.
inline constexpr int kMaxPrecision = 16;

// The earlier formulas the "undo" button goes back through: the newest ones, as long as they and
// their records hold no more than this many bytes (at least 139 of the longest formulas, and
// thousands of short ones). A formula joins them after standing for 2.4 s, so a session of many
// hours would otherwise keep every formula it ever showed.
inline constexpr std::size_t kUndoStackBytes = std::size_t{1} << 20;

// The formulas that the history file keeps; comment entries are all kept.
inline constexpr std::size_t kFormulasKept = 20;

// The longest line numora-eval evaluates, in bytes: formulas of many megabytes are a use of it.
// The engine needs up to about 64 bytes of memory per character of a formula (a sum of constants
// or of ones), so a line of this length is answered within 1 GB, and within a 2 GB address space;
// a longer line is refused with a line of its own and read past, never held whole.
inline constexpr std::size_t kInputLineLimit = std::size_t{16} << 20;
