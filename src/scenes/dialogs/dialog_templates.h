#pragma once

namespace Quimbel {

class Object;

// The builders of the dialog templates, registered under "<view>Dialog".
void BuildGenericDialog(Object& root);

}  // namespace Quimbel
