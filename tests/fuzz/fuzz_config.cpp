// The configuration file, for every edition (the first byte picks it).
#include "FuzzSupport.h"
#include "data/ProgramState.h"
#include "app/Configuration.h"
#include "app/IniFile.h"

using namespace velmar;

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    if (size == 0) return 0;
    static ProgramState s; // reading overwrites what it reads; no need for a fresh one
    s.settings = Settings{};
    s.Edition = AllEditions[data[0] % 7];
    s.ConfigDir = QStringLiteral("/nonexistent-velmar-fuzz/");
    IniFile ini;
    ini.Parse(QByteArray(reinterpret_cast<const char*>(data + 1), static_cast<qsizetype>(size - 1)));
    ReadConfigurationFrom(s, ini, false);
    // What was read survives a write and a read of the file text.
    IniFile again;
    again.Parse(ini.Serialize());
    if (again.Serialize() != ini.Serialize()) std::abort();
    return 0;
}
