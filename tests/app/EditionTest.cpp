/*
 * Checks DetectEdition against a table of names. Matching ignores case and finds a key anywhere in
 * the name, also after the dot. A name holding two keys gets the edition of the key tested first,
 * and a name with no key gets none.
 */
#include "data/Edition.h"

#include <gtest/gtest.h>

using namespace velmar;

TEST(Edition, KeysAreTestedInTableOrderOnTheLowerCasedName)
{
    struct Case {
        const char* name;
        // nullopt is the expected result when no key occurs, the empty name included.
        std::optional<EditionKind> edition;
    };
    const Case cases[] = {
        {"velmar", EditionKind::Velmar},
        {"Velmar", EditionKind::Velmar},
        {"OSTREVAN", EditionKind::Ostrevan},
        {"tolvek", EditionKind::Tolvek},
        {"dravona", EditionKind::Dravona},
        {"quessel", EditionKind::Quessel},
        {"marvindo", EditionKind::Marvindo},
        {"lindsor", EditionKind::Lindsor},
        {"velmar-dravona", EditionKind::Dravona},  // earlier key in the test order wins
        {"program.velma", EditionKind::Velmar},    // anywhere, also in the extension
        {"xlindsorvelma", EditionKind::Lindsor},
        {"weather", std::nullopt},
        {"", std::nullopt},
    };
    for (const Case& c : cases)
        EXPECT_EQ(DetectEdition(QString::fromLatin1(c.name)), c.edition) << c.name;
}
