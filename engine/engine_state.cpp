// The engine's one state record and the language choice of its messages.
#include "engine/engine_state.h"

#include "engine/hooks.h"

EngineState engine;
EngineHooks hooks;

void resetEngine() { engine = EngineState{}; }

const char* chooseText(const char* english, const char* german) {
  return engine.language != English ? german : english;
}
