#pragma once
// Dial-up connections: a phone-book of entries, asynchronous dialling with
// stage reports, hang-up. Two back ends: NetworkManager through `nmcli` (an
// entry is a NetworkManager connection name) and a scripted stand-in that
// tests and demonstrations drive.
//
//   std::unique_ptr<DialUp> d = MakeDialUp();
//   if (d->Available()) { QString err; QStringList names = d->Entries(&err); }
//
// Every signal is delivered through the event loop, never from inside the
// call that started the work.
#include <QObject>
#include <QString>
#include <QStringList>
#include <functional>
#include <memory>
#include <vector>

namespace velmar {

// Dialling stages, numbered as the classic remote-access connection states
// so that status texts can be chosen by number.
enum DialStage {
    OpeningPort = 0,
    PortOpened = 1,
    ConnectingDevice = 2,
    DeviceConnected = 3,
    Authenticating = 5,
    Authenticated = 14,
};

struct DialParameters {
    QString entry;       // phone-book entry (NetworkManager connection name)
    QString phoneNumber; // dial-in number; informational where the entry holds its own
    QString user;
    QString password;    // never logged, never put on a command line
};

class DialUp : public QObject {
    Q_OBJECT
public:
    ~DialUp() override = default;

    // Whether a dial-up service exists on this machine at all; without it
    // nothing is dialled or hung up.
    virtual bool Available() const = 0;
    // The phone-book entries; on failure an empty list and the error text.
    virtual QStringList Entries(QString* error = nullptr) = 0;
    // Whether the entry's line is up now.
    virtual bool IsConnected(const QString& entry) = 0;
    // Starts dialling and returns at once; progress arrives as stage(),
    // then connected() or error().
    virtual void Dial(const DialParameters& parameters) = 0;
    // Hangs up the line dialled here (or the entry's line) and waits until it
    // is down; disconnected() follows when it was up.
    virtual void HangUp() = 0;
    // Readable text of an error code reported by error().
    virtual QString ErrorText(int code) const = 0;
    // The back end's own text for a stage (used for stages without a text of ours).
    virtual QString StageText(int stage) const;

    // Phone-book editing. Each returns false with the error text on failure.
    virtual bool CanEditEntries() const { return false; }
    virtual bool NewEntry(QString* error);
    virtual bool EditEntry(const QString& entry, QString* error);
    virtual bool DeleteEntry(const QString& entry, QString* error);

    // Whether the line stays up when this object is destroyed (default: it stays).
    void SetHangUpOnDestroy(bool on) { hangUpOnDestroy_ = on; }
    bool HangUpOnDestroy() const { return hangUpOnDestroy_; }

signals:
    void stage(int stage, const QString& text);
    void error(int code, const QString& text);
    void connected();
    void disconnected();

protected:
    bool hangUpOnDestroy_ = false;
};

// NetworkManager through the `nmcli` command. Copes with nmcli missing
// (Available() is false then).
class NmcliDialUp : public DialUp {
    Q_OBJECT
public:
    explicit NmcliDialUp(QString program = QStringLiteral("nmcli"));
    ~NmcliDialUp() override;
    bool Available() const override;
    QStringList Entries(QString* error = nullptr) override;
    bool IsConnected(const QString& entry) override;
    void Dial(const DialParameters& parameters) override;
    void HangUp() override;
    QString ErrorText(int code) const override;
    bool CanEditEntries() const override;
    bool NewEntry(QString* error) override;
    bool EditEntry(const QString& entry, QString* error) override;
    bool DeleteEntry(const QString& entry, QString* error) override;

private:
    void Poll();
    struct Private;
    std::unique_ptr<Private> d;
};

// A scripted dial-up service: every dial plays the script, one step per
// event-loop turn (or after its delay).
class ScriptedDialUp : public DialUp {
    Q_OBJECT
public:
    struct Step {
        enum Kind { Stage, Error, Connected, Disconnected } kind;
        int value = 0; // stage number or error code
        int delayMs = 0;
    };
    ScriptedDialUp();
    ~ScriptedDialUp() override;

    // Builds one from a description:
    //   "entries=Boat GSM|Harbour;dial=0,1,2,3,5,14,connected;up=0;available=1"
    // A dial item is a stage number, "connected", "disconnected" or "error:CODE".
    static std::unique_ptr<ScriptedDialUp> FromDescription(const QString& text);

    bool available = true;
    QStringList entries;
    QString entriesError; // non-empty: Entries() fails with it
    std::vector<Step> script{{Step::Stage, OpeningPort},      {Step::Stage, PortOpened},
                             {Step::Stage, ConnectingDevice}, {Step::Stage, DeviceConnected},
                             {Step::Stage, Authenticating},   {Step::Stage, Authenticated},
                             {Step::Connected}};
    bool lineUp = false;

    // What was asked of it.
    std::vector<DialParameters> dials;
    int hangUps = 0;
    QStringList deleted;
    int created = 0, edited = 0;

    bool Available() const override { return available; }
    QStringList Entries(QString* error = nullptr) override;
    bool IsConnected(const QString& entry) override;
    void Dial(const DialParameters& parameters) override;
    void HangUp() override;
    QString ErrorText(int code) const override;
    bool CanEditEntries() const override { return true; }
    bool NewEntry(QString* error) override;
    bool EditEntry(const QString& entry, QString* error) override;
    bool DeleteEntry(const QString& entry, QString* error) override;

private:
    void PlayFrom(std::size_t index, int generation);
    int generation_ = 0;
};

// The dial-up service to use: the scripted one when VELMAR_FAKE_DIALUP is set
// in the environment (its value is a description, see ScriptedDialUp) or a
// test installed a factory; NetworkManager otherwise.
std::unique_ptr<DialUp> MakeDialUp();
// Installs a factory for MakeDialUp (nullptr restores the default).
void SetDialUpFactory(std::function<std::unique_ptr<DialUp>()> factory);

} // namespace velmar
