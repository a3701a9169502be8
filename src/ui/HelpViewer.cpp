/*
 * Help windows that show plain HTML files or the pages of compiled help archives in a text browser
 * with back, forward and contents buttons. OpenHelp resolves the file against the program folder.
 * It reuses an open window on the same file, compared by canonical path, or else registers a new
 * one. It attaches the window to the active modal window. ShowTopic checks the file and opens a
 * compiled archive once per path. It then sets either a file URL with the topic as anchor or a
 * "chm:" URL, which loadResource serves from the archive. An unusable file shows a message page
 * kept out of the history.
 */
#include "ui/HelpViewer.h"

#include "data/ProgramState.h"
#include "data/TextFiles.h"
#include "data/Translation.h"
#include "ui/ChmArchive.h"

#include <QApplication>
#include <QCloseEvent>
#include <QCoreApplication>
#include <QDir>
#include <QEvent>
#include <QFile>
#include <QFileInfo>
#include <QHBoxLayout>
#include <QKeySequence>
#include <QPointer>
#include <QShortcut>
#include <QStringDecoder>
#include <QStyle>
#include <QTextBrowser>
#include <QToolButton>
#include <QVBoxLayout>
#include <algorithm>

namespace velmar {

namespace {

bool German() { return CurrentLanguage() == Language::German; }

// The open help windows; the windows own themselves.
std::vector<QPointer<HelpViewer>>& Registry()
{
    // A QPointer becomes null when its window deletes itself on close; Prune removes those
    // entries.
    static std::vector<QPointer<HelpViewer>> windows;
    return windows;
}

void Prune()
{
    auto& r = Registry();
    r.erase(std::remove_if(r.begin(), r.end(), [](const QPointer<HelpViewer>& w) { return w.isNull(); }),
            r.end());
}

// A file that does not exist has no canonical path, so it is compared by its cleaned absolute path
// instead.
QString SameFileKey(const QString& path)
{
    const QFileInfo fi(path);
    const QString canonical = fi.canonicalFilePath();
    return canonical.isEmpty() ? QDir::cleanPath(fi.absoluteFilePath()) : canonical;
}

QString DecodeHtml(const QByteArray& bytes)
{
    // A page that names no other encoding is UTF-8 when its bytes are, and
    // otherwise Windows-1252, as help compilers write it.
    const auto encoding = QStringConverter::encodingForHtml(bytes);
    // Only a detected encoding other than UTF-8 is applied here; every other case goes to
    // DecodeText.
    if (encoding && *encoding != QStringConverter::Utf8) {
        QStringDecoder decode(*encoding);
        return decode(bytes);
    }
    return DecodeText(bytes);
}

// Where the program keeps its files, for the help page that explains it.
QString FilesParagraph()
{
    // Folder paths are shown with native separators and HTML-escaped. The heading depends on
    // Installed and the language.
    const ProgramState& s = State();
    const bool de = German();
    const auto row = [](const QString& what, const QString& dir) {
        return QStringLiteral("<tr><td>%1</td><td><tt>%2</tt></td></tr>")
            .arg(what.toHtmlEscaped(), QDir::toNativeSeparators(dir).toHtmlEscaped());
    };
    QString html = QStringLiteral("<p><b>%1</b></p><table cellpadding=\"2\">")
                       .arg(s.Installed ? (de ? QStringLiteral("Dieses Programm läuft installiert.")
                                              : QStringLiteral("This program runs installed."))
                                        : (de ? QStringLiteral("Dieses Programm läuft portabel.")
                                              : QStringLiteral("This program runs portable.")));
    html += row(de ? QStringLiteral("Programmdateien") : QStringLiteral("Program files"), s.ProgramDir);
    html += row(de ? QStringLiteral("Ihre Dateien") : QStringLiteral("Your files"), s.UserDir);
    html += row(de ? QStringLiteral("Daten") : QStringLiteral("Data"), s.DataDir);
    html += row(de ? QStringLiteral("Sicherungen") : QStringLiteral("Backups"), s.BackupDir);
    html += QStringLiteral("</table>");
    return html;
}

// The browser of the help window: plain HTML files beside the program, with
// the current folders filled in, and the pages of compiled help files.
class HelpBrowser : public QTextBrowser {
public:
    using QTextBrowser::QTextBrowser;
    std::unique_ptr<ChmArchive> chm;
    QString chmPath;

