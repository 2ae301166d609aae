#pragma once

#include "host/content/ContentValue.h"

namespace Host {

/// The layer that a text in content names; a `ContentError` when there is none.
int ReadLayer(const ContentValue& name);

/// Sets the run's layers up. Each member of `table` is a layer, in order, with the list of layers that it meets.
void ReadLayerTable(const ContentValue& table);

} // namespace Host
