/*
 * Takes an exclusive, non-blocking flock on a per-user lock file; the lock lasts as long as the
 * descriptor stays open, and the destructor closes it.
 */
#include "app/InstanceLock.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <sys/stat.h>
#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

namespace velmar {

InstanceLock::InstanceLock(const QString& name, const QString& dir)
{
    QString d = dir;
    if (d.isEmpty()) {
        const QString runtime = qEnvironmentVariable("XDG_RUNTIME_DIR");
        // Falls back to "<temp>/velmar-<uid>" when XDG_RUNTIME_DIR is unset or is not a directory.
        d = !runtime.isEmpty() && QFileInfo(runtime).isDir()
                ? runtime
                : QDir::tempPath() + QStringLiteral("/velmar-%1").arg(::getuid());
    }
    if (!QFileInfo(d).isDir()) {
        QDir().mkpath(d);
        ::chmod(QFile::encodeName(d).constData(), 0700);
    }
    path_ = d + QLatin1Char('/') + name + QStringLiteral(".lock");
    // O_CLOEXEC keeps child processes from inheriting the descriptor, and with it the lock.
    fd_ = ::open(QFile::encodeName(path_).constData(), O_RDWR | O_CREAT | O_CLOEXEC, 0600);
    if (fd_ < 0) {
        // Without a lock file there is nothing to guard with; let this copy run.
        acquired_ = true;
        return;
    }
    acquired_ = ::flock(fd_, LOCK_EX | LOCK_NB) == 0;
}

InstanceLock::~InstanceLock()
{
    if (fd_ >= 0) ::close(fd_); // closing releases the lock
}

} // namespace velmar
