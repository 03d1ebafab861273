// Ending the window thread's message loop from wherever the thread is. Another process can open a loop of its own in a
// window of ours, a system menu for one, and Wine 8's menu loop takes the quit message for itself: the process would
// stay, with the menu on the screen and the pointer held. The tests say when that is no longer so.
#pragma once

// Ends the menu and the pointer capture of the calling thread, so that a quit that follows reaches the thread's own
// message loop.
void EndBorrowedLoops();

// Ends them, then the thread's loop.
void QuitMessageLoop();
