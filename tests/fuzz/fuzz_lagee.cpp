// The area forecast text "lagee.xxn" and the hints made from it.
#include "FuzzSupport.h"
#include "chart/SeaAreas.h"
#include "data/TextFiles.h"

using namespace velmar;

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    // The bytes go through the same text decoding that the real file gets. The text is then split
    // on newlines only, so each line reaches the parser as one element.
    const QString text = DecodeText(QByteArray(reinterpret_cast<const char*>(data), static_cast<qsizetype>(size)));
    SeaAreaTable table;
    // The table is loaded before the parse so that every area has its Name, which the check below
    // compares against.
    LoadSeaAreaTable(table);
    ParseSeaAreaText(text.split(QLatin1Char('\n')), table);
    for (int area = 0; area < SeaAreaCount; ++area)
        for (bool noon : {false, true}) {
            const QStringList lines = SeaAreaHintLines(table, area, noon);
            // A hint that is produced must open with its area's name in capitals. An area that
            // yields no lines passes.
            if (!lines.isEmpty() && !lines[0].startsWith(table.Name[area].toUpper())) std::abort();
        }
    return 0;
}
