#pragma once
// Data files in the data directory: names yymmddhh.ext, the masks of every
// product per edition, the newest-file rule, loading the newest station
// data with its captions, merging past observations and deleting old files.
#include <QString>
#include <QStringList>
#include <functional>

namespace velmar {

struct ProgramState;
class MessageSink;
enum class EditionKind;

// Mask of the station forecast (or outlook) file.
QString ForecastMask(EditionKind edition, bool outlook, QChar regionLetter, const QString& eastWest,
                     int packageNumber, const QString& loginName);
// Mask of the observation file.
QString ObservationMask(EditionKind edition, QChar regionLetter, const QString& loginName);

// Names in dir matching a mask with "?" and "*" (letter case ignored), sorted.
QStringList MatchingFiles(const QString& dir, const QString& mask);

// The newest file by its yymmddhh stamp (stamps of 2000-2009 rank above
// others); the first listed wins ties. False when nothing matches; a stamp
// that is not a number reports the standard error and gives false.
bool FindNewestFile(const QString& dir, const QString& mask, QString& newest, MessageSink& sink);

// Finds and reads the newest file of the product the selection state asks
// for, sets captions, data times, DataBox and ObsSlotLoaded, then runs the
// coastline choice. False (after the message) when no file was found.
bool LoadNewestData(ProgramState& s, MessageSink& sink);
bool LoadNewestData(ProgramState& s);

// Reads the past observation files of one edition into slots 71..1.
void MergePastObservations(ProgramState& s, MessageSink& sink);

// The coastline choice run at the end of every successful load; the chart
// fills it in. Empty by default.
void SetCoastlineChoice(std::function<void(ProgramState&, MessageSink&)> choice);

// Deletes data files last written before today minus `days` days.
void DeleteOldDataFiles(const QString& dir, int days);
// Last-write time of a file as a date-time (local), 0 when it does not exist.
double FileDateOf(const QString& path);

// Captions and "not found" texts as the main window's tables give them.
QString ForecastCaptionText(EditionKind edition, bool outlook);
QString ObservationCaptionText(EditionKind edition);

} // namespace velmar
