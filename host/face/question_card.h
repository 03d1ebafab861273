// A question of the host's that is answered with Yes or No, on a card of the product's own over the panel. It waits
// for the answer as Windows' message box does, with the same keys: Enter presses the focused button, Y and N answer at
// once, and Escape answers No.
#pragma once

#include <wk/frame.h>

namespace host {

struct Question {
  CZvStringW title;
  CZvStringW text;
  bool yesFirst = true;  // Whether Yes has the keyboard at the start, or No.
};

// No also when the card cannot be shown, or its window goes, or the program is asked to quit.
bool AskOnCard(IWkFrame* owner, const Question& question);

}  // namespace host
