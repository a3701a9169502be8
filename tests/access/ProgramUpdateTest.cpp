/*
 * Tests the signed program update from start to end: the manifest text format, the package check
 * against a key and an installed version, resistance to single changed bytes, the secret key file,
 * and the installation with rollback. The SignedPackage fixture builds a zip with MakeZip and then
 * signs it with SignUpdatePackage, which puts a manifest entry and a signature entry into the
 * archive for CheckUpdatePackage to verify. The Installing fixture lays out bin, user and update
 * folders with linked launchers, plus a plan whose manifest hashes match the staged files. Each
 * fixture owns its QTemporaryDir, so tests share no files.
 */
#include "access/ProgramUpdate.h"
#include "access/PackageArchive.h"
#include "UpdateFixtures.h"

#include <QFileInfo>
#include <QTemporaryDir>
#include <gtest/gtest.h>
#include <unistd.h>

using namespace velmar;
using namespace velmar::test;

namespace {

// Each construction makes a new key pair, so a temporary Keys().pub is a key the fixture's package
// was never signed with.
struct Keys {
    QByteArray pub, secret;
    Keys() { MakeUpdateKeyPair(pub, secret); }
};

// A runnable shell script padded with 3000 bytes, so the "changed" case can alter index 100 and
// the byte-flip test can take a 400-byte prefix, both inside real content.
const QByteArray kProgram = QByteArray("#!/bin/sh\necho new version\n") + QByteArray(3000, 'x');
const QByteArray kHelp = "<html>Hilfe 1.1</html>";

struct SignedPackage : ::testing::Test {
    QTemporaryDir dir;
    Keys keys;
    // Every package path lies inside the fixture's temporary folder; the default name is the one
    // Make signs.
    QString Zip(const QString& name = "XRupdat.zip") const { return dir.path() + "/" + name; }
    // A package of the program and a help page, signed with the test key.
    QString Make(const Entries& files = {{"Velmar", kProgram}, {"velmar49.htm", kHelp}}, const QString& version = "1.0.1",
                 bool stored = false)
    {
        const QString path = Zip();
        // Any package left at the path is removed before a new one is written.
        QFile::remove(path);
        EXPECT_TRUE(MakeZip(path, files, stored));
        QString error;
        // A failed signature streams its error text into the test message instead of failing
        // silently.
        EXPECT_TRUE(SignUpdatePackage(path, keys.secret, version, &error)) << error.toStdString();
        return path;
    }
};

} // namespace

TEST(UpdateManifest, ReadsWhatItWritesAndRefusesAnythingElse)
{
    UpdateManifest m;
    m.version = "1.2.10";
    // A zero-size entry with the hash of empty input is a valid manifest line and must survive the
    // round trip.
    m.files = {{"Velmar", 12, Sha256("a")}, {"velmar49.chm", 0, Sha256("")}};
    UpdateManifest back;
    ASSERT_TRUE(ParseUpdateManifest(FormatUpdateManifest(m), back));
    EXPECT_EQ(back.version, "1.2.10");
    ASSERT_EQ(back.files.size(), 2);
    EXPECT_EQ(back.files[0].name, "Velmar");
    EXPECT_EQ(back.files[0].size, 12);
    EXPECT_EQ(back.files[1].sha256, Sha256(""));

    const QByteArray hash = Sha256("a").toHex();
    // Before parsing, "%H" in each text becomes the hex SHA-256 of "a", so only the part named in
    // the note is wrong. The cases are: empty text, header format 2, no file lines, a non-numeric
    // version, a parent or nested path, a negative size, the same name twice in a different letter
    // case, the signature file listing itself, extra characters before the hash, a double blank,
    // and a name containing a blank.
    const char* const bad[] = {
        "",
        "VELMAR-UPDATE 2\nversion 1\n",
        "VELMAR-UPDATE 1\nversion 1\n",                         // no files
        "VELMAR-UPDATE 1\nversion 1.x\n%H 1 a\n",               // version
        "VELMAR-UPDATE 1\nversion 1\n%H 1 ../a\n",              // a path
        "VELMAR-UPDATE 1\nversion 1\n%H 1 a/b\n",
        "VELMAR-UPDATE 1\nversion 1\n%H -1 a\n",                 // size
        "VELMAR-UPDATE 1\nversion 1\n%H 1 a\n%H 2 A\n",          // twice
        "VELMAR-UPDATE 1\nversion 1\n%H 1 velmar-update.sig\n",  // itself
        "VELMAR-UPDATE 1\nversion 1\nzz%H 1 a\n",                // hash
        "VELMAR-UPDATE 1\nversion 1\n%H  1 a\n",                 // two blanks
        "VELMAR-UPDATE 1\nversion 1\n%H 1 a b\n",
    };
    for (const char* b : bad) {
        QByteArray text(b);
        text.replace("%H", hash);
        SCOPED_TRACE(b);
        UpdateManifest out;
        QString why;
        EXPECT_FALSE(ParseUpdateManifest(text, out, &why));
        // A refusal must also give a reason, because the caller shows that text.
        EXPECT_FALSE(why.isEmpty());
    }
    // Versions compare number by number, not as text, so 10 ranks above 9. A missing trailing part
    // counts as zero, so "1.0" equals "1".
    EXPECT_GT(CompareVersions("1.10", "1.9"), 0);
    EXPECT_EQ(CompareVersions("1.0", "1"), 0);
}

