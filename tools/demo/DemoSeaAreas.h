#pragma once
// The area forecast text "lagee.xxn" of the demo data set: the sea areas of
// the North Sea and the Baltic with wind, weather and sea from the demo's own
// weather, until midnight and, as outlook, until tomorrow noon.
#include "DemoData.h"

namespace velmar::demo {

bool WriteDemoSeaAreaText(const DemoOptions& o, QStringList* written, QString* error);
// The text itself (lines without line ends), for the tests.
QStringList DemoSeaAreaText(const DemoOptions& o);

} // namespace velmar::demo