    // For "chm:" URLs the path is the archive object. HTML and style sheets are decoded to text,
    // other objects such as pictures come back as raw bytes, and a missing archive or object gives
    // an empty variant. Local HTML files get the marker replaced on every load, so the folders
    // shown are the current ones.
    QVariant loadResource(int type, const QUrl& name) override
    {
        if (name.scheme() == QLatin1String("chm")) {
            if (!chm) return {};
            const auto bytes = chm->Read(name.path());
            if (!bytes) return {};
            if (type == QTextDocument::HtmlResource || type == QTextDocument::StyleSheetResource)
                return DecodeHtml(*bytes);
            return *bytes;
        }
        if (type == QTextDocument::HtmlResource && name.isLocalFile()) {
            QFile f(name.toLocalFile());
            if (f.open(QIODevice::ReadOnly)) {
                QString html = DecodeHtml(f.readAll());
                html.replace(QStringLiteral("<!--velmar:files-->"), FilesParagraph());
                return html;
            }
        }
        return QTextBrowser::loadResource(type, name);
    }
};

// Decided by the extension alone, in any letter case.
bool IsCompiledHelp(const QString& path) { return path.endsWith(QLatin1String(".chm"), Qt::CaseInsensitive); }

} // namespace

// ---------------------------------------------------------------------------

HelpViewer::HelpViewer(QWidget* parent) : QWidget(parent, Qt::Window)
{
    // The filter lets eventFilter follow the owner window when it hides.
    if (parent)
        parent->installEventFilter(this);
    // The window deletes itself on close, which is why the registry holds QPointer.
    setAttribute(Qt::WA_DeleteOnClose);
    setObjectName(QStringLiteral("HelpViewer"));

    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(4, 4, 4, 4);
    layout->setSpacing(4);

    auto* bar = new QHBoxLayout;
    bar->setSpacing(2);
    auto makeButton = [this, bar](QStyle::StandardPixmap icon) {
        auto* b = new QToolButton(this);
        b->setIcon(style()->standardIcon(icon));
        b->setToolButtonStyle(Qt::ToolButtonTextBesideIcon);
        b->setAutoRaise(true);
        bar->addWidget(b);
        return b;
    };
    back_ = makeButton(QStyle::SP_ArrowBack);
    forward_ = makeButton(QStyle::SP_ArrowForward);
    home_ = makeButton(QStyle::SP_DirHomeIcon);
    back_->setObjectName(QStringLiteral("HelpBack"));
    forward_->setObjectName(QStringLiteral("HelpForward"));
    home_->setObjectName(QStringLiteral("HelpHome"));
    bar->addStretch(1);
    layout->addLayout(bar);

    browser_ = new HelpBrowser(this);
    browser_->setObjectName(QStringLiteral("HelpBrowser"));
    browser_->setOpenExternalLinks(true);
    layout->addWidget(browser_, 1);

    back_->setEnabled(false);
    forward_->setEnabled(false);
    connect(back_, &QToolButton::clicked, browser_, &QTextBrowser::backward);
    connect(forward_, &QToolButton::clicked, browser_, &QTextBrowser::forward);
    connect(home_, &QToolButton::clicked, this, &HelpViewer::GoHome);
    connect(browser_, &QTextBrowser::backwardAvailable, back_, &QToolButton::setEnabled);
    connect(browser_, &QTextBrowser::forwardAvailable, forward_, &QToolButton::setEnabled);
    // "chm:" URLs are not local files, so filePath_ keeps the archive path. While the message page
    // is up, filePath_ keeps the requested file.
    connect(browser_, &QTextBrowser::sourceChanged, this, [this](const QUrl& url) {
        // A link may lead to another help file (the other language).
        if (!missing_ && url.isLocalFile())
            filePath_ = url.toLocalFile();
        UpdateCaption();
    });

    auto* escape = new QShortcut(QKeySequence(Qt::Key_Escape), this);
    connect(escape, &QShortcut::activated, this, &QWidget::close);
    auto* backKey = new QShortcut(QKeySequence::Back, this);
    connect(backKey, &QShortcut::activated, browser_, &QTextBrowser::backward);
    auto* forwardKey = new QShortcut(QKeySequence::Forward, this);
    connect(forwardKey, &QShortcut::activated, browser_, &QTextBrowser::forward);

    resize(780, 620);
    Retranslate();
}

void HelpViewer::ShowTopic(const QString& filePath, const QString& topic)
{
    // Set before any check, so the message page names the requested file and GoHome can try it
    // again. An empty file counts as missing.
    filePath_ = filePath;
    const QFileInfo fi(filePath);
    QFile probe(fi.absoluteFilePath());
    if (!fi.isFile() || !probe.open(QIODevice::ReadOnly) || probe.size() == 0) {
        ShowMissing();
        return;
    }
    probe.close();

    QUrl url = QUrl::fromLocalFile(fi.absoluteFilePath());
    if (!topic.isEmpty())
        url.setFragment(topic);
    auto* browser = static_cast<HelpBrowser*>(browser_);
    if (IsCompiledHelp(filePath)) {
        // A compiled help file: its pages are read from the archive; a help
        // context it maps opens its page, any other topic is an anchor on the
        // default page.
        if (browser->chmPath != fi.absoluteFilePath()) {
            auto chm = std::make_unique<ChmArchive>();
            if (!chm->Open(fi.absoluteFilePath()) || chm->DefaultTopic().isEmpty()) {
                ShowMissing();
                return;
            }
            browser->chm = std::move(chm);
            browser->chmPath = fi.absoluteFilePath();
        }
        const QString page = browser->chm->TopicPage(topic);
        // Topic "200" mapped to "start.htm" gives "chm:/start.htm". An unmapped "inhalt" gives the
        // default topic with the fragment "inhalt".
        url = QUrl(QStringLiteral("chm:") + (page.isEmpty() ? browser->chm->DefaultTopic() : page));
        if (page.isEmpty() && !topic.isEmpty()) url.setFragment(topic);
    }
    if (missing_) {
        // The message page is not part of the history.
        missing_ = false;
        browser_->clear();
    }
    browser_->setSource(url);
    if (!topic.isEmpty())
        browser_->scrollToAnchor(topic); // also when the page was already shown at that topic
    UpdateCaption();
}

QString HelpViewer::Topic() const
{
    // Otherwise the URL fragment is returned; for a mapped help context that fragment is empty.
    if (missing_)
        return {};
    return browser_->source().fragment();
}

void HelpViewer::GoHome()
{
    // Does nothing until a file has been asked for. In an archive, "inhalt" is not a number, so it
    // opens the default page at that anchor.
    if (!filePath_.isEmpty())
        ShowTopic(filePath_, QStringLiteral("inhalt"));
}

void HelpViewer::ShowMissing()
{
    // missing_ stays set until ShowTopic gets past its checks for a readable file.
    missing_ = true;
    const QString name = QFileInfo(filePath_).fileName().toHtmlEscaped();
    const QString path = QDir::toNativeSeparators(filePath_).toHtmlEscaped();
    QString html;
    if (German()) {
        html = QStringLiteral(
                   "<h2 style=\"color:#1f3b5c\">Hilfedatei nicht gefunden</h2>"
                   "<p>Die Hilfedatei <b>%1</b> wurde nicht gefunden oder kann nicht gelesen werden.</p>"
                   "<p>Gesucht wurde: <tt>%2</tt></p>"
                   "<p>Die Hilfedateien liegen im Programmverzeichnis. Installieren Sie das Programm "
                   "erneut oder holen Sie das Update-Paket über <i>Neue Daten/Konfig</i>.</p>")
                   .arg(name, path);
    } else {
        html = QStringLiteral(
                   "<h2 style=\"color:#1f3b5c\">Help file not found</h2>"
                   "<p>The help file <b>%1</b> was not found or cannot be read.</p>"
                   "<p>Looked for: <tt>%2</tt></p>"
                   "<p>The help files belong in the program directory. Install the program again "
                   "or fetch the update package with <i>New data/config</i>.</p>")
                   .arg(name, path);
    }
    browser_->setHtml(html);
    // The buttons are disabled because the message page is not part of the history.
    back_->setEnabled(false);
    forward_->setEnabled(false);
    UpdateCaption();
}

void HelpViewer::UpdateCaption()
{
    // The page's own title is used when it has one; otherwise a generic help title in the current
    // language.
    QString title = missing_ ? QString() : browser_->documentTitle().trimmed();
    if (title.isEmpty())
        title = missing_ ? (German() ? QStringLiteral("Hilfe – Datei nicht gefunden")
                                     : QStringLiteral("Help – file not found"))
                         : (German() ? QStringLiteral("Hilfe") : QStringLiteral("Help"));
    setWindowTitle(title);
}

void HelpViewer::Retranslate()
{
    const bool de = German();
    back_->setText(de ? QStringLiteral("Zurück") : QStringLiteral("Back"));
    forward_->setText(de ? QStringLiteral("Vorwärts") : QStringLiteral("Forward"));
    home_->setText(de ? QStringLiteral("Inhalt") : QStringLiteral("Contents"));
    back_->setToolTip(de ? QStringLiteral("Zur vorigen Seite (Alt+Links)")
                         : QStringLiteral("Previous page (Alt+Left)"));
    forward_->setToolTip(de ? QStringLiteral("Zur nächsten Seite (Alt+Rechts)")
                            : QStringLiteral("Next page (Alt+Right)"));
    home_->setToolTip(de ? QStringLiteral("Zum Inhaltsverzeichnis") : QStringLiteral("To the contents"));
    // A shown message page is rebuilt, so its text follows the language too.
    if (missing_)
        ShowMissing();
    else
        UpdateCaption();
}

void HelpViewer::closeEvent(QCloseEvent* event)
{
    // Set before the base close, so a hide of the owner window no longer moves this window.
    closing_ = true;
    QWidget::closeEvent(event);
}

void HelpViewer::AttachTo(QWidget* modal)
{
    if (parentWidget() == modal)
        return;
    if (parentWidget())
        parentWidget()->removeEventFilter(this);
    // Changing the parent hides a widget in Qt, so the visibility and position are saved first and
    // restored afterwards. A null modal makes the window a top-level window of the desktop.
    const bool visible = isVisible();
    const QRect frame = geometry();
    setParent(modal, Qt::Window);
    if (modal)
        modal->installEventFilter(this);
    if (visible) {
        setGeometry(frame);
        show();
    }
}

bool HelpViewer::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == parentWidget() && event->type() == QEvent::Hide && !closing_) {
        // The window the help belonged to goes away: stay with the next modal
        // window, or with the desktop.
        QWidget* next = QApplication::activeModalWidget();
        // The hiding window and the help window itself are never chosen as the new owner; in that
        // case the help goes to the desktop.
        if (next == watched || next == this)
            next = nullptr;
        AttachTo(next);
    }
    return QWidget::eventFilter(watched, event);
}

