// What both backends keep of a dialog's life: it is open, ended, or being destroyed.
#pragma once

enum class DialogLife {
  Open,
  Dismissed,   // a modal dialog that ended; runDialog destroys it when its loop regains control
  Destroying,  // MsgDestroy is on its way; the controls can still be read
};
