// What an unattended player looks at on the screen before it clicks: which
// window is which, whether a point lies on a widget or under another window,
// and the main screen.
#pragma once

class Character;
class OnGameMainWindow;
class Window;

bool IsA(const Window& w, const char* className);
// True when (x, y) lies on a hoverable widget of the window.
bool OnWidget(const Window& w, int x, int y);
// True when a window above `w` in the scene's list covers (x, y).
bool Covered(const Window& w, int x, int y);
// The main screen, or null outside the game.
const OnGameMainWindow* MainScreen();
// The office slot of the main screen that shows the person (the king's
// aside), or null when the person holds none of them.
Character* const* OfficeShowing(const Character* person);
