#pragma once
// A shared library loaded at its first use instead of at start-up. The
// program links only what every run needs; the file-transfer, cabinet and
// PDF libraries (and their dozens of dependencies) are loaded when a
// transfer, a proxy log or a PDF chart first asks for them, so the main
// menu comes up without waiting for them.
#include <QString>
#include <QStringList>

namespace velmar {

class LazyLibrary {
public:
    // The file names to try, in order ("libcurl.so.4").
    explicit LazyLibrary(QStringList names) : names_(std::move(names)) {}
    ~LazyLibrary();
    LazyLibrary(const LazyLibrary&) = delete;
    LazyLibrary& operator=(const LazyLibrary&) = delete;

    // Loads the library on the first call; false when none of the names loads.
    bool Load();
    // A symbol of the library or of the libraries it uses; nullptr when absent.
    void* Symbol(const char* name);
    template <typename F> F Function(const char* name) { return reinterpret_cast<F>(Symbol(name)); }
    // Fills a function pointer with the symbol; false when it is missing.
    template <typename F> bool Resolve(F& slot, const char* name)
    {
        slot = Function<F>(name);
        return slot != nullptr;
    }
    QString Error() const { return error_; }

private:
    QStringList names_;
    void* handle_ = nullptr;
    bool tried_ = false;
    QString error_;
};

} // namespace velmar
