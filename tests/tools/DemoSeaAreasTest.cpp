// The demo's area forecast text reads back into every area, for both periods,
// with the wind of the demo's own weather.
#include "DemoSeaAreas.h"
#include "DemoWeather.h"
#include "chart/SeaAreas.h"
#include "data/DateTime.h"
#include "data/Helpers.h"
#include "support/TestSupport.h"

#include <QTemporaryDir>

using namespace velmar;
using namespace velmar::demo;

TEST(DemoSeaAreas, EveryAreaHasItsForecastAndOutlook)
{
    QTemporaryDir dir;
    DemoOptions o;
    o.outDir = dir.path();
    o.year = 2026;
    o.month = 12;
    o.day = 15;
    QStringList written;
    QString error;
    ASSERT_TRUE(WriteDemoSeaAreaText(o, &written, &error)) << error.toStdString();
    SeaAreaTable t;
    LoadSeaAreaTable(t);
    ASSERT_TRUE(ReadSeaAreaText(dir.path() + "/Daten/", t));
    EXPECT_DOUBLE_EQ(t.IssueDate, EncodeDateTime(2026, 12, 15));
    for (int i = 0; i < SeaAreaCount; ++i) {
        EXPECT_GE(SeaAreaHintLines(t, i, false).size(), 3) << t.Name[i].toStdString();
        EXPECT_GE(SeaAreaHintLines(t, i, true).size(), 3) << t.Name[i].toStdString();
    }
    // The German Bight's wind force is the demo weather's at the start of the period.
    const Scenario s = MakeScenario(2026, 12, 15, o.seed);
    const Weather w = WeatherAt(s, Site{t.CentreLatitude[11], t.CentreLongitude[11], Exposure::Open}, 6, 3);
    const QString force = QString::number(static_cast<int>(KnotsToBeaufort(w.windSpeed)));
    EXPECT_TRUE(t.Forecast[11].section(',', 0, 0).contains(force)) << t.Forecast[11].toStdString();
}
