// Guarded computations. The floating-point status is cleared before each one and tested after
// it; what C++ leaves undefined (an integer division by zero, a conversion outside the 64-bit
// range) is checked by the computation itself and raised as the same status, so that every
// fault ends its step with one message and nothing traps.
#include "engine/fault_guard.h"

#include <cfenv>
#include <cstdio>
#include <string>

namespace {

constexpr int kFaults = FE_OVERFLOW | FE_DIVBYZERO | FE_INVALID;

std::string faultMessage(OperationKind kind, const CurrentOperation& op) {
  char buffer[160];
  switch (kind) {
    case OperationKind::Operator: {
      std::string text = chooseText("result too large:", "Ergebnis zu gro\xE1:");
      const int n = std::snprintf(buffer, sizeof buffer, " %0.2Le %c %0.2Le", op.left, op.op, op.right);
      if (n > 0) text.append(buffer, static_cast<std::size_t>(n) < sizeof buffer ? n : sizeof buffer - 1);
      return text;
    }
    case OperationKind::Function: {
      std::string text = chooseText("Error function", "Fehler Funktion");
      const int n = std::snprintf(buffer, sizeof buffer, " %s(%0.4Le)", op.function.c_str(), op.left);
      if (n > 0) text.append(buffer, static_cast<std::size_t>(n) < sizeof buffer ? n : sizeof buffer - 1);
      return text;
    }
    default:
      return chooseText("arithmetic fault", "Rechenfehler");
  }
}

}  // namespace

void beginGuard(OperationKind kind) {
  engine.currentOperation.kind = kind;
  // Reading the status is cheap and clearing it is not; the fault flags are nearly always clear
  // already (the others, inexact above all, mean nothing here).
  if (std::fetestexcept(kFaults)) std::feclearexcept(kFaults);
}

void beginGuardCleared(OperationKind kind) { engine.currentOperation.kind = kind; }

int endGuard() {
  const int raised = std::fetestexcept(kFaults);
  CurrentOperation& op = engine.currentOperation;
  const OperationKind kind = op.kind;
  op.kind = OperationKind::None;
  if (!raised) return 1;
  std::feclearexcept(kFaults);
  engine.errorText = faultMessage(kind, op);
  return 0;
}

void raiseInvalid() { std::feraiseexcept(FE_INVALID); }

void raiseDivideByZero() { std::feraiseexcept(FE_DIVBYZERO); }

long long guardedToInt64(ExtReal x) {
  // -2^63 is exact; 2^63 is the first value that no longer fits
  if (!(x >= -9223372036854775808.0L && x < 9223372036854775808.0L)) {
    raiseInvalid();
    return 0;
  }
  return static_cast<long long>(x);
}
