#pragma once
// The settings dialog's arithmetic apart from its widgets: hull speeds of the
// length classes, the diagram limit, the wrapping interval fields and the
// checks a value must pass before the dialog takes it over.
#include <QString>
#include <QStringList>
#include <optional>

namespace velmar {

struct Settings;
enum class EditionKind;

// Length classes of a sailing yacht ("bis 24" … "ab 69" feet).
inline constexpr int LengthClassCount = 8;
QStringList LengthClassItems();
// Hull speed in knots of a class; classes outside 0..7 count as 0.
double HullSpeedOfClass(int lengthClass);
// The hull speed the settings give: the class's for a sailing yacht, the
// cruising speed in "Class" for a motor yacht and for the editions that only
// know motor vessels (3.0 below 1; 10 below 1 for those editions).
double DeriveHullSpeed(const Settings& s, EditionKind edition);

// Diagrams per page: the checked element boxes, plus one when wind has two
// pictures.
int DiagramCount(bool wind, bool temperature, bool pressure, bool rain, bool windInTwoPictures);
inline constexpr int MaxDiagrams = 4;

// The chart interval (seconds) wraps within 2..180, the picture interval
// (tenths of a second) within 1..1200: above the top gives the bottom and
// below the bottom the top.
int WrapChartInterval(int seconds);
int WrapPictureInterval(int tenths);
// "m:ss" of the chart interval field, and back ("m:ss" or plain seconds);
// nullopt for text that is neither.
QString MinutesSeconds(int seconds);
std::optional<int> ParseMinutesSeconds(const QString& text);

// A whole number typed into a field (blanks around it allowed); nullopt when
// the text is not one.
std::optional<int> FieldInteger(const QString& text);

} // namespace velmar