TEST_F(SignedPackage, HoldsOnlyForItsKeyAndItsFiles)
{
    const QString pkg = Make();
    // The third argument is the installed version. Package 1.0.1 passes against 1.0.0 but gives
    // Older against 1.0.2. The build's own ProgramUpdateKey does not accept a package signed with
    // the test key.
    EXPECT_TRUE(CheckUpdatePackage(pkg, keys.pub, "1.0.0").ok());
    EXPECT_EQ(CheckUpdatePackage(pkg, keys.pub).manifest.version, "1.0.1");
    EXPECT_EQ(CheckUpdatePackage(pkg, Keys().pub).status, UpdateCheck::BadSignature);
    EXPECT_EQ(CheckUpdatePackage(pkg, keys.pub, "1.0.2").status, UpdateCheck::Older);
    EXPECT_EQ(CheckUpdatePackage(pkg, ProgramUpdateKey()).status, UpdateCheck::BadSignature);

    // Unsigned, an unlisted extra, a missing file, a changed file under the old manifest.
    ASSERT_TRUE(MakeZip(Zip("plain.zip"), {{"Velmar", kProgram}}));
    EXPECT_EQ(CheckUpdatePackage(Zip("plain.zip"), keys.pub).status, UpdateCheck::NoSignature);
    // Reads the signed manifest bytes out of the package with Python's zipfile, so each case below
    // reuses exactly the signed text with a different set of files.
    const QByteArray manifest = [&] {
        QProcess p;
        p.start(Python(), {"-c", "import zipfile,sys\nsys.stdout.buffer.write(zipfile.ZipFile(sys.argv[1]).read(sys.argv[2]))",
                           pkg, UpdateManifestName});
        p.waitForFinished();
        return p.readAllStandardOutput();
    }();
    // The signature is valid for the unchanged manifest, so each case can fail only on its files
    // and not on the signature.
    const QByteArray sig = SignManifest(manifest, keys.secret);
    struct Case {
        const char* why;
        Entries entries;
        UpdateCheck status;
    };
    QByteArray changed = kProgram;
    changed[100] = 'y';
    // Expected outcomes: an unlisted extra entry gives Unlisted; a listed file that is absent
    // gives Missing; one byte changed at the same size, or one byte appended, gives Mismatch; two
    // entries with the same name make the archive Unreadable.
    const Case cases[] = {
        {"extra", {{"Velmar", kProgram}, {"velmar49.htm", kHelp}, {"evil.txt", "x"}}, UpdateCheck::Unlisted},
        {"missing", {{"Velmar", kProgram}}, UpdateCheck::Missing},
        {"changed", {{"Velmar", changed}, {"velmar49.htm", kHelp}}, UpdateCheck::Mismatch},
        {"longer", {{"Velmar", kProgram + "!"}, {"velmar49.htm", kHelp}}, UpdateCheck::Mismatch},
        {"twice", {{"Velmar", kProgram}, {"Velmar", kProgram}, {"velmar49.htm", kHelp}}, UpdateCheck::Unreadable},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.why);
        Entries e = c.entries;
        // The original manifest and signature are added to every case, so each archive differs
        // from the signed package only in its content entries.
        e << std::pair{UpdateManifestName, manifest} << std::pair{UpdateSignatureName, sig};
        QFile::remove(Zip("t.zip"));
        ASSERT_TRUE(MakeZip(Zip("t.zip"), e));
        const UpdateCheckResult r = CheckUpdatePackage(Zip("t.zip"), keys.pub);
        EXPECT_EQ(r.status, c.status);
        // Every status, including each failure, has a user-facing text.
        EXPECT_FALSE(UpdateCheckText(r).isEmpty());
    }
}

