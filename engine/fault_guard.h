// Guarded computations: a fault of the arithmetic inside one (overflow, division by zero, an
// invalid operation) ends that computation with its message instead of a wrong value.
#pragma once

#include <cfenv>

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

// Whether the arithmetic whose value is `after` raised a fault (overflow, division by zero, an
// invalid operation), for arithmetic that is nothing but operations of the extended type on
// values already held: on x86 those run on the x87 unit and set only its status word, so the
// other status (that of SSE, which conversions and the runtime's functions use) needs no reading;
// it keeps what it held before. The value is an input of the status read, which thus cannot run
// ahead of the arithmetic. A fault stays raised for endGuard to report and clear.
inline bool extendedStepFaulted(ExtReal after) {
  constexpr int faults = FE_OVERFLOW | FE_DIVBYZERO | FE_INVALID;
#if defined(__x86_64__) || defined(__i386__)
  static_assert(faults == (0x01 | 0x04 | 0x08), "the fault flags are those of the x87 status word");
  unsigned short status;
  asm volatile("fnstsw %0" : "=a"(status) : "f"(after));
  return (status & faults) != 0;
#else
  static_cast<void>(after);
  return std::fetestexcept(faults) != 0;
#endif
}
