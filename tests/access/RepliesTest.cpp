/*
 * Tests the parsing helpers of the FTP transfer: a file size read from a STAT reply, a reply code
 * found in error text, package name checks, grouping of multi-line replies, a zip completeness
 * check, host and port splitting, and the login strings of the six proxy forms. The helpers are
 * fed literal inputs. The zip test alone builds its archive with Python, then cuts copies of it
 * short.
 */
#include "access/FtpClient.h"
#include "access/FtpReplies.h"
#include "access/TransferSession.h"

#include <QFile>
#include <QProcess>
#include <QTemporaryDir>
#include <gtest/gtest.h>

using namespace velmar;

// Only the line after the first line feed is read. Its fifth word, split on blanks or tabs, is the
// size, and every non-digit in it counts as 0, so "12k4" gives 1204. A missing word or a value
// over 1 TiB (1099511627776 bytes) gives -1.
TEST(FtpReplies, SizeFromStatusReply)
{
    struct Case {
        const char* reply;
        std::int64_t size;
    } cases[] = {
        // pyftpdlib pads with runs of blanks
        {"213-Status of \"/a.zip\":\n-rw-r--r--   1 owner    group       12345 Dec 15 18:49 a.zip\n213 End", 12345},
        {"213-x\n   -rw-r--r--  1 a b 2048 Jan 1 f\n213 e", 2048}, // leading blanks
        {"213-x\n-rw-r--r--\t1 a b 77 Jan 1 f", 77},               // tabs count as blanks
        {"213-x\n-rw 1 a b 12k4 Jan", 1204},                       // every non-digit is a 0
        {"213-x\n-rw 1 a b 0000000000000000000042 Jan", 42},
        {"213 no line feed at all", -1},
        {"213-x\n-rw 1 a b", -1},                                  // fewer than five words
        {"213-x\n-rw 1 a b 99999999999999999999 Jan", -1},         // past any bound
        {"213-x\n-rw 1 a b 1099511627777 Jan", -1},                // just over 1 TiB
        {"213-x\n\n-rw 1 a b 5 Jan", -1},                          // only the line after the first line feed
    };
    for (const Case& c : cases) EXPECT_EQ(SizeFromStatusReply(QString::fromLatin1(c.reply)), c.size) << c.reply;
}

TEST(FtpReplies, ReplyCodeInErrorText)
{
    struct Case {
        const char* text;
        int code;
    } cases[] = {
        {"550 file not found", 550},
        {"error 4 then 425 Can't open data connection", 425},
        {"Server said: 530 Login incorrect.", 530},
        {"no number here", 0},
        {"42 and 5x", 5},          // the last number read when none reaches 301
        {"3000 is not a reply 450", 450},
    };
    for (const Case& c : cases) EXPECT_EQ(ReplyCodeInText(QString::fromLatin1(c.text)), c.code) << c.text;
}

TEST(FtpReplies, PackageNames)
{
    for (const char* ok : {"XRMainN.zip", "xrreg07.zip", "v_bc-12.zip"}) EXPECT_TRUE(IsSafePackageName(ok)) << ok;
    // Rejected: empty and dot names, path separators, blanks, CR/LF that could inject a command,
    // non-ASCII letters and wildcards.
    for (const char* bad : {"", ".", "..", "../x.zip", "a/b.zip", "a b.zip", "x.zip\r\nDELE y", "ä.zip", "*.zip"})
        EXPECT_FALSE(IsSafePackageName(QString::fromUtf8(bad))) << bad;
}

TEST(FtpReplies, ReaderGroupsMultiLineRepliesAcrossAnySplit)
{
    // The 211 reply spans four lines. " 211 inside" starts with a blank, so it does not end the
    // reply; only "211 End" does.
    const QByteArray stream = "220 hi\r\n211-Features:\r\n 211 inside\r\n211-more\r\n211 End\r\n550 gone\r\n";
    // Every split point, 0 and the full length included, must give the same three replies, so the
    // reader has to keep partial lines between feeds.
    for (int split = 0; split <= stream.size(); ++split) {
        FtpReplyReader r;
        r.Feed(stream.left(split));
        r.Feed(stream.mid(split));
        ASSERT_EQ(r.replies().size(), 3u) << split;
        EXPECT_EQ(r.replies()[1].code, 211);
        EXPECT_EQ(r.replies()[1].lines.size(), 4);
        // The message is the reply text without its code and separator.
        EXPECT_EQ(r.replies()[2].message(), "gone");
    }
}