void HelpViewer::changeEvent(QEvent* event)
{
    if (event->type() == QEvent::LanguageChange)
        Retranslate();
    QWidget::changeEvent(event);
}

// ---------------------------------------------------------------------------

QString ResolveHelpFile(const QString& helpFile)
{
    // An empty name stays empty. A relative name is taken from the program folder, or from the
    // executable's folder while that is unknown.
    if (helpFile.isEmpty())
        return {};
    if (QFileInfo(helpFile).isAbsolute())
        return QDir::cleanPath(helpFile);
    QString dir = State().ProgramDir;
    if (dir.isEmpty())
        dir = QCoreApplication::applicationDirPath();
    return QDir::cleanPath(QDir(dir).absoluteFilePath(helpFile));
}


std::vector<HelpViewer*> OpenHelpWindows()
{
    Prune();
    std::vector<HelpViewer*> open;
    // Windows that are closing are left out, so OpenHelp never reuses one that is about to delete
    // itself.
    for (const auto& w : Registry())
        if (!w->IsClosing())
            open.push_back(w.data());
    return open;
}

HelpViewer* OpenHelp(const QString& helpFile, const QString& topic)
{
    const QString path = ResolveHelpFile(helpFile);
    const QString key = SameFileKey(path);

    // While a modal window runs, a window of the desktop would be blocked; the
    // help then opens as a window of the modal one, so it can be used beside it.
    QWidget* modal = QApplication::activeModalWidget();

    HelpViewer* viewer = nullptr;
    for (HelpViewer* w : OpenHelpWindows()) {
        if (SameFileKey(w->FilePath()) == key) {
            viewer = w;
            break;
        }
    }
    if (!viewer) {
        viewer = new HelpViewer;
        // The registry holds only a guarded pointer; the window owns itself.
        Registry().emplace_back(viewer);
    }
    // A help window that is itself the active modal window is never attached to itself.
    if (viewer != modal)
        viewer->AttachTo(modal);
    viewer->ShowTopic(path, topic);
    viewer->show();
    viewer->raise();
    viewer->activateWindow();
    return viewer;
}

void CloseAllHelpWindows()
{
    Prune();
    // Copy first: closing may change the registry.
    const std::vector<QPointer<HelpViewer>> windows = Registry();
    for (const auto& w : windows)
        if (w)
            w->close();
}

} // namespace velmar
