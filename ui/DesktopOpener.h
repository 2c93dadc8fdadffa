#pragma once

#include <QString>

// Hands a saved file to the desktop's default application for its type and learns whether an
// application took it. The desktop's opener (xdg-open) is started without waiting for it: one
// that ends with an error within a few seconds found no application that could open the file;
// one that ends well, or is still running then, has handed the file over. (Without a desktop
// environment, xdg-open runs the application itself and ends only when it does.)
//
// False when the file is not there to be read or no application took it. The caller's window
// keeps painting while the opener is watched; it takes no input meanwhile.
bool OpenWithDesktop(const QString& Path);
