#include "support/TestSupport.h"

#include "data/Edition.h"

#include <QDir>
#include <QFile>

namespace velmar::test {

Installation::Installation(EditionKind edition, const QString& exeName)
{
    ResetState();
    ProgramState& s = State();
    const QString name = exeName.isEmpty() ? LauncherName(edition) : exeName;
    s.ExecutablePath = Dir() + name;
    s.ExecutableName = name;
    s.Edition = edition;
    s.ProgramDir = Dir();
    s.InstallDir = Dir();
    s.UserDir = Dir();
    s.DataDir = DataDir();
    s.BackupDir = Dir() + QStringLiteral("bak/");
    s.UpdateDir = Dir() + QStringLiteral("update/");
    s.ConfigDir = ConfigDir();
    s.settings.Language = QStringLiteral("49");
    QDir().mkpath(s.DataDir);
}

QString ReadAll(const QString& path)
{
    QFile f(path);
    if (!f.open(QIODevice::ReadOnly)) return {};
    return QString::fromUtf8(f.readAll());
}

void WriteAll(const QString& path, const QByteArray& bytes)
{
    QFile f(path);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly)) << path.toStdString();
    f.write(bytes);
}

QStringList CapturedMessages::Texts() const
{
    QStringList l;
    for (const auto& e : sink.entries) l << e.text;
    return l;
}

} // namespace velmar::test
