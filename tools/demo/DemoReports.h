#pragma once
// The text reports of the demo data set: synopsis, weather reports,
// warnings, medium-range forecasts, coastal stations, the sea
// meteorologist's notes and water levels, written from the demo's own
// weather in the DOS code page (German) and ASCII (English) as the service
// sends them.
#include "DemoData.h"

namespace velmar::demo {

// Writes every report file of every edition into <dir>/Daten/.
bool WriteDemoReports(const DemoOptions& o, QStringList* written, QString* error);

// A German text in the DOS code page of the report files (umlauts as
// 0x84, 0x94, 0x81, ...); other characters outside ASCII as Windows-1252.
QByteArray DosBytes(const QString& text);

} // namespace velmar::demo
