#pragma once

#include "tags/PropNode.h"

/// An object's properties in their groups: first those of its kind's table, then the rest.
std::unique_ptr<CpropNode> buildPropTree(cfgObject object);
