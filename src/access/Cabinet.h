#pragma once
// Cabinet archives (MS-ZIP compressed) for the proxy transfer log.
#include <QString>

namespace velmar {

// Packs one file into a new cabinet at cabinetPath (replacing it), under
// the file's own name. The cabinet is readable by its owner only. False
// with the reason on failure; an existing cabinet is then left as it was.
bool WriteCabinet(const QString& sourcePath, const QString& cabinetPath, QString* error = nullptr);

// The proxy log "ProxyFtp.log" in dir, when there is one, packed into the
// cabinet "Proxylog.log" beside it; the log is deleted only after the
// cabinet was written. Returns whether a cabinet was written.
bool PackProxyLog(const QString& dir);

} // namespace velmar
