#include "data/LazyLibrary.h"

#include <QFile>
#include <dlfcn.h>

namespace velmar {

LazyLibrary::~LazyLibrary()
{
    // Kept loaded to the end of the process: callbacks into it may still be
    // registered (the transfer library's global state, GLib's types).
}

bool LazyLibrary::Load()
{
    if (tried_) return handle_ != nullptr;
    tried_ = true;
    for (const QString& name : names_) {
        handle_ = ::dlopen(QFile::encodeName(name).constData(), RTLD_NOW | RTLD_LOCAL);
        if (handle_) return true;
        const char* why = ::dlerror();
        error_ = why ? QString::fromLocal8Bit(why) : name + QStringLiteral(": cannot be loaded");
    }
    return false;
}

void* LazyLibrary::Symbol(const char* name)
{
    if (!Load()) return nullptr;
    return ::dlsym(handle_, name);
}

} // namespace velmar
