#pragma once

namespace Quimbel {

class Object;

// The scene at build index 2, where dialogs of the scene kind are shown: the test screen's panel.
void BuildDialogScene(Object& root);

}  // namespace Quimbel