// Any one byte of the package changed: the check refuses it, or what it
// would install is still byte for byte the signed content.
TEST_F(SignedPackage, OneChangedByteNeverGetsOtherContentThrough)
{
    // Stored means uncompressed, so the file bytes appear literally in the archive and a flip
    // inside them changes the content itself instead of breaking a compressed stream. The 400-byte
    // program keeps the loop short, since each byte costs one check.
    const QString pkg = Make({{"Velmar", kProgram.left(400)}, {"velmar49.htm", kHelp}}, "1.0.1", true);
    const QByteArray original = ReadBytes(pkg);
    int refused = 0;
    for (int i = 0; i < original.size(); ++i) {
        QByteArray bytes = original;
        // Flipping the lowest bit changes exactly one byte per run.
        bytes[i] = char(bytes[i] ^ 0x01);
        WriteBytes(Zip("flip.zip"), bytes);
        const UpdateCheckResult r = CheckUpdatePackage(Zip("flip.zip"), keys.pub);
        if (!r.ok()) {
            ++refused;
            continue;
        }
        // Accepted: only bytes outside the signed content (zip times, attributes) changed.
        QTemporaryDir out;
        // A flip the check accepts must still extract to the signed bytes of both files.
        ASSERT_TRUE(ExtractPackage(Zip("flip.zip"), out.path()).ok()) << "byte " << i;
        ASSERT_EQ(ReadBytes(out.path() + "/Velmar"), kProgram.left(400)) << "byte " << i;
        ASSERT_EQ(ReadBytes(out.path() + "/velmar49.htm"), kHelp) << "byte " << i;
    }
    // More than half of all single-byte changes must be refused outright.
    EXPECT_GT(refused, original.size() / 2);
}

TEST_F(SignedPackage, TheSigningToolsKeyFileWorksBothWays)
{
    const QString keyFile = dir.path() + "/k/release.key";
    QDir().mkpath(dir.path() + "/k");
    ASSERT_TRUE(WriteSecretKeyFile(keyFile, keys.secret));
    // The written key file must grant no read permission to group or others.
    EXPECT_EQ(QFileInfo(keyFile).permissions() & (QFile::ReadGroup | QFile::ReadOther), 0);
    QByteArray back;
    ASSERT_TRUE(ReadSecretKeyFile(keyFile, back));
    EXPECT_EQ(back, keys.secret);
    EXPECT_EQ(PublicKeyOf(back), keys.pub);
    WriteBytes(dir.path() + "/k/bad.key", "# comment\nabc\n");
    // A file holding only a comment and a line that is not a key is refused.
    EXPECT_FALSE(ReadSecretKeyFile(dir.path() + "/k/bad.key", back));
    // The build's own key is a real key.
    EXPECT_EQ(ProgramUpdateKey().size(), 32);
    // ProgramUpdateKey must be exactly 32 bytes and not all zero.
    EXPECT_NE(ProgramUpdateKey(), QByteArray(32, '\0'));
}

namespace {

struct Installing : ::testing::Test {
    QTemporaryDir dir;
    QString bin, user, update;
    QByteArray oldProgram = "#!/bin/sh\necho old version\n";
    UpdateInstallPlan plan;
    void SetUp() override
    {
        bin = dir.path() + "/bin/";
        user = dir.path() + "/user/";
        update = dir.path() + "/update/";
        for (const QString& d : {bin, user, update}) QDir().mkpath(d);
        WriteBytes(bin + "Velmar", oldProgram);
        // Qt permission flags for read, write and execute by the owner and for read and execute by
        // group and others, the same as mode 0755.
        QFile::setPermissions(bin + "Velmar", QFile::Permissions(0x7755));
        // The edition launchers: links to the program.
        QFile::link("Velmar", bin + "velmar");
        QFile::link("Velmar", bin + "marvindo");
        WriteBytes(user + "velmar49.htm", "<html>old</html>");
        WriteBytes(update + "Velmar", kProgram);
        WriteBytes(update + "velmar49.htm", kHelp);
        // notes.bin is listed in the manifest, but it is neither the program nor a user-file kind,
        // so the install must leave it in the update folder.
        WriteBytes(update + "notes.bin", "stays");
        plan.updateDir = update;
        plan.executable = bin + "Velmar";
        plan.userDir = user;
        plan.manifest.version = "1.0.1";
        // Each entry's size and hash match the staged file. Later cases rewrite staged files to
        // break or renew that match.
        plan.manifest.files = {{"Velmar", kProgram.size(), Sha256(kProgram)},
                               {"velmar49.htm", kHelp.size(), Sha256(kHelp)},
                               {"notes.bin", 5, Sha256("stays")}};
    }
    // Nothing but the files a test expects: no staged copies left behind.
    QStringList Entries(const QString& d) const
    {
        // Lists files, links included, with hidden and system entries and sorted by name. Leftover
        // temporary copies therefore show up in the comparisons.
        return QDir(d).entryList(QDir::Files | QDir::Hidden | QDir::System, QDir::Name);
    }
};

} // namespace

