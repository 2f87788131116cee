// The language of everything the program shows, switched in one place.
#pragma once

#include "engine/engine_state.h"

// `language` becomes the program's: the engine's messages and the texts that follow chooseText,
// the toolkit's own texts, the colour entries of the windows' menus, the help, the main window's
// title and menu, and the tool tips of the windows that are open. The main window's start brings them to the language it starts in.
void switchLanguage(Language language);
