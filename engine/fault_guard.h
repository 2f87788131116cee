// Guarded computations: a fault of the arithmetic inside one (overflow, division by zero, an
// invalid operation) ends that computation with its message instead of a wrong value.
#pragma once

#include "engine/engine_state.h"

// Starts a guarded computation of the given kind: clears the floating-point status.
void beginGuard(OperationKind kind);

// The same where the status is known to be clear: nothing but exact arithmetic has run since the
// last endGuard, which always leaves it clear.
void beginGuardCleared(OperationKind kind);

// Ends it: 1 when nothing faulted; else the fault's message in errorText and 0.
[[nodiscard]] int endGuard();

// Called by guarded code where C++ itself would not fault but the computation must
// (an integer division by zero, a conversion outside the 64-bit range).
void raiseInvalid();
void raiseDivideByZero();

// A conversion to a 64-bit integer by truncation; raises invalid outside the range.
long long guardedToInt64(ExtReal x);
