/*
 * Finds and loads chart pictures. Each section maps to file masks, a caption and a help topic. The
 * newest matching file in the data directory is chosen, and a film's frames are picked by number
 * and time. Bitmaps load through Qt with a size limit, and PDF pages are drawn by a module that is
 * loaded only when first needed. FittedPictureRect places any of them in a view.
 */
#include "products/PictureFiles.h"

#include "data/LazyLibrary.h"

#include "data/DataFiles.h"
#include "data/TextFiles.h"

#include <QDateTime>
#include <QFileInfo>
#include <QCoreApplication>
#include <QImageReader>
#include <QPainter>
#include <algorithm>
#include <cmath>
#include <vector>

namespace velmar {
namespace {

// Pictures far larger than any chart are refused before they are decoded.
constexpr qint64 kMaxPicturePixels = 64'000'000;

// DOS file times count in steps of two seconds.
qint64 DosTime(const QFileInfo& info) { return info.lastModified().toSecsSinceEpoch() / 2; }

} // namespace

std::optional<PictureKind> PictureKindOf(const QString& fileName)
{
    // Only the lower-cased suffix counts: "chart.JPG" is Jpeg, while "chart.jpeg" is not a picture
    // at all.
    const QString ext = QFileInfo(fileName).suffix().toLower();
    if (ext == QLatin1String("bmp")) return PictureKind::Bitmap;
    if (ext == QLatin1String("png")) return PictureKind::Png;
    if (ext == QLatin1String("jpg")) return PictureKind::Jpeg;
    if (ext == QLatin1String("pdf")) return PictureKind::Pdf;
    return std::nullopt;
}

FoundPicture FindNewestPicture(const QString& dir, const QStringList& masks)
{
    FoundPicture best;
    qint64 bestTime = 0;
    const QString d = WithSlash(dir);
    for (const QString& mask : masks) {
        for (const QString& name : MatchingFiles(d, mask)) {
            const auto kind = PictureKindOf(name);
            if (!kind) continue;
            const QFileInfo info(d + name);
            if (!info.isFile()) continue;
            const qint64 t = DosTime(info);
            // Times are compared in two-second steps. A later file replaces the choice only if it
            // is strictly newer, so among equal times the first one found, by mask order and then
            // name order, wins.
            if (best && t <= bestTime) continue;
            best = {d + name, *kind};
            bestTime = t;
        }
    }
    return best;
}

QStringList SectionMasks(int section)
{
    auto range = [](int first) {
        QStringList l;
        // Each of the first four sections covers four numbers, zero-padded to two digits. Section
        // 1 gives nk04.* to nk07.*.
        for (int i = first; i < first + 4; ++i) l << QStringLiteral("nk%1.*").arg(i, 2, 10, QLatin1Char('0'));
        return l;
    };
    switch (section) {
    case 0: return range(0);
    case 1: return range(4);
    case 2: return range(8);
    case 3: return range(12);
    case 4: return {QStringLiteral("Eiskarte.*"), QStringLiteral("Icechart.*"), QStringLiteral("Hurrikan.*")};
    case 5: return {QStringLiteral("akt.jpg")};
    case 6: return {QStringLiteral("nk_*.*")};
    default: return {};
    }
}

QString SectionCaption(EditionKind edition, int section, const QString& dataDir)
{
    const bool packages = edition == EditionKind::Marvindo || edition == EditionKind::Lindsor;
    const bool iceEditions =
        edition == EditionKind::Dravona || edition == EditionKind::Ostrevan || edition == EditionKind::Quessel;
    switch (section) {
    case 0: return QStringLiteral("STR1");
    case 1: return QStringLiteral("STR2");
    case 2:
    case 3:
        // For these two editions the third and fourth sections get a caption only when a matching
        // picture exists; an empty caption means the section has none.
        if (packages && !FindNewestPicture(dataDir, SectionMasks(section))) return {};
        return section == 2 ? QStringLiteral("STR3") : QStringLiteral("STR4");
    case 4: return iceEditions ? QStringLiteral("STR8") : QString();
    case 5:
        return edition == EditionKind::Velmar || edition == EditionKind::Quessel ? QStringLiteral("STR5") : QString();
    case 6: {
        if (edition == EditionKind::Velmar) return QStringLiteral("STR6");
        if (!iceEditions) return {};
        const QStringList names = MatchingFiles(dataDir, QStringLiteral("nk_*.*"));
        if (names.isEmpty()) return {};
        // mid(3) removes the "nk_" the mask guarantees, so "nk_Baltic.png" gives "=Baltic". A bare
        // "nk_.png" gives no caption.
        const QString stem = QFileInfo(names.first()).completeBaseName().mid(3);
        return stem.isEmpty() ? QString() : QLatin1Char('=') + stem;
    }
    default: return {};
    }
}

QString SectionHelpTopic(int section)
{
    switch (section) {
    case 0: return QStringLiteral("600");
    case 5: return QStringLiteral("480");
    case 6: return QStringLiteral("490");
    default: return QStringLiteral("700");
    }
}

QStringList FilmFrames(const QString& dir, int most)
{
    struct Frame {
        QString name;
        qint64 number;
        QDateTime time;
    };
    std::vector<Frame> frames;
    const QString d = WithSlash(dir);
    for (const QString& name : MatchingFiles(d, QStringLiteral("????????.jpg"))) {
        const QString stem = name.left(8);
        // Only names of eight digits are frames; for example, 00001234.jpg has the number 1234.
        if (!std::all_of(stem.begin(), stem.end(), [](QChar c) { return c >= u'0' && c <= u'9'; })) continue;
        frames.push_back({name, stem.toLongLong(), QFileInfo(d + name).lastModified()});
    }
    if (static_cast<int>(frames.size()) > most) {
        // The newest ones; among equal times the higher numbers.
        std::sort(frames.begin(), frames.end(), [](const Frame& a, const Frame& b) {
            return a.time != b.time ? a.time > b.time : a.number > b.number;
        });
        // A negative most also leaves no frames.
        frames.resize(static_cast<std::size_t>(std::max(0, most)));
    }
    // The frames that remain are always returned in ascending number, whatever their times.
    std::sort(frames.begin(), frames.end(), [](const Frame& a, const Frame& b) { return a.number < b.number; });
    QStringList out;
    for (const Frame& f : frames) out << f.name;
    return out;
}

QImage LoadPicture(const QString& path, QString* error)
{
    QImageReader reader(path);
    reader.setAutoTransform(true);
    // The size comes from the file header, before any pixels are decoded. If the header gives no
    // size, the check is skipped and decoding goes ahead.
    const QSize size = reader.size();
    if (size.isValid() && qint64(size.width()) * size.height() > kMaxPicturePixels) {
        if (error) *error = QStringLiteral("picture too large");
        return {};
    }
    QImage image = reader.read();
    if (image.isNull() || image.width() <= 0 || image.height() <= 0) {
        if (error) *error = reader.errorString();
        return {};
    }
    return image;
}

namespace {

// PDF pages are drawn by poppler in a module of our own, loaded at the first
// PDF (see data/LazyLibrary.h): poppler and its libraries stay out of every
// run that shows no PDF.
using RenderFunction = bool (*)(const QString* path, const QByteArray* bytes, QSize fit, qint64 maxPixels,
                                QImage* out, QString* error);

RenderFunction PdfRenderer()
{
    // The module is looked for once: first in the directory named by VELMAR_MODULE_DIR, then in
    // ../lib/velmar beside the program, then in the program's directory, then in the build
    // directory. Empty entries are left out.
    static const RenderFunction render = [] {
        QStringList names;
        const QString here = QCoreApplication::instance() ? QCoreApplication::applicationDirPath() : QString();
        for (const QString& dir : {qEnvironmentVariable("VELMAR_MODULE_DIR"), here + QStringLiteral("/../lib/velmar"),
                                   here, QStringLiteral(VELMAR_BUILD_MODULE_DIR)})
            if (!dir.isEmpty()) names << dir + QStringLiteral("/libvelmar_pdf.so");
        // The library object lives as long as the program. The function found, or null, is kept
        // for good, so a module that is missing at the first PDF stays missing until restart.
        static LazyLibrary library(names);
        return library.Function<RenderFunction>("VelmarRenderPdf");
    }();
    return render;
}

QImage RenderPdf(const QString* path, const QByteArray* bytes, QSize fit, QString* error)
{
    const RenderFunction render = PdfRenderer();
    if (!render) {
        if (error) *error = QStringLiteral("PDF support (libvelmar_pdf.so) is not installed");
        return {};
    }
    QImage image;
    QString why;
    // The module's own message reaches the caller unchanged.
    if (!render(path, bytes, fit, kMaxPdfPixels, &image, &why)) {
        if (error) *error = why;
        return {};
    }
    return image;
}

} // namespace

QImage RenderPdfPage(const QString& path, QSize fit, QString* error)
{
    return RenderPdf(&path, nullptr, fit, error);
}

QImage RenderPdfData(const QByteArray& bytes, QSize fit, QString* error)
{
    return RenderPdf(nullptr, &bytes, fit, error);
}

QImage LoadAnyPicture(const QString& path, PictureKind kind, QSize fit, QString* error)
{
    // fit matters only to PDF pages; other pictures keep their own size.
    if (kind == PictureKind::Pdf) return RenderPdfPage(path, fit, error);
    return LoadPicture(path, error);
}

QRect FittedPictureRect(QSize box, QSize picture)
{
    if (picture.width() <= 0 || picture.height() <= 0) return {};
    // A border of 40 pixels on each side. Example: box 800 x 600 and picture 1000 x 500 give w 720
    // and h 520. Because 2 > 1.38, the width is 720 and the height 360, so the result is {40, 120,
    // 720, 360}.
    const int w = std::max(1, box.width() - 80), h = std::max(1, box.height() - 80);
    const double a = double(picture.width()) / picture.height();
    int width, height;
    if (a > double(w) / h) {
        width = w;
        height = std::max(1, static_cast<int>(std::lround(width / a)));
    } else {
        height = h;
        width = std::max(1, static_cast<int>(std::lround(a * height)));
    }
    // A box narrower or lower than 81 pixels is treated as 81, which keeps the offsets at 40 or
    // more.
    const int bw = std::max(81, box.width()), bh = std::max(81, box.height());
    return {(bw - width) / 2, (bh - height) / 2, width, height};
}

} // namespace velmar
