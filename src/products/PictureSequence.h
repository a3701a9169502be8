#pragma once
// The unattended picture sequence: which pictures it shows, where its frame
// files live, the marker that asks for a rebuild, and the steps of one pass
// of the show (what fades into what, with which captions, after how long).
#include <QString>
#include <QStringList>
#include <vector>

namespace velmar {

struct Settings;

// The captions of the show.
inline const QString SequenceCaption = QStringLiteral("W e t t e r a b l a u f ");
inline const QString FrameCaption = QStringLiteral("W e t t e r a b l a u f");
inline const QString SequenceEndCaption =
    QStringLiteral(" A b l a u f   b e e n d e t!  M i t  M a u s k l i c k  w e i t e r.");
inline const QString SequenceLoadingCaption = QStringLiteral(" Bitte Moment warten, Bilder werden geladen!");

// The frames directory: the program's own, never the working directory.
QString SequenceFramesDir(const QString& userDir);
// The marker an outside process drops into the frames directory when new
// data has arrived (name matched without regard to letter case).
inline const QString SequenceMarkerName = QStringLiteral("aFTPok");
bool SequenceMarkerPresent(const QString& framesDir);
void RemoveSequenceMarker(const QString& framesDir);

// Frame n of the show: "pic<n>.bmp" (an existing file of any letter case).
QString SequenceFramePath(const QString& framesDir, int n);
// Deletes pic0.bmp ... pic99.bmp (any letter case) from the frames directory.
void DeleteSequenceFrames(const QString& framesDir);
// Gives the frames written under another letter case ("Pic3.bmp") the one
// name the show reads.
void NormaliseFrameNames(const QString& framesDir, int count);

struct SequencePicture {
    QString path;  // empty when the file is missing
    QString title;
};

// The chosen pictures in their order (analysis, 24, 48, 72 hour charts,
// satellite picture): the newest file of each chart's group ("nk00.bmp" and
// its siblings), "akt.jpg" for the satellite picture.
std::vector<SequencePicture> SequencePictures(const Settings& s, const QString& dataDir);

// One shown-and-faded step: `from` stays `delayMs`, then fades into `to`.
struct SequenceSource {
    enum Kind { Picture, Frame } kind = Picture;
    int index = 0;
    bool operator==(const SequenceSource&) const = default;
};

struct SequenceStep {
    SequenceSource from, to;
    QString captionAfter, captionDuring;
    int delayMs = 0;
    bool operator==(const SequenceStep&) const = default;
};

struct SequencePlan {
    QStringList titles;        // of the pictures
    int chartFrameCount = 0;   // frames 0 .. chartFrameCount-1 are chart frames
    int frameCount = 0;        // then the meteograms
    bool fields = false;       // "Felddarstellung"
    bool meteograms = false;   // "Meteogramme"
    int chartSeconds = 10;     // "Karten Intervall": pictures and meteograms stay this long
    int frameTenths = 10;      // "Bild Intervall": chart frames stay this long
};

// How long a source stays before it fades: chart frames the frame
// interval, pictures and meteograms the picture interval.
int SequenceStayMs(const SequencePlan& plan, const SequenceSource& source);

// The steps of one pass of the show.
std::vector<SequenceStep> SequencePass(const SequencePlan& plan);

} // namespace velmar