TEST(FtpReplies, ZipCheckTellsCompleteFromCut)
{
    QTemporaryDir d;
    const QString zip = d.path() + "/a.zip";
    QProcess p;
    p.start("/usr/bin/python3", {"-c",
                                 "import zipfile,sys\n"
                                 "with zipfile.ZipFile(sys.argv[1],'w') as z:\n"
                                 "  z.writestr('a', b'x'*5000); z.writestr('b', b'y'*10)",
                                 zip});
    ASSERT_TRUE(p.waitForFinished());
    EXPECT_TRUE(LooksLikeCompleteZip(zip));
    QFile f(zip);
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    const QByteArray all = f.readAll();
    // Cuts inside the first header, in the middle and five bytes short of the end must all count
    // as incomplete, as must a missing file.
    for (int cut : {10, int(all.size()) / 2, int(all.size()) - 5}) {
        const QString part = d.path() + QString("/cut%1.zip").arg(cut);
        QFile o(part);
        ASSERT_TRUE(o.open(QIODevice::WriteOnly));
        o.write(all.left(cut));
        o.close();
        EXPECT_FALSE(LooksLikeCompleteZip(part)) << cut;
    }
    EXPECT_FALSE(LooksLikeCompleteZip(d.path() + "/missing.zip"));
}

TEST(FtpClient, HostAndPort)
{
    struct Case {
        const char* text;
        const char* host;
        int port;
    } cases[] = {
        {"ftp.halvren.example", "ftp.halvren.example", 21},
        {"127.0.0.1:2121", "127.0.0.1", 2121},
        {"[::1]:2121", "::1", 2121},
        {" host:0", "", 0},
        {"host:99999", "", 0},
        {"evil/host", "", 0},
        {"a@b", "", 0},
        {"", "", 0},
    };
    for (const Case& c : cases) {
        const HostPort hp = SplitHostPort(QString::fromLatin1(c.text));
        EXPECT_EQ(hp.host, QString::fromLatin1(c.host)) << c.text;
        EXPECT_EQ(hp.port, c.port) << c.text;
    }
}

TEST(ProxyForms, EachFormComposesTheLoginStrings)
{
    Settings s;
    // The host keeps its ":2121" in every composed login string.
    s.FTPHost = "ftp.halvren.example:2121";
    s.FTPName = "kunde";
    s.FTPPw = "pw";
    s.ProxyUser = "puser";
    s.ProxyPass = "ppw";
    const QString S = "ftp.halvren.example:2121";
    struct Case {
        int form;
        QString user, password;
        QStringList after;
    } cases[] = {
        {1, "xrkunde@" + S, "pw", {}},
        {2, "puser@" + S, "pw", {}},
        {3, "xrkunde@" + S + " puser", "pw", {}},
        {4, "puser@xrkunde@" + S, "ppw@pw", {}},
        {5, "xrkunde@puser@" + S, "pw@ppw", {}},
        {6, "puser", "ppw", {"USER xrkunde@" + S, "PASS pw"}},
    };
    for (const Case& c : cases) {
        s.ProxyProtocol = c.form;
        TransferSession::ProxyLogin l;
        ASSERT_TRUE(TransferSession::ProxyLoginFor(s, &l)) << c.form;
        EXPECT_EQ(l.user, c.user) << c.form;
        EXPECT_EQ(l.password, c.password) << c.form;
        EXPECT_EQ(l.afterLogin, c.after) << c.form;
    }
    // Forms outside 1 to 6, negatives included, compose nothing.
    for (int bad : {0, 7, -1}) {
        s.ProxyProtocol = bad;
        TransferSession::ProxyLogin l;
        EXPECT_FALSE(TransferSession::ProxyLoginFor(s, &l)) << bad;
    }
    // Form 6 passes a one-character proxy login as none.
    s.ProxyProtocol = 6;
    // One character is below the length form 6 accepts, so the proxy login is left empty.
    s.ProxyUser = "p";
    TransferSession::ProxyLogin l;
    ASSERT_TRUE(TransferSession::ProxyLoginFor(s, &l));
    EXPECT_TRUE(l.user.isEmpty());
}
