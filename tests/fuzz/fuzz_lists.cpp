// The port list and the two overlay point files.
#include "FuzzSupport.h"
#include "data/Ports.h"
#include "data/TextFiles.h"

using namespace velmar;

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    const QString text = DecodeText(QByteArray(reinterpret_cast<const char*>(data), static_cast<qsizetype>(size)));
    QStringList lines = text.split(QLatin1Char('\n'));
    PortList ports;
    // Rule checked: InCapitals is set exactly when the name equals its upper-case form, so "KIEL"
    // gives true and "Kiel" gives false.
    ParsePorts(ports, lines);
    for (const PortEntry& s : ports)
        if (s.InCapitals != (s.Name == s.Name.toUpper())) std::abort();
    fuzz::Sink sink;
    SeaOverlays o;
    // The same lines are fed to both overlay tables, with messages going to the sink. This pass
    // looks only for crashes.
    BuildOverlayLines(lines, SeaAreaLineTable(), o.SeaAreaLines, sink);
    BuildOverlayLines(lines, SeaRouteTable(), o.SeaRoutes, sink);
    return 0;
}
