/*
 * Runs the built velmar-sign-update tool as its own process through a release: it makes a key,
 * prints the public half, signs a zip with a version and checks it. The test then confirms that
 * the program's CheckUpdatePackage accepts what the tool signed. Each run's exit code and output
 * streams come back in a Result.
 */
#include "UpdateFixtures.h"

#include "access/ProgramUpdate.h"

#include <QTemporaryDir>
#include <gtest/gtest.h>

using namespace velmar;
using namespace velmar::test;

namespace {

// The exit code stays -1 when the tool did not exit normally. Both output streams are decoded as
// UTF-8.
struct Result {
    int code = -1;
    QString out, err;
};

Result Tool(const QStringList& args)
{
    QProcess p;
    p.start(QStringLiteral(VELMAR_BIN_DIR "/velmar-sign-update"), args);
    p.waitForFinished(20000);
    return {p.exitStatus() == QProcess::NormalExit ? p.exitCode() : -1, QString::fromUtf8(p.readAllStandardOutput()),
            QString::fromUtf8(p.readAllStandardError())};
}

} // namespace

// A release as the README describes it: make a key, sign the package, check it.
TEST(SignTool, MakesAKeySignsAndChecksAsTheProgramDoes)
{
    QTemporaryDir d;
    const QString key = d.path() + "/release.key", pkg = d.path() + "/XRupdat.zip";
    const Result made = Tool({"--new-key", key});
    ASSERT_EQ(made.code, 0) << made.err.toStdString();
    // The tool prints the public key as hex. Decoded, it must be 32 bytes, and it is the key
    // CheckUpdatePackage checks against below.
    const QByteArray pub = QByteArray::fromHex(made.out.trimmed().toLatin1());
    ASSERT_EQ(pub.size(), 32);
    EXPECT_EQ(Tool({"--public", key}).out.trimmed(), made.out.trimmed());
    EXPECT_EQ(Tool({"--new-key", key}).code, 1) << "an existing key is never overwritten";

    ASSERT_TRUE(MakeZip(pkg, {{"Velmar", "program"}, {"velmar49.chm", "help"}}));
    const Result signedNow = Tool({key, pkg, "--version", "2.0.0"});
    ASSERT_EQ(signedNow.code, 0) << signedNow.err.toStdString();
    const UpdateCheckResult check = CheckUpdatePackage(pkg, pub);
    ASSERT_TRUE(check.ok());
    EXPECT_EQ(check.manifest.version, "2.0.0");
    EXPECT_EQ(check.manifest.files.size(), 2);
    EXPECT_EQ(Tool({"--check", pkg, "--key", made.out.trimmed()}).code, 0);
    // Without --key the tool checks against the key built into it, which is not the fresh one, so
    // it exits with 1.
    EXPECT_EQ(Tool({"--check", pkg}).code, 1) << "signed for another key than the build's";

    // Signing again (a file added) replaces the manifest.
    ASSERT_TRUE(MakeZip(d.path() + "/p2.zip", {{"Velmar", "program"}, {"a folder/x", "y"}}));
    EXPECT_EQ(Tool({key, d.path() + "/p2.zip"}).code, 1) << "only plain file names";
    EXPECT_EQ(Tool({d.path() + "/missing.key", pkg}).code, 1);
    // No arguments at all is a usage error, kept apart from other failures by exit code 2.
    EXPECT_EQ(Tool({}).code, 2);
}
