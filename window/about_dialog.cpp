// The about dialog's procedure.
#include "window/about_dialog.h"

#include <string>

#include "engine/engine_state.h"
#include "resources/help_panels.h"
#include "window/help.h"
#include "window/language.h"
#include "window/main_window_state.h"
#include "window/shortcut_tips.h"

namespace {

// Fills and runs the modal about dialog, whose buttons open help, switch the program to German or
// end the dialog. The texts are set at run time by one routine, which runs when the dialog starts
// and again after a language switch, so an open dialog changes language in place.
void fillAboutTexts(Window w) {
  setWindowText(w, 0, chooseText("About Numora", "Produktinfo Numora"));
  // The byte \x81 is ü in code page 850. A hex escape takes in every hex digit after it, so a
  // letter from a to f right behind it would need a split literal.
  setWindowText(w, AboutText,
                std::string("Numora ") + kVersion + " (1/2005)" + chooseText(" for", " f\x81r") + " OS/2. " +
                    chooseText("Calculator with scientific and programmers functions, regression, easy transfer "
                               "to/from the clipboard, detailed error messages, online help. Available for Windows "
                               "and OS/2.",
                               "Taschenrechner mit wissensch. und Programmierer Funktionen, Unterst\x81tzung der "
                               "Zwischenablage, detaillierte Fehlermeldungen, kontextsensitive Hilfe. Verf\x81gbar "
                               "f\x81r Windows und OS/2."));
  setWindowText(w, AboutHowToUse, chooseText("how to use Numora", "Bedienungsanleitung"));
  setWindowText(w, AboutContents, chooseText("showing help contents", "Inhaltsverzeichnis"));
  setWindowText(w, AboutWhatIs, chooseText("What is Numora ?", "Was ist Numora ?"));
  showShortcutTips(w, kAboutDialog);
}

// The switch comes first because the refill picks its texts by the language then in force.
void turnToGerman(Window w) {
  switchLanguage(German);
  fillAboutTexts(w);
  destroyControl(w, AboutGerman);
  messageBox(w, "You can turn to english language in the Numora window system menu", MessageBoxStyle::Ok);
}

// Returns 1 for a message dealt with here and 0 to leave it to the default handling.
int aboutProcedure(Window window, const Message& message) {
  switch (message.kind) {
    case MsgInitDialog:
      removeMaximize(window);
      // With German already in force the button would have nothing to change.
      if (engine.language == German) destroyControl(window, AboutGerman);
      fillAboutTexts(window);
      return 1;
    case MsgCommand:
      switch (message.id) {
        case AboutHowToUse: showHelpPanel(PanelFormulaField); break;
        case AboutContents: showHelpContents(); break;
        case AboutWhatIs: showHelpPanel(PanelGeneralHelp); break;
        case AboutGerman: turnToGerman(window); break;
        case AboutOk: dismissDialog(window, 1); break;
        default: return 0;  // Escape's cancel: the dialog closes
      }
      return 1;
    case MsgClose:
      dismissDialog(window, 1);
      return 1;
    default:
      return 0;
  }
}

}  // namespace

// No result is handed on, so callers cannot tell OK from close or cancel.
void showAboutDialog() { runDialog(kAboutDialog, aboutProcedure); }
