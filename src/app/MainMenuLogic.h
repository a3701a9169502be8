#pragma once
// The main menu's edition table and its hover behaviour, apart from the
// widgets so they can be checked on their own.
#include "data/Edition.h"

#include <QString>
#include <QStringList>
#include <array>

namespace velmar {

struct EditionInfo {
    QString title;         // application title
    QString picture;       // edition picture beside the program
    QString captionPrefix; // window caption before the version; empty: the window's own caption
    QString helpGerman, helpEnglish; // help files; English may be empty
};

EditionInfo InfoFor(EditionKind edition);
// The help file for the configured language: English only for "44" and
// when the edition has one.
QString HelpFileFor(EditionKind edition, const QString& language);

// The help file "stem.htm" as the program opens it: a compiled "stem.chm"
// that an update brought wins over the HTML page that ships with the program.
struct ProgramState;
QString HelpFilePath(const ProgramState& s, const QString& helpFile);
// The names a help file may arrive under in an update: "stem.htm", "stem.chm".
QStringList HelpFileNames(const QString& helpFile);

// Hover and click state of the menu entries MMlabel1..MMlabel13.
class MenuHover {
public:
    enum class Colour { Navy, Red };
    explicit MenuHover(EditionKind edition) : edition_(edition) { visible_.fill(false); colour_.fill(Colour::Navy); }

    void EnterMain(int n, bool enabled);
    void LeaveMain(int n, bool enabled);
    void ClickMain(int n);
    void EnterSub(int n);
    void LeaveSub(int n);
    // The pointer moved over the window; insideSubArea: within SubMenuArea.
    void Move(bool insideSubArea);
    // A product window closed: the lock ends (not after route planning).
    void Unlock() { lock_ = false; }

    bool Visible(int n) const { return visible_.at(static_cast<std::size_t>(n)); }
    bool Enabled12() const { return edition_ != EditionKind::Tolvek; }
    Colour ColourOf(int n) const { return colour_.at(static_cast<std::size_t>(n)); }
    bool MenuLock() const { return lock_; }
    bool InSubMenu() const { return inSub_; }

private:
    enum class Set { Akt, Vhs, None };
    void Show(Set set);
    EditionKind edition_;
    std::array<bool, 14> visible_;
    std::array<Colour, 14> colour_;
    bool lock_ = false, inSub_ = false;
};

} // namespace velmar
