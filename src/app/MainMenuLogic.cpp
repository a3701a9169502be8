/*
 * Maps each edition to its title, picture, caption prefix and help files, and picks the help file
 * by language. MenuHover keeps the main menu's hover state: which entries are red, which
 * sub-entries show, and a lock that freezes both after a click on entry 1 or 2.
 */
#include "app/MainMenuLogic.h"

#include "data/ProgramState.h"

#include <QFileInfo>

namespace velmar {

EditionInfo InfoFor(EditionKind e)
{
    switch (e) {
    case EditionKind::Tolvek:
        return {"TOLVEK", "Tolvek.bmp", "Halvren TOLVEK Informationsystem  ", "tolvek49.htm", ""};
    case EditionKind::Dravona:
        return {"DRAVONA", "Dravona.bmp", "Halvren DRAVONA Informationsystem  ", "Dravona49.htm", "Dravona44.htm"};
    case EditionKind::Quessel:
        return {"QUESSEL", "Quessel.bmp", "Halvren QUESSEL Informationsystem  ", "Dravona49.htm", "Dravona44.htm"};
    case EditionKind::Lindsor:
        return {"LINDSOR-VELMAR", "Lindsor.bmp", "Halvren VELMAR-Lindsor Informationsystem  ", "lindsor49.htm",
                "lindsor44.htm"};
    case EditionKind::Marvindo:
        return {"MARVINDO-VELMAR", "Marvindo.bmp", "Halvren VELMAR-Marvindo Informationsystem  ", "marvindo49.htm",
                "marvindo44.htm"};
    case EditionKind::Ostrevan:
        return {"Ostrevan", "Ostrevan.bmp", "Halvren Ostrevan Informationsystem  ", "ostrevan49.htm", "ostrevan44.htm"};
    case EditionKind::Velmar:
        return {"VELMAR", "Velmar.bmp", "", "velmar49.htm", "velmar44.htm"};
    }
    return {};
}

QString HelpFileFor(EditionKind edition, const QString& language)
{
    const EditionInfo info = InfoFor(edition);
    // Dravona with "44" gives "Dravona44.htm"; Tolvek with "44" gives "tolvek49.htm", because its
    // English name is empty.
    return language == QLatin1String("44") && !info.helpEnglish.isEmpty() ? info.helpEnglish : info.helpGerman;
}

QStringList HelpFileNames(const QString& helpFile)
{
    if (helpFile.isEmpty()) return {};
    // "Dravona49.htm" gives "Dravona49.htm" and "Dravona49.chm".
    const QString stem = QFileInfo(helpFile).completeBaseName();
    return {stem + QStringLiteral(".htm"), stem + QStringLiteral(".chm")};
}

QString HelpFilePath(const ProgramState& s, const QString& helpFile)
{
    const QStringList names = HelpFileNames(helpFile);
    // The .htm name is returned without checking that it exists.
    if (names.size() == 2 && QFileInfo::exists(s.ProgramFile(names[1]))) return s.ProgramFile(names[1]);
    return s.ProgramFile(helpFile);
}

void MenuHover::Show(Set set)
{
    for (int n : {6, 7, 8}) visible_[std::size_t(n)] = set == Set::Akt;
    for (int n : {10, 11, 12, 13}) visible_[std::size_t(n)] = set == Set::Vhs;
    visible_[9] = false; // "Info vom Sysop" stays hidden
    if (edition_ == EditionKind::Dravona) visible_[13] = false;
}

void MenuHover::EnterMain(int n, bool enabled)
{
    // While locked, hovering changes nothing; a disabled entry 1 ignores the pointer.
    if (lock_ || (n == 1 && !enabled)) return;
    // Every entry turns navy, the sub-entries too: one hidden while the
    // pointer rested on it never got its leave.
    for (int i = 1; i <= 13; ++i) colour_[std::size_t(i)] = Colour::Navy;
    colour_[std::size_t(n)] = Colour::Red;
    // Entry 4 keeps the sub-entries as they are; entries 3 and 5 hide them.
    switch (n) {
    case 1: Show(Set::Akt); break;
    case 2: Show(Set::Vhs); break;
    case 3:
    case 5: Show(Set::None); break;
    default: break;
    }
}

void MenuHover::LeaveMain(int n, bool enabled)
{
    if (lock_ || (n == 1 && !enabled)) return;
    colour_[std::size_t(n)] = Colour::Navy;
}

void MenuHover::ClickMain(int n)
{
    if (lock_) return;
    if (n == 1) Show(Set::Akt);
    else if (n == 2) Show(Set::Vhs);
    else return;
    // The lock ends through LeaveSub, through Move out of the sub area after a sub-entry was
    // entered, or through Unlock.
    lock_ = true;
}

void MenuHover::EnterSub(int n)
{
    // Works even while locked, so sub-entries shown by a click still highlight.
    colour_[std::size_t(n)] = Colour::Red;
    inSub_ = true;
}

void MenuHover::LeaveSub(int n)
{
    colour_[std::size_t(n)] = Colour::Navy;
    lock_ = false;
}

void MenuHover::Move(bool insideSubArea)
{
    // Leaving the area without having entered a sub-entry keeps the lock.
    if (inSub_ && !insideSubArea) {
        lock_ = false;
        inSub_ = false;
    }
}

} // namespace velmar
