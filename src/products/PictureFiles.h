#pragma once
// The pictures of the data packages: which file each section of the picture
// window shows (the newest of its masks), the kinds of picture files, the
// satellite film's frames, and loading them, PDF charts included.
#include "data/Edition.h"

#include <QImage>
#include <QRect>
#include <QSize>
#include <QString>
#include <QStringList>
#include <optional>

namespace velmar {

enum class PictureKind { None, Bitmap, Png, Jpeg, Pdf };

// The kind of a picture file by its extension (letter case ignored); none
// for any other extension, which takes no part in the search.
std::optional<PictureKind> PictureKindOf(const QString& fileName);

struct FoundPicture {
    QString path; // empty: nothing found
    PictureKind kind = PictureKind::None;
    explicit operator bool() const { return !path.isEmpty(); }
};

// The newest picture over all masks of dir (names matched without regard to
// letter case, only files of a known kind). Times are compared in the two
// second steps of DOS file times; on a tie the earlier candidate stays.
FoundPicture FindNewestPicture(const QString& dir, const QStringList& masks);

// The masks of a section of the picture window (0..6; 5: "akt.jpg";
// 6: the "nk_" picture of the editions that have one).
QStringList SectionMasks(int section);
// The caption of a section as a message key of the picture window ("STR1"),
// a literal text ("=Wassertemperatur", from an "nk_" file), or empty when the
// section is blank in the edition.
QString SectionCaption(EditionKind edition, int section, const QString& dataDir);
// The help topic of a section.
QString SectionHelpTopic(int section);

// The satellite film: files "????????.jpg" whose eight-character name is a
// number, at most `most` of them (the newest when there are more), in the
// order of their numbers.
QStringList FilmFrames(const QString& dir, int most = 10);

// Reads a bitmap, PNG or JPEG picture. A null image with `error` set when
// the file is missing, damaged or empty.
QImage LoadPicture(const QString& path, QString* error = nullptr);

// Renders the first page of a PDF file as large as fits into `fit` (pixels),
// white behind it; never larger than kMaxPdfPixels pixels in all. A null
// image with `error` set when the file cannot be read.
inline constexpr qint64 kMaxPdfPixels = 24'000'000;
QImage RenderPdfPage(const QString& path, QSize fit, QString* error = nullptr);
// The same for a PDF file in memory.
QImage RenderPdfData(const QByteArray& bytes, QSize fit, QString* error = nullptr);

// Any picture file by its kind (PDF rendered to fit `fit`).
QImage LoadAnyPicture(const QString& path, PictureKind kind, QSize fit, QString* error = nullptr);

// Where a picture goes in the fitted view: inside the box less 40 pixels on
// every side, as large as fits, centred. Empty for an empty picture; the
// box is taken as at least 81 x 81.
QRect FittedPictureRect(QSize box, QSize picture);

} // namespace velmar
