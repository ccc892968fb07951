/*
 * Gives the rest of the program read access to the older cutscenes' staging table.
 */
#pragma once

#include "cutscenes/director/staging.h"

namespace sorvane {

std::span<const Staging> older_stagings();

} // namespace sorvane
