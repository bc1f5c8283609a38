#pragma once

#include <vector>

#include "scenes/catalogue.h"

namespace Quimbel {

class Object;

// The sheet that stands in for an outside service's own screen in the sandbox.
void BuildSandboxSheet(Object& root);
std::vector<TourStop> SandboxSheetTourStops();

}  // namespace Quimbel
