// Button help: "help", then any control shows that control's help panel instead of acting.
#pragma once

void startButtonHelp();
// A control pressed or clicked while button help is on.
void explainControl(int id);