TEST_F(Installing, ReplacesTheProgramKeepingItsLaunchersAndTheOldOne)
{
    const InstallResult r = InstallProgramUpdate(plan);
    ASSERT_TRUE(r.ok) << r.detail.toStdString();
    EXPECT_EQ(ReadBytes(bin + "Velmar"), kProgram);
    // Reading through the link proves the launcher now resolves to the new program.
    EXPECT_EQ(ReadBytes(bin + "velmar"), kProgram) << "the launcher reaches the new program";
    EXPECT_EQ(ReadBytes(bin + "marvindo"), kProgram);
    EXPECT_TRUE(QFileInfo(bin + "Velmar").permissions() & QFile::ExeOwner);
    EXPECT_TRUE(QFileInfo(bin + "Velmar").permissions() & QFile::ExeOther);
    EXPECT_EQ(ReadBytes(bin + "Velmar.old"), oldProgram);
    EXPECT_EQ(ReadBytes(user + "velmar49.htm"), kHelp);
    // Exactly these four names must remain: the program, its backup and the two links.
    EXPECT_EQ(Entries(bin), QStringList({"Velmar", "Velmar.old", "marvindo", "velmar"}));
    EXPECT_EQ(Entries(user), QStringList({"velmar49.htm"})) << "other kinds of files stay in the update folder";
    QProcess run;
    run.start(bin + "velmar", {});
    ASSERT_TRUE(run.waitForFinished(5000));
    EXPECT_EQ(run.readAllStandardOutput(), "new version\n");

    // A second update replaces the program again; the previous ".old" makes way.
    WriteBytes(update + "Velmar", oldProgram);
    plan.manifest.files = {{"Velmar", oldProgram.size(), Sha256(oldProgram)}};
    ASSERT_TRUE(InstallProgramUpdate(plan).ok);
    EXPECT_EQ(ReadBytes(bin + "Velmar"), oldProgram);
    EXPECT_EQ(ReadBytes(bin + "Velmar.old"), kProgram);
}

TEST_F(Installing, AnyFailurePutsEverythingBack)
{
    const auto before = Checksums(dir.path());
    // The second move fails: the program already replaced goes back.
    plan.beforeMove = [](int step, const QString&) { return step != 1; };
    InstallResult r = InstallProgramUpdate(plan);
    EXPECT_FALSE(r.ok);
    // Checksums cover the whole tree, the update folder included, so the rollback must restore
    // every file exactly.
    EXPECT_EQ(Checksums(dir.path()), before);
    EXPECT_EQ(Entries(bin), QStringList({"Velmar", "marvindo", "velmar"}));
    EXPECT_TRUE(QFileInfo(bin + "Velmar").permissions() & QFile::ExeOwner);

    // A file in the update folder that no longer matches the checked manifest.
    plan.beforeMove = nullptr;
    WriteBytes(update + "velmar49.htm", "<html>changed after the check</html>");
    r = InstallProgramUpdate(plan);
    EXPECT_FALSE(r.ok);
    // The detail names the first staged file whose content no longer matches the checked manifest,
    // and nothing is moved.
    EXPECT_EQ(r.detail, "velmar49.htm");
    EXPECT_EQ(ReadBytes(bin + "Velmar"), oldProgram);
    EXPECT_EQ(Entries(bin), QStringList({"Velmar", "marvindo", "velmar"}));
    EXPECT_EQ(Entries(user), QStringList({"velmar49.htm"}));

    // A target that is no plain file is never replaced.
    WriteBytes(update + "velmar49.htm", kHelp);
    QFile::remove(user + "velmar49.htm");
    // A folder now stands where the help file would go, so the install must refuse it.
    QDir().mkpath(user + "velmar49.htm");
    EXPECT_FALSE(InstallProgramUpdate(plan).ok);
    EXPECT_EQ(ReadBytes(bin + "Velmar"), oldProgram);
}

TEST(UpdateTargets, ProgramAndHelpFilesOnly)
{
    // The program must match the executable's name exactly, letter case included. The lower-case
    // launcher name is not a target.
    EXPECT_EQ(TargetOf("Velmar", "Velmar"), UpdateTarget::Program);
    EXPECT_EQ(TargetOf("velmar", "Velmar"), UpdateTarget::None);
    // User files are matched by kind regardless of letter case, so .CHM and .txt qualify and a
    // shared library does not.
    EXPECT_EQ(TargetOf("Velmar49.CHM", "Velmar"), UpdateTarget::UserFile);
    EXPECT_EQ(TargetOf("Haefen.txt", "Velmar"), UpdateTarget::UserFile);
    EXPECT_EQ(TargetOf("libx.so", "Velmar"), UpdateTarget::None);
    EXPECT_EQ(OldProgramPath("/a/Velmar"), "/a/Velmar.old");
    // Any extension of the program is replaced by ".old", not appended to.
    EXPECT_EQ(OldProgramPath("/a/Velmar.exe"), "/a/Velmar.old");
}
