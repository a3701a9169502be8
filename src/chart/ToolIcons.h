#pragma once
// The chart's tool-bar icons, drawn in code so they stay sharp at both
// sizes (16 and 24 pixels).
#include <QImage>
#include <QString>
#include <QStringList>

namespace velmar {

// The icon of a tool button by the button's name ("Firstbtn", "TBWind" …);
// an unknown name gives a plain frame.
QImage ToolIcon(const QString& button, int size);
QStringList ToolIconNames();

} // namespace velmar
