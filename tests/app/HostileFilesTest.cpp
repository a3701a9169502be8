// Inputs the fuzzers found, kept as regression fixtures (tests/data/fuzz).
#include "app/Configuration.h"
#include "app/IniFile.h"
#include "support/TestSupport.h"

#include <QFile>

using namespace velmar;

namespace {
QByteArray Fixture(const char* name)
{
    QFile f(QStringLiteral(VELMAR_TEST_DATA_DIR "/fuzz/") + name);
    EXPECT_TRUE(f.open(QIODevice::ReadOnly)) << name;
    return f.readAll();
}
} // namespace

TEST(HostileFiles, AKeyOfBlanksIsNoKeyAndTheFileRewritesToItself)
{
    // First byte: the edition the fuzzer ran with; then the file.
    const QByteArray bytes = Fixture("config-blank-key").mid(1);
    IniFile ini;
    ini.Parse(bytes);
    EXPECT_FALSE(ini.Value("Proxy/GPS", "").has_value());
    IniFile again;
    again.Parse(ini.Serialize());
    EXPECT_EQ(again.Serialize(), ini.Serialize());
    velmar::test::Installation inst;
    EXPECT_TRUE(ReadConfigurationFrom(inst.state(), ini, false));
    EXPECT_EQ(inst.state().settings.ProxyPort, 0);
}
