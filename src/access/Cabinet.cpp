#include "access/Cabinet.h"

// Qt's "signals" keyword would break GLib's headers; this file declares no signals.
#undef signals
#include <libgcab.h>

#include <QFile>
#include <QFileInfo>
#include <cstdio>

namespace velmar {

namespace {
template <class T>
struct GRef {
    T* p = nullptr;
    ~GRef()
    {
        if (p) g_object_unref(p);
    }
};
} // namespace

bool WriteCabinet(const QString& sourcePath, const QString& cabinetPath, QString* error)
{
    auto fail = [&](GError* e, const char* what) {
        if (error) *error = QString::fromUtf8(e ? e->message : what);
        if (e) g_error_free(e);
        return false;
    };
    if (!QFileInfo(sourcePath).isFile()) return fail(nullptr, "no such file");
    GError* e = nullptr;
    GRef<GCabCabinet> cab{gcab_cabinet_new()};
    GRef<GCabFolder> folder{gcab_folder_new(GCAB_COMPRESSION_MSZIP)};
    GRef<GFile> in{g_file_new_for_path(QFile::encodeName(sourcePath).constData())};
    GRef<GCabFile> entry{gcab_file_new_with_file(QFileInfo(sourcePath).fileName().toUtf8().constData(), in.p)};
    if (!gcab_folder_add_file(folder.p, entry.p, FALSE, nullptr, &e)) return fail(e, "cannot add the file");
    if (!gcab_cabinet_add_folder(cab.p, folder.p, &e)) return fail(e, "cannot add the folder");
    // Written beside the target first, then renamed over it.
    const QString temp = cabinetPath + QStringLiteral(".new");
    GRef<GFile> out{g_file_new_for_path(QFile::encodeName(temp).constData())};
    GRef<GFileOutputStream> stream{g_file_replace(out.p, nullptr, FALSE, G_FILE_CREATE_PRIVATE, nullptr, &e)};
    if (!stream.p) return fail(e, "cannot create the cabinet");
    const bool written = gcab_cabinet_write_simple(cab.p, G_OUTPUT_STREAM(stream.p), nullptr, nullptr, nullptr, &e);
    const bool closed = g_output_stream_close(G_OUTPUT_STREAM(stream.p), nullptr, written ? &e : nullptr);
    if (!written || !closed) {
        QFile::remove(temp);
        return fail(e, "cannot write the cabinet");
    }
    QFile::setPermissions(temp, QFile::ReadOwner | QFile::WriteOwner);
    if (::rename(QFile::encodeName(temp).constData(), QFile::encodeName(cabinetPath).constData()) != 0) {
        QFile::remove(temp);
        return fail(nullptr, "cannot replace the cabinet");
    }
    return true;
}

bool PackProxyLog(const QString& dir)
{
    const QString log = dir + QStringLiteral("ProxyFtp.log");
    if (!QFileInfo::exists(log)) return false;
    if (!WriteCabinet(log, dir + QStringLiteral("Proxylog.log"))) return false;
    QFile::remove(log);
    return true;
}

} // namespace velmar
