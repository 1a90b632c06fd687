#pragma once

#include "Schema.h"

namespace store {

// The bond table: the ten fields and nine indexes of every bond file, in their fixed order.
Schema bondTableSchema();

// The fields a bond file must have to be opened as one.
bool isBondTable(const Schema& schema);

} // namespace store
