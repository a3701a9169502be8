/*
 * Helpers for the unattended picture sequence. Frame files live in a "frames/" directory under the
 * user directory, named "pic<n>.bmp" in any letter case, and a marker file there asks for a
 * rebuild. SequencePictures picks the newest file of each chosen chart through the picture
 * window's section masks. SequencePass turns a SequencePlan into the ordered fade steps of one
 * pass, each step timed by SequenceStayMs for its starting source.
 */
#include "products/PictureSequence.h"

#include "data/Settings.h"
#include "data/TextFiles.h"
#include "products/PictureFiles.h"

#include <QDir>
#include <QFile>
#include <algorithm>

namespace velmar {

QString SequenceFramesDir(const QString& userDir) { return WithSlash(userDir) + QStringLiteral("frames/"); }

bool SequenceMarkerPresent(const QString& framesDir) { return !FindFileNoCase(framesDir, SequenceMarkerName).isEmpty(); }

// The loop stops when a removal fails, because the same file would otherwise be found again
// forever.
void RemoveSequenceMarker(const QString& framesDir)
{
    // Every spelling of it, so a rebuild happens once per marker.
    for (QString path = FindFileNoCase(framesDir, SequenceMarkerName); !path.isEmpty();
         path = FindFileNoCase(framesDir, SequenceMarkerName))
        if (!QFile::remove(path)) break;
}

QString SequenceFramePath(const QString& framesDir, int n)
{
    const QString name = QStringLiteral("pic%1.bmp").arg(n);
    const QString found = FindFileNoCase(framesDir, name);
    // When no file exists, the exact lower-case name is returned, so a writer creates the file
    // under that spelling.
    return found.isEmpty() ? WithSlash(framesDir) + name : found;
}

void DeleteSequenceFrames(const QString& framesDir)
{
    const QDir dir(framesDir);
    for (const QString& name : dir.entryList(QDir::Files)) {
        if (!name.startsWith(QLatin1String("pic"), Qt::CaseInsensitive) ||
            !name.endsWith(QLatin1String(".bmp"), Qt::CaseInsensitive))
            continue;
        bool ok = false;
        // The part between "pic" and ".bmp" must be one or two characters with a value from 0 to
        // 99. "Pic12.BMP" gives "12" and is removed; "pic100.bmp" has three characters and stays;
        // "pic.bmp" gives nothing and stays.
        const int n = name.mid(3, name.size() - 7).toInt(&ok);
        if (ok && n >= 0 && n <= 99 && name.size() - 7 <= 2) QFile::remove(dir.filePath(name));
    }
}

void NormaliseFrameNames(const QString& framesDir, int count)
{
    const QString dir = WithSlash(framesDir);
    for (int n = 0; n < count; ++n) {
        const QString wanted = QStringLiteral("pic%1.bmp").arg(n);
        const QString found = FindFileNoCase(dir, wanted);
        // The exact name is removed first because renaming onto an existing file fails.
        if (!found.isEmpty() && found != dir + wanted) {
            QFile::remove(dir + wanted);
            QFile::rename(found, dir + wanted);
        }
    }
}

std::vector<SequencePicture> SequencePictures(const Settings& s, const QString& dataDir)
{
    std::vector<SequencePicture> out;
    const struct {
        bool chosen;
        int section;
        const char* title;
    } choices[] = {
        {s.Analyse, 0, "Analyse"},
        {s.Std24, 1, "24 Std Vorhersage"},
        {s.Std48, 2, "48 Std Vorhersage"},
        {s.Std72, 3, "72 Std Vorhersage"},
        {s.Satbild, 5, "Satellitenbild"},
    };
    for (const auto& c : choices) {
        if (!c.chosen) continue;
        out.push_back({FindNewestPicture(dataDir, SectionMasks(c.section)).path, QString::fromLatin1(c.title)});
    }
    return out;
}

int SequenceStayMs(const SequencePlan& plan, const SequenceSource& source)
{
    // Never shorter than a tenth of a second, so a show without pictures does not spin.
    const int chart = std::max(100, plan.chartSeconds * 1000);
    // A chart frame needs fields switched on and an index below chartFrameCount. For example,
    // frameTenths 5 gives 500 ms, while meteogram frames and pictures with chartSeconds 10 stay
    // 10000 ms.
    if (source.kind == SequenceSource::Frame && plan.fields && source.index < plan.chartFrameCount)
        return std::max(100, plan.frameTenths * 100);
    return chart;
}

std::vector<SequenceStep> SequencePass(const SequencePlan& plan)
{
    std::vector<SequenceStep> steps;
    const int n = static_cast<int>(plan.titles.size());
    const SequenceSource::Kind P = SequenceSource::Picture, F = SequenceSource::Frame;
    // captionDuring belongs to `from` and captionAfter to `to`; each step waits as long as its
    // `from` stays.
    auto step = [&](SequenceSource from, SequenceSource to, const QString& after, const QString& during) {
        steps.push_back({from, to, after, during, SequenceStayMs(plan, from)});
    };
    // Frames that were asked for but could not be made leave a show of pictures.
    const bool withFrames = (plan.fields || plan.meteograms) && plan.frameCount > 0;
    for (int i = 1; i < n; ++i) step({P, i - 1}, {P, i}, plan.titles[i], plan.titles[i - 1]);
    // Without frames the pictures close into a ring: two pictures give P0→P1 and P1→P0, and a
    // single one gives P0→P0.
    if (n > 0 && !withFrames) step({P, n - 1}, {P, 0}, plan.titles[0], plan.titles[n - 1]);
    if (!withFrames) return steps;
    for (int number = 0; number < plan.frameCount; ++number) {
        // With two pictures and three frames the pass is P0→P1, P1→F0, F0→F1, F1→F2, F2→P0. With
        // no pictures and only one of fields or meteograms, the frames open with the wrap F2→F0.
        if (number > 0) step({F, number - 1}, {F, number}, FrameCaption, FrameCaption);
        else if (n > 0) step({P, n - 1}, {F, 0}, FrameCaption, plan.titles[n - 1]);
        else if (!(plan.fields && plan.meteograms)) step({F, plan.frameCount - 1}, {F, 0}, FrameCaption, FrameCaption);
    }
    if (n > 0) step({F, plan.frameCount - 1}, {P, 0}, plan.titles[0], FrameCaption);
    // Only reached with no pictures and both fields and meteograms on; a single frame then still
    // gets the step F0→F0.
    if (steps.empty()) step({F, plan.frameCount - 1}, {F, 0}, FrameCaption, FrameCaption);
    return steps;
}

} // namespace velmar
