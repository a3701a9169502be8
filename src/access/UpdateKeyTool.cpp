// velmar-update-key: writes the source file that compiles the public key
// for program updates into the program.
//
//   velmar-update-key PUBLICHEX KEYFILE OUTPUT.cpp
//
// With PUBLICHEX (64 hex digits, a release key) that key is used. With an
// empty PUBLICHEX the key pair of this build tree is used: KEYFILE holds its
// secret key (made on the first run, readable by its owner only), and the
// public half goes into the program. velmar-sign-update signs with KEYFILE.
#include <sodium.h>

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <fcntl.h>
#include <fstream>
#include <sstream>
#include <string>
#include <sys/stat.h>
#include <unistd.h>

namespace {

int Fail(const std::string& why)
{
    std::fprintf(stderr, "velmar-update-key: %s\n", why.c_str());
    return 1;
}

std::string Hex(const unsigned char* p, size_t n)
{
    static const char* digits = "0123456789abcdef";
    std::string s;
    for (size_t i = 0; i < n; ++i) {
        s += digits[p[i] >> 4];
        s += digits[p[i] & 15];
    }
    return s;
}

bool FromHex(const std::string& hex, unsigned char* out, size_t n)
{
    if (hex.size() != 2 * n) return false;
    size_t len = 0;
    return sodium_hex2bin(out, n, hex.c_str(), hex.size(), nullptr, &len, nullptr) == 0 && len == n;
}

// The secret key from the key file (comment lines start with "#").
bool ReadKey(const std::string& path, unsigned char* sk)
{
    std::ifstream in(path);
    std::string line;
    while (std::getline(in, line)) {
        while (!line.empty() && (line.back() == '\r' || line.back() == ' ')) line.pop_back();
        if (line.empty() || line[0] == '#') continue;
        return FromHex(line, sk, crypto_sign_SECRETKEYBYTES);
    }
    return false;
}

bool WriteKey(const std::string& path, const unsigned char* pk, const unsigned char* sk)
{
    const std::string dir = path.substr(0, path.find_last_of('/'));
    if (!dir.empty() && dir != path) ::mkdir(dir.c_str(), 0700);
    const std::string temp = path + ".new";
    const int fd = ::open(temp.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0600);
    if (fd < 0) return false;
    const std::string text = "# VELMAR update signing key (secret). Public key: " + Hex(pk, crypto_sign_PUBLICKEYBYTES) +
                             "\n" + Hex(sk, crypto_sign_SECRETKEYBYTES) + "\n";
    const bool ok = ::write(fd, text.data(), text.size()) == ssize_t(text.size()) && ::fsync(fd) == 0;
    ::close(fd);
    return ok && ::rename(temp.c_str(), path.c_str()) == 0;
}

} // namespace

int main(int argc, char** argv)
{
    if (argc != 4) return Fail("usage: velmar-update-key PUBLICHEX KEYFILE OUTPUT.cpp");
    if (sodium_init() < 0) return Fail("libsodium does not start");
    const std::string given = argv[1], keyFile = argv[2], output = argv[3];
    unsigned char pk[crypto_sign_PUBLICKEYBYTES];
    unsigned char sk[crypto_sign_SECRETKEYBYTES];
    std::string origin;
    if (!given.empty()) {
        if (!FromHex(given, pk, sizeof pk)) return Fail("VELMAR_UPDATE_PUBLIC_KEY must be 64 hex digits");
        origin = "the release key given to the build";
    } else if (ReadKey(keyFile, sk)) {
        crypto_sign_ed25519_sk_to_pk(pk, sk);
        origin = "the key pair of this build tree, " + keyFile;
    } else {
        struct stat st {};
        if (::stat(keyFile.c_str(), &st) == 0) return Fail(keyFile + " holds no secret key");
        crypto_sign_keypair(pk, sk);
        if (!WriteKey(keyFile, pk, sk)) return Fail("cannot write " + keyFile + ": " + std::strerror(errno));
        origin = "the key pair of this build tree, " + keyFile;
    }
    sodium_memzero(sk, sizeof sk);
    std::ostringstream src;
    src << "// Made by velmar-update-key from " << origin << ".\n"
        << "namespace velmar {\nextern const unsigned char kProgramUpdateKey[32];\n"
        << "const unsigned char kProgramUpdateKey[32] = {";
    for (size_t i = 0; i < sizeof pk; ++i) src << (i ? ", " : "") << unsigned(pk[i]);
    src << "};\n} // namespace velmar\n";
    // Unchanged text keeps the file's time, so nothing is rebuilt.
    std::ifstream old(output);
    std::stringstream was;
    was << old.rdbuf();
    if (old && was.str() == src.str()) return 0;
    std::ofstream out(output, std::ios::trunc);
    out << src.str();
    return out.good() ? 0 : Fail("cannot write " + output);
}
