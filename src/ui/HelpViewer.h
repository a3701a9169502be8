#pragma once
// The help viewer: the help pages are HTML files beside the program, shown in
// a small browser window of their own and opened at a topic (an anchor name:
// "inhalt" for the contents, the windows' help contexts such as "200").
//
// Help windows belong to themselves: each deletes itself when it is closed.
// A registry keeps track of the open ones (without owning them), so that the
// main window can close them all when it closes.
#include "data/Edition.h"

#include <QString>
#include <QUrl>
#include <QWidget>
#include <vector>

class QTextBrowser;
class QToolButton;

namespace velmar {

class HelpViewer : public QWidget {
    Q_OBJECT
public:
    explicit HelpViewer(QWidget* parent = nullptr);

    // While a modal window runs, a window of the desktop cannot be used; the
    // help then belongs to the modal window (nullptr: to the desktop). When
    // that window hides, the help moves on to the desktop and stays open.
    void AttachTo(QWidget* modal);

    // Shows the file (an absolute path) at the topic; an empty topic shows the
    // top of the page. A file that cannot be read shows the viewer's own
    // message instead.
    void ShowTopic(const QString& filePath, const QString& topic);

    QString FilePath() const { return filePath_; }
    // The topic shown last (the anchor of the browser's source).
    QString Topic() const;
    bool FileMissing() const { return missing_; }
    QTextBrowser* Browser() const { return browser_; }
    // Closed by the user or by CloseAllHelpWindows, waiting for its deletion.
    bool IsClosing() const { return closing_; }

protected:
    void changeEvent(QEvent* event) override;
    void closeEvent(QCloseEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void GoHome();
    void ShowMissing();
    void UpdateCaption();
    void Retranslate();

    QTextBrowser* browser_ = nullptr;
    QToolButton* back_ = nullptr;
    QToolButton* forward_ = nullptr;
    QToolButton* home_ = nullptr;
    QString filePath_;
    bool missing_ = false;
    bool closing_ = false;
};

// Opens a help file at a topic and returns its window (not owned by the
// caller; it deletes itself when closed). A relative name is looked up in the
// program directory. A window that already shows the same file is reused,
// moved to the topic and raised.
HelpViewer* OpenHelp(const QString& helpFile, const QString& topic = {});

// Closes every open help window.
void CloseAllHelpWindows();

// The open help windows, oldest first (not owned).
std::vector<HelpViewer*> OpenHelpWindows();

// The absolute path of a help file name: a relative name is taken from the
// program directory (or, without one, the executable's directory).
QString ResolveHelpFile(const QString& helpFile);



} // namespace velmar
