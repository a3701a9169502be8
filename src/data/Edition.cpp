/*
 * Maps an executable's file name to an edition by looking for five-letter keys, and gives each
 * edition's display and launcher names. All three functions scan the one keys table in its listed
 * order.
 */
#include "data/Edition.h"

namespace velmar {
namespace {
struct EditionKey {
    const char* key;
    EditionKind edition;
    const char* name;
    const char* launcher;
};
// The table order decides the result when a name contains more than one key: the earlier row wins.
constexpr EditionKey keys[] = {
    {"dravo", EditionKind::Dravona, "Dravona", "dravona"},
    {"quess", EditionKind::Quessel, "Quessel", "quessel"},
    {"tolve", EditionKind::Tolvek, "Tolvek", "tolvek"},
    {"marvi", EditionKind::Marvindo, "Marvindo", "marvindo"},
    {"linds", EditionKind::Lindsor, "Lindsor", "lindsor"},
    {"ostre", EditionKind::Ostrevan, "Ostrevan", "ostrevan"},
    {"velma", EditionKind::Velmar, "Velmar", "velmar"},
};
} // namespace

std::optional<EditionKind> DetectEdition(const QString& executableFileName)
{
    const QString lower = executableFileName.toLower();
    // Matching is a substring test on the lower-cased name, so the key may sit anywhere in it.
    for (const auto& k : keys)
        if (lower.contains(QLatin1String(k.key))) return k.edition;
    return std::nullopt;
}

QString EditionName(EditionKind e)
{
    for (const auto& k : keys)
        if (k.edition == e) return QString::fromLatin1(k.name);
    // An enum value with no row gives an empty string, and LauncherName does the same.
    return {};
}

QString LauncherName(EditionKind e)
{
    for (const auto& k : keys)
        if (k.edition == e) return QString::fromLatin1(k.launcher);
    return {};
}

} // namespace velmar
