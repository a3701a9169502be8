/*
 * Packs one file into an MS-ZIP cabinet through libgcab. The libgcab functions, and the GLib calls
 * it needs, are looked up in the shared library on first use and kept in a static table.
 * WriteCabinet builds a cabinet holding one folder with one file and streams it into a temporary
 * file beside the target. That file is renamed over the target only after writing and closing both
 * succeeded. GRef drops each GLib object when it leaves scope, so every early return releases what
 * was created, and PackProxyLog removes the proxy log only after its cabinet was written.
 */
#include "access/Cabinet.h"

#include "data/LazyLibrary.h"

// Qt's "signals" keyword would break GLib's headers; this file declares no signals.
#undef signals
#include <libgcab.h>

#include <QFile>
#include <QFileInfo>
#include <cstdio>

namespace velmar {

namespace {

// libgcab and the GLib parts it uses, loaded when the first cabinet is made.
struct Gcab {
    GCabCabinet* (*cabinet_new)();
    GCabFolder* (*folder_new)(GCabCompression);
    GCabFile* (*file_new_with_file)(const gchar*, GFile*);
    gboolean (*folder_add_file)(GCabFolder*, GCabFile*, gboolean, GCancellable*, GError**);
    gboolean (*cabinet_add_folder)(GCabCabinet*, GCabFolder*, GError**);
    gboolean (*cabinet_write_simple)(GCabCabinet*, GOutputStream*, GFileProgressCallback, gpointer, GCancellable*,
                                     GError**);
    GFile* (*file_new_for_path)(const char*);
    GFileOutputStream* (*file_replace)(GFile*, const char*, gboolean, GFileCreateFlags, GCancellable*, GError**);
    gboolean (*output_stream_close)(GOutputStream*, GCancellable*, GError**);
    void (*object_unref)(gpointer);
    void (*error_free)(GError*);
    // True only when every pointer above was found; WriteCabinet checks it first, so a partly
    // filled table is never called.
    bool complete = false;
};

const Gcab& Api()
{
    // The table is filled by this lambda on the first call only; C++ runs a static local's
    // initialiser once, even with concurrent first callers.
    static const Gcab api = [] {
        static LazyLibrary library({QStringLiteral("libgcab-1.0.so.0"), QStringLiteral("libgcab-1.0.so")});
        Gcab g{};
        // Bitwise & evaluates every Resolve call, so each symbol is looked up even after an
        // earlier one is missing; the result is true only if all eleven were found.
        const bool complete =
            library.Resolve(g.cabinet_new, "gcab_cabinet_new") &
            library.Resolve(g.folder_new, "gcab_folder_new") &
            library.Resolve(g.file_new_with_file, "gcab_file_new_with_file") &
            library.Resolve(g.folder_add_file, "gcab_folder_add_file") &
            library.Resolve(g.cabinet_add_folder, "gcab_cabinet_add_folder") &
            library.Resolve(g.cabinet_write_simple, "gcab_cabinet_write_simple") &
            library.Resolve(g.file_new_for_path, "g_file_new_for_path") &
            library.Resolve(g.file_replace, "g_file_replace") &
            library.Resolve(g.output_stream_close, "g_output_stream_close") &
            library.Resolve(g.object_unref, "g_object_unref") &
            library.Resolve(g.error_free, "g_error_free");
        g.complete = complete;
        return g;
    }();
    return api;
}

// Owns one GObject reference and drops it on scope exit. GRefs are only created after
// WriteCabinet's complete check, so object_unref is resolved whenever a destructor runs.
template <class T>
struct GRef {
    T* p = nullptr;
    ~GRef()
    {
        if (p) Api().object_unref(p);
    }
};
} // namespace

bool WriteCabinet(const QString& sourcePath, const QString& cabinetPath, QString* error)
{
    const Gcab& g = Api();
    // Prefers the GLib error's own message over the fallback text, frees the error, and always
    // yields false so call sites can return it directly.
    auto fail = [&](GError* e, const char* what) {
        if (error) *error = QString::fromUtf8(e ? e->message : what);
        if (e) g.error_free(e);
        return false;
    };
    if (!g.complete) return fail(nullptr, "the cabinet library (libgcab) cannot be loaded");
    if (!QFileInfo(sourcePath).isFile()) return fail(nullptr, "no such file");
    GError* e = nullptr;
    GRef<GCabCabinet> cab{g.cabinet_new()};
    GRef<GCabFolder> folder{g.folder_new(GCAB_COMPRESSION_MSZIP)};
    GRef<GFile> in{g.file_new_for_path(QFile::encodeName(sourcePath).constData())};
    // The entry is stored under the bare file name, e.g. "/data/ProxyFtp.log" becomes
    // "ProxyFtp.log" inside the cabinet.
    GRef<GCabFile> entry{g.file_new_with_file(QFileInfo(sourcePath).fileName().toUtf8().constData(), in.p)};
    if (!g.folder_add_file(folder.p, entry.p, FALSE, nullptr, &e)) return fail(e, "cannot add the file");
    if (!g.cabinet_add_folder(cab.p, folder.p, &e)) return fail(e, "cannot add the folder");
    // Written beside the target first, then renamed over it.
    const QString temp = cabinetPath + QStringLiteral(".new");
    GRef<GFile> out{g.file_new_for_path(QFile::encodeName(temp).constData())};
    // Replaces any leftover temporary file, created for the owner only.
    GRef<GFileOutputStream> stream{g.file_replace(out.p, nullptr, FALSE, G_FILE_CREATE_PRIVATE, nullptr, &e)};
    if (!stream.p) return fail(e, "cannot create the cabinet");
    // A file output stream is an output stream (GObject's single inheritance).
    auto* output = reinterpret_cast<GOutputStream*>(stream.p);
    const bool written = g.cabinet_write_simple(cab.p, output, nullptr, nullptr, nullptr, &e);
    // The close gets the error slot only when the write succeeded; after a failed write, e already
    // holds that error and GLib needs an empty slot.
    const bool closed = g.output_stream_close(output, nullptr, written ? &e : nullptr);
    if (!written || !closed) {
        QFile::remove(temp);
        return fail(e, "cannot write the cabinet");
    }
    QFile::setPermissions(temp, QFile::ReadOwner | QFile::WriteOwner);
    // POSIX rename replaces an existing cabinet in one step, so the old cabinet stays whole until
    // the new one is complete.
    if (::rename(QFile::encodeName(temp).constData(), QFile::encodeName(cabinetPath).constData()) != 0) {
        QFile::remove(temp);
        return fail(nullptr, "cannot replace the cabinet");
    }
    return true;
}

// dir is joined without a separator, so it must end with one, e.g. "/data/" gives
// "/data/ProxyFtp.log". False when there is no log or the cabinet failed; in both cases the log
// stays.
bool PackProxyLog(const QString& dir)
{
    const QString log = dir + QStringLiteral("ProxyFtp.log");
    if (!QFileInfo::exists(log)) return false;
    if (!WriteCabinet(log, dir + QStringLiteral("Proxylog.log"))) return false;
    QFile::remove(log);
    return true;
}

} // namespace velmar
