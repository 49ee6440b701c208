// Writing the default scenery's tiles through the shared tile writer.
#pragma once
#include <string>
#include <utility>
#include <vector>

#include "design/DSN_tile.h"
#include "tools/scenery/scen_model.h"

// The tile writer's description of a model tile: vertices on the nominal lattice with their
// elevation to the nearest metre and land use, and the line chains with their end marks.
void SCN_to_dsn(int planet, const SCN_tile& t, DSN_tile* out);

// Writes the planet's tiles (all of SCN_tile_list when tiles is empty) into the planet's
// scenery folder (e.g. ".../Resources/Earth nav data"), each in its 10-degree folder; open-sea
// tiles are left out. Returns the number written, -1 with a reason on failure.
int SCN_write_tiles(int planet, const std::vector<SCN_airport>& apts, const std::string& folder,
                    const std::vector<std::pair<int, int>>& tiles, std::string* why);
