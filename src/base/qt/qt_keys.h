// Shared Qt room: keys that no window should let through.
#pragma once

namespace brivv {

// An Alt shortcut never types. Alt with a letter that no enabled shortcut took (its button is
// greyed out, or no control has that letter) reaches the focused control as a plain key press,
// and a text box would insert the letter: the address box would then open a wrong address.
// Installs, once for the whole program, a filter that drops such presses; an open menu still
// gets them, as Alt held from the menu bar's letter into the menu's is a usual way to choose.
void GuardAltLetters();

}  // namespace brivv
