#pragma once
// What the update tests share: real zip files (Python's zipfile), small
// forecast files, checksums of a folder, and a view of the update
// procedure that fetches through the real transfer session.
#include "FtpPeer.h"

#include "access/TransferSession.h"
#include "access/UpdateProcedure.h"
#include "data/DateTime.h"
#include "data/ProgramState.h"
#include "data/RecordFile.h"

#include <QCryptographicHash>
#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QProcess>
#include <functional>
#include <map>

namespace velmar::test {

using Entries = QList<std::pair<QString, QByteArray>>;

// A zip archive made by Python's zipfile (deflated unless stored).
inline bool MakeZip(const QString& path, const Entries& entries, bool stored = false)
{
    QJsonArray list;
    for (const auto& [name, bytes] : entries)
        list.append(QJsonArray{name, QString::fromLatin1(bytes.toBase64())});
    QProcess p;
    p.start(Python(), {QStringLiteral("-c"),
                       QStringLiteral("import zipfile,sys,json,base64\n"
                                      "e=json.load(sys.stdin)\n"
                                      "m=zipfile.ZIP_STORED if sys.argv[2]=='1' else zipfile.ZIP_DEFLATED\n"
                                      "with zipfile.ZipFile(sys.argv[1],'w',m) as z:\n"
                                      "  for n,b in e: z.writestr(n, base64.b64decode(b))\n"),
                       path, stored ? QStringLiteral("1") : QStringLiteral("0")});
    p.write(QJsonDocument(list).toJson());
    p.closeWriteChannel();
    return p.waitForFinished(10000) && p.exitCode() == 0;
}

inline QByteArray ReadBytes(const QString& path)
{
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

inline void WriteBytes(const QString& path, const QByteArray& bytes)
{
    QDir().mkpath(QFileInfo(path).absolutePath());
    QFile f(path);
    if (f.open(QIODevice::WriteOnly)) f.write(bytes);
}

// A forecast file of one station with four six-hourly slots from the base time.
inline QByteArray ForecastFile(int year, int month, int day, int hour, double wind = 12)
{
    StationRecord r;
    r.StationId = QStringLiteral("EDDH");
    r.StationName = QStringLiteral("Hamburg");
    r.Latitude = 53.63;
    r.Longitude = 9.99;
    for (int i = 1; i <= 4; ++i) {
        r.Times[i] = EncodeDateTime(year, month, day, hour) + (i - 1) * 0.25;
        r.WindDirection[i] = 270 + i;
        r.WindSpeed[i] = wind + i;
        r.Pressure[i] = 1012.4 + i;
        r.AirTemperature[i] = 14.6 - i;
        r.TotalCloud[i] = i;
        r.CurrentDirection[i] = 90.5;
        r.CurrentSpeed[i] = 1.5;
    }
    RecordFileWriter w;
    w.Station(r, 2, 6, 4);
    return w.Bytes();
}

// Every file below dir (relative path -> SHA-256).
inline std::map<QString, QByteArray> Checksums(const QString& dir)
{
    std::map<QString, QByteArray> sums;
    QDirIterator it(dir, QDir::Files | QDir::Hidden | QDir::System, QDirIterator::Subdirectories);
    while (it.hasNext()) {
        const QString path = it.next();
        sums[QDir(dir).relativeFilePath(path)] = QCryptographicHash::hash(ReadBytes(path), QCryptographicHash::Sha256);
    }
    return sums;
}

// Shows nothing; remembers the messages of the transfer.
struct SilentTransferView : TransferView {
    QStringList notes;
    void SetStatus(const QString&) override {}
    void SetConnectionText(const QString&) override {}
    void SetFileText(const QString&) override {}
    void SetProgress(int) override {}
    void Notify(Box, const QString& text) override { notes << text; }
    bool Ask(Box, const QString&) override { return true; }
    void Finished(int) override {}
};

// The procedure's view in the tests: the real transfer session against a
// server on 127.0.0.1, answers given in advance, and what was asked of it.
struct TestUpdateView : UpdateView {
    ProgramState& s;
    explicit TestUpdateView(ProgramState& state) : s(state) {}
    QStringList labels;          // progress labels as they were shown
    QStringList transferNotes;   // messages of the transfer
    QStringList asked;           // OK/Cancel questions
    bool answer = true;
    int transfers = 0, settingsWritten = 0, informationShown = 0;
    bool ended = false, running = false, visibleProgress = false;
    std::function<bool()> chooseArea = [] { return false; };
    std::function<void()> duringTransfer;

    void ShowProgress(const QString& label, int) override
    {
        if (labels.isEmpty() || labels.last() != label) labels << label;
        visibleProgress = true;
    }
    void HideProgress() override { visibleProgress = false; }
    bool AskOkCancel(const QString& text) override
    {
        asked << text;
        return answer;
    }
    int Transfer(const QStringList& list, const QString& file) override
    {
        ++transfers;
        if (duringTransfer) duringTransfer();
        TransferRequest r = RequestFromState(s, list, file);
        r.closeDelayMs = 10;
        SilentTransferView quiet;
        const int outcome = RunTransfer(r, quiet);
        transferNotes << quiet.notes;
        return outcome;
    }
    bool ChooseArea() override { return chooseArea(); }
    void ShowInformation() override { ++informationShown; }
    bool WriteSettings() override
    {
        ++settingsWritten;
        return true;
    }
    void EndProgram() override { ended = true; }
    void SetRunning(bool r) override { running = r; }
};

// Settings that reach a server on 127.0.0.1 at once.
inline void ServerSettings(Settings& st, const QString& host)
{
    st.Device = QStringLiteral("LAN/DSL");
    st.Connection = ConnectionKind::Lan;
    st.FTPHost = host;
    st.FTPName = QStringLiteral("kunde");
    st.FTPPw = QStringLiteral("geheim");
    st.GruppenName = QStringLiteral("velmar");
    st.GruppenPw = QStringLiteral("demo");
    st.FTPAutomatisch = true;
    st.CloseConnection = true;
    st.FTPPassiveMode = true;
    st.FTPTimeout = 3;
}

} // namespace velmar::test
