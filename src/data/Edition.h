#pragma once
#include <QString>
#include <optional>

namespace velmar {

// Enumerated in the order the executable-name keys are tested.
enum class EditionKind { Dravona, Quessel, Tolvek, Marvindo, Lindsor, Ostrevan, Velmar };

// The edition whose five-letter key occurs first (in test order) in the
// lower-cased file name; none when no key occurs.
std::optional<EditionKind> DetectEdition(const QString& executableFileName);

// "Velmar", "Ostrevan", ... as the editions call themselves.
QString EditionName(EditionKind e);

// Lower-case launcher name of an edition ("velmar", "dravona", ...).
QString LauncherName(EditionKind e);

inline constexpr EditionKind AllEditions[] = {EditionKind::Dravona,  EditionKind::Quessel,
                                             EditionKind::Tolvek,   EditionKind::Marvindo,
                                             EditionKind::Lindsor,  EditionKind::Ostrevan,
                                             EditionKind::Velmar};

} // namespace velmar
