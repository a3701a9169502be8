#pragma once
// The ferries of the demo installation: two ferry routes on real waters
// (Puttgarden-Rødby across the Fehmarnbelt, Kiel-Göteborg through the Great
// Belt and the Kattegat), a ferry with its weekly timetable on each, and the
// nautical warning texts "navtex.txt" and "navmin.txt".
#include "DemoData.h"

namespace velmar::demo {

// Adds the routes and ferries to the table store beside the launchers (only
// those not there yet) and writes the two texts into the data folder.
bool WriteDemoFerries(const DemoOptions& o, QStringList* written, QString* error);

} // namespace velmar::demo
