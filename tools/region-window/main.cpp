// velmar-regions: opens the area window of Marvindo or Lindsor for the
// letters given, as the data access window does, and prints the package
// number and name it leaves after each closing.
//
//   velmar-regions [--english] EDITION EAST/WEST REGION PACKAGE [NAME] [--times N]
//   velmar-regions marvindo e n -1            (east window, nothing chosen yet)
//
// Exit status 0, or 2 when no window applies (other editions, an empty
// east/west letter).
#include "app/RegionWindow.h"
#include "data/Edition.h"
#include "data/ProgramState.h"
#include "data/Translation.h"

#include <QApplication>
#include <cstdio>

using namespace velmar;

int main(int argc, char** argv)
{
    QApplication app(argc, argv);
    QStringList args = app.arguments().mid(1);
    bool english = false;
    int times = 1;
    for (int i = 0; i < args.size();) {
        if (args[i] == QLatin1String("--english")) {
            english = true;
            args.removeAt(i);
        } else if (args[i] == QLatin1String("--times") && i + 1 < args.size()) {
            times = std::max(1, args[i + 1].toInt());
            args.remove(i, 2);
        } else {
            ++i;
        }
    }
    const std::optional<EditionKind> edition = args.size() >= 4 ? DetectEdition(args[0].toLower()) : std::nullopt;
    if (!edition) {
        std::fputs("usage: velmar-regions [--english] EDITION EAST/WEST REGION PACKAGE [NAME] [--times N]\n", stderr);
        return 2;
    }
    SetLanguage(english ? Language::English : Language::German);
    ProgramState& s = State();
    s.Edition = *edition;
    s.RegionEastWest = args[1] == QLatin1String("-") ? QString() : args[1].left(1);
    s.RegionLetter = args[2].isEmpty() ? QLatin1Char('n') : args[2][0];
    s.PackageNumber = args[3].toInt();
    s.PackageName = args.value(4);
    for (int i = 0; i < times; ++i) {
        if (!ShowRegionWindow(s)) {
            std::fputs("velmar-regions: no area window for these letters\n", stderr);
            return 2;
        }
        std::printf("PackageNumber=%d PackageName=%s\n", s.PackageNumber, s.PackageName.toUtf8().constData());
        std::fflush(stdout);
    }
    return 0;
}
