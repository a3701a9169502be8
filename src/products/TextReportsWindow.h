#pragma once
// The text reports window: a side bar of folders and items chooses the
// report, which is shown read-only in a fixed-pitch view and printed whole or
// through the print preview.
#include "products/TextReports.h"

#include <QDialog>
#include <functional>

class QLabel;
class QListWidget;
class QMenu;
class QPlainTextEdit;
class QStatusBar;
class QToolBar;
class QToolBox;
class QToolButton;

namespace velmar {

struct ProgramState;

class TextReportsWindow : public QDialog {
    Q_OBJECT

public:
    // Opens on the current reports when the state's TextMode is set, else
    // on the forecasts. `size`: the main window's size.
    TextReportsWindow(ProgramState& state, QSize size, QWidget* parent = nullptr);

    std::function<void(const QString& topic)> ShowHelp;

    // Handlers and operations under the window's own names.
    void activated();
    void ShowReport(const ReportView& view);
    void ShowTextFile(const QString& path);
    void itemClicked(int folder, int position);
    void folderChanged(int folder);
    void itemHovered(int folder, int position);
    void northClicked();
    void southClicked();
    void printAllClicked();
    void printSelectedClicked();
    void Retranslate();

    const ReportBar& Bar() const { return bar_; }
    QToolBox* SideBar() const { return sideBar_; }
    QListWidget* Folder(int folder) const;
    QPlainTextEdit* Memo() const { return memo_; }
    QStringList Lines() const { return lines_; }
    QString Title() const;
    QString ShownPath() const { return shownPath_; }
    QLabel* InfoBox() const { return infoLabel_; }
    QToolButton* Button(const QString& name) const;
    QMenu* PrintMenu() const { return printMenu_; }
    QMenu* RegionMenu() const { return regionMenu_; }

protected:
    void showEvent(QShowEvent* e) override;
    void changeEvent(QEvent* e) override;
    bool eventFilter(QObject* watched, QEvent* e) override;

private:
    ReportNaming Naming() const;
    void RebuildBar(int activeFolder);
    void Apply(const ReportView& view);
    int ActiveFolder() const;

    ProgramState& s_;
    ReportBar bar_;
    QStringList lines_;
    QString shownPath_;
    ReportView shown_;
    QToolBar* toolBar_ = nullptr;
    QMenu* printMenu_ = nullptr;
    QMenu* regionMenu_ = nullptr;
    QWidget* panel_ = nullptr;
    QLabel* iconLabel_ = nullptr;
    QLabel* titleLabel_ = nullptr;
    QLabel* infoLabel_ = nullptr;
    QToolBox* sideBar_ = nullptr;
    QPlainTextEdit* memo_ = nullptr;
    QStatusBar* statusBar_ = nullptr;
};

// The 32 x 32 icons of the side bar's items, by their number.
QImage ReportIcon(int index, int size = 32);

} // namespace velmar
