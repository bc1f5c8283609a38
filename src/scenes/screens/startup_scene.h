#pragma once

namespace Quimbel {

class Object;

// The first scene, built into the program at index 0: the scene-independent managers, the start-up
// screen with its loading bar, and (from the sign-in) the login screen.
void BuildStartupScene(Object& root);
// The managers that the first scene holds: the dialog canvas with its tint and spinner, and the
// sound manager with its welcome tracks.
void BuildManagers(Object& root);

}  // namespace Quimbel
