// The boxes open over the window: message and question boxes, dialogs, menus.
#pragma once

namespace sorvane {

// Closes every open box and menu, the innermost first; whoever opened one
// goes on as after Cancel.
void closeOpenBoxes();

}  // namespace sorvane
