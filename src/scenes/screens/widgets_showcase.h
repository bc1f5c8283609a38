#pragma once

namespace Quimbel {

class Object;

// A small world of the shared widgets, to look at them together: world buttons under a camera, a
// skeleton button, picks with a tooltip, a counted balance and a percentage bar.
void BuildWidgetsShowcase(Object& root);

}  // namespace Quimbel
