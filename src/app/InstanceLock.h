#pragma once
// Refuses a second running copy: a per-user lock that the system releases
// when the process ends, however it ends, so a crash leaves nothing stale.
#include <QString>

namespace velmar {

class InstanceLock {
public:
    // name: the lock's name ("Ostrevan2005"); dir: where the lock file lives
    // (empty: the per-user runtime directory).
    explicit InstanceLock(const QString& name, const QString& dir = QString());
    ~InstanceLock();
    InstanceLock(const InstanceLock&) = delete;
    InstanceLock& operator=(const InstanceLock&) = delete;
    // True when this process holds the lock; false when another one does.
    bool Acquired() const { return fd_ >= 0 && acquired_; }
    QString Path() const { return path_; }

private:
    int fd_ = -1;
    bool acquired_ = false;
    QString path_;
};

} // namespace velmar
